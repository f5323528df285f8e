/*
 * Changes a node's pose and keeps two results derived from it, the size and the world matrix. The
 * size is worked out at once and pushed down to the children, while the matrix is only marked
 * dirty here and rebuilt in UpdateWorld. A setter whose value feeds the size has to go through
 * RefreshSize; one that merely moves the node needs MarkMoved.
 */
#include "engine/scene/Node.h"

namespace dusk {

void Node::SetPosition(Vec2 position) { SetLocalPosition(mParent ? mParent->ToLocal(position) : position); }

void Node::SetRotation(float degrees) {
    mPose.rotation = degrees;
    MarkMoved();
}

float Node::WorldRotation() const { return mPose.rotation + (mParent ? mParent->WorldRotation() : 0); }

void Node::SetWorldRotation(float degrees) { SetRotation(degrees - (mParent ? mParent->WorldRotation() : 0)); }

void Node::SetTilt(Vec2 degrees) {
    mPose.tilt = degrees;
    MarkMoved();
}

void Node::SetScale(Vec2 scale) {
    mPose.scale = scale;
    MarkMoved();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (mPose.anchoredPosition == position) return;
    mPose.anchoredPosition = position;
    MarkMoved();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    mPose.anchorMin = min;
    mPose.anchorMax = max;
    // Not covered by RefreshSize, which returns early on an equal size: new anchors can move the
    // node without resizing it.
    MarkMoved();
    RefreshSize();
}

void Node::SetPivot(Vec2 pivot) {
    if (mPose.pivot == pivot) return;
    mPose.pivot = pivot;
    MarkMoved();
    Tell([](Component& component) { component.OnResized(); });
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    mPose.sizeDelta = sizeDelta;
    RefreshSize();
}

void Node::Stretch() {
    mPose.sizeDelta = mPose.anchoredPosition = Vec2(0);
    SetAnchors(Vec2(0), Vec2(1));
}

Vec2 Node::AnchorPoint() const {
    if (!mParent) return Vec2(0);
    // Measured from the parent's pivot: with both anchors at 1, a parent 200 wide and its pivot at
    // 0.5, x is (1 - 0.5) * 200 = 100.
    return (glm::mix(mPose.anchorMin, mPose.anchorMax, mPose.pivot) - mParent->mPose.pivot) * mParent->mSize;
}

Vec2 Node::AnchorSpan() const { return mParent ? (mPose.anchorMax - mPose.anchorMin) * mParent->mSize : Vec2(0); }

void Node::RefreshSize() {
    const Vec2 size = AnchorSpan() + mPose.sizeDelta;
    if (size == mSize) return;
    // Stored before the children refresh, because their AnchorSpan reads it.
    mSize = size;
    MarkMoved();
    for (std::size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->RefreshSize();
    Tell([](Component& component) { component.OnResized(); });
    if (mParent) mParent->Tell([this](Component& component) { component.OnChildResized(*this); });
}

// A dirty node's descendants are all dirty, so the walk can stop there.
void Node::MarkMoved() {
    if (mWorldDirty) return;
    mWorldDirty = true;
    for (const auto& child : mChildren) child->MarkMoved();
}

void Node::UpdateWorld() const {
    Vec2 scale = mPose.scale;
    // Tilting about one axis shortens the other, hence the swapped components: a tilt.y of 60
    // halves the width.
    if (mPose.tilt != Vec2(0)) scale *= glm::cos(glm::radians(Vec2(mPose.tilt.y, mPose.tilt.x)));
    const Affine local = Affine::From(LocalPosition(), mPose.rotation, scale);
    mWorld = mParent ? mParent->World() * local : local;
    mWorldDirty = false;
}

}  // namespace dusk
