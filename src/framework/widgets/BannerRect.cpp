/*
 * Turns one angle, mRotation, into the places, scales and fades of a small set of recycled items.
 * Drag events write the angle directly, while a jump or changed data leaves a mark that the next
 * LateUpdate picks up. That update runs in a fixed order: the slots are matched to the data, the
 * angle moves, and then the slots are filled and placed. Velocity gathered during a drag carries
 * the angle on after release, until it settles on an entry.
 */
#include "framework/widgets/BannerRect.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/Attributes.h"
#include "engine/ui/CanvasGroup.h"

namespace dusk {

DUSK_COMPONENT(BannerRect);

namespace {

constexpr float kSmallestScale = 0.7f;
/// Radians, or radians a second, that count as none.
constexpr float kNegligible = 1e-5f;
/// Coasting stops below this many radians a second.
constexpr float kSlowestCoast = 1;
constexpr float kRubberSpan = 200;

// The result keeps the sign of `over` and stays below the span of 200 in size. Small values come
// out at about 0.55 of themselves; 200 gives 200 x (1 - 1 / 1.55), about 71.
float RubberDelta(float over) {
    return std::copysign((1 - 1 / (std::abs(over) * 0.55f / kRubberSpan + 1)) * kRubberSpan, over);
}

/// One step of a critically damped spring that has `distance` to go. Returns the way covered.
float SmoothDamp(float distance, float& velocity, float smoothTime, float seconds) {
    // With 1 to go, no velocity, a smoothTime of 0.1 and a step of 0.05, omega is 20 and decay
    // 0.37, so the step covers 0.26 and leaves a velocity of 7.4.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * seconds);
    const float push = (velocity - omega * distance) * seconds;
    velocity = (velocity - omega * push) * decay;
    return distance + (push - distance) * decay;
}

}  // namespace

void BannerRect::Load(Attributes& attributes) {
    attributes("angle", BannerAngle);
    // `radius` sets both radii, so `dragRadius` has to be read after it to win.
    if (attributes("radius", BannerRadiusB)) BannerRadiusA = BannerRadiusB;
    attributes("dragRadius", BannerRadiusA);
    attributes("shrink", ScalerLength);
    attributes("fadeFrom", fadeFrom);
    attributes("fadeTo", fadeTo);
    attributes("showLength", showLength);
    attributes("elasticity", elasticity);
    attributes("inertia", inertia);
    attributes("decelerationRate", decelerationRate);
    if (std::min({BannerAngle, BannerRadiusA, BannerRadiusB}) <= 0)
        attributes.Complain("angle and radii must be above 0");
    if (fadeTo > 0 && fadeTo <= fadeFrom) attributes.Complain("fadeTo must lie beyond fadeFrom");
}

void BannerRect::SetDataProvider(Ref<IBannerData> provider) {
    mDataProvider = std::move(provider);
    mStale = true;
}

void BannerRect::ChangeNormalizedPosition(float normalized) {
    // Callers divide by the number of entries, so with none `normalized` is not a number to multiply by.
    const int last = mDataProvider ? mDataProvider->length() - 1 : 0;
    // With 11 entries at 5 degrees, 0.5 gives 25 degrees, which is entry 5.
    mJump = last > 0 ? BannerRadian() * last * normalized : 0;
}

void BannerRect::DeleteItem(const Ref<IBannerItem>& item) {
    const Ref<IBannerItem> deleted = item;  // It may be one of our own fields.
    std::erase(mSlots, deleted);
    if (mFocusedItem == deleted) mFocusedItem = nullptr;
    mStale = true;
}

void BannerRect::OnBeginDrag(const PointerEvent& event) {
    if (!IsActive()) return;
    mDragging = true;
    mDragStartX = event.LocalPosition(*GetNode()).x;
    mDragStartRotation = mRotation;
}

void BannerRect::OnDrag(const PointerEvent& event) {
    if (!IsActive() || !mDragging) return;
    const float target = Limit(mDragStartRotation - (event.LocalPosition(*GetNode()).x - mDragStartX) / BannerRadiusA);
    SetContentRotation(target + RubberDelta(target - mRotation));
}

void BannerRect::LateUpdate() {
    std::erase_if(mSlots, [](const Ref<IBannerItem>& slot) { return !slot; });
    if (mDataProvider) {
        MatchSlotCount();
        Move(Time::Delta());
        FillChild();
    }
    for (const Ref<Node>& child : GetNode()->Children()) {
        child->SetActive(std::ranges::any_of(mSlots, [&](const auto& slot) { return slot->rectTransform() == child; }));
    }
}

void BannerRect::SetContentRotation(float rotation) {
    mPreviousRotation = std::exchange(mRotation, Limit(rotation));
    mJump.reset();
}

float BannerRect::Limit(float rotation) const {
    // Ten entries at 5 degrees allow -2.5 to 50 degrees, though the last one stands at 45. The
    // provider must be set.
    return std::clamp(rotation, -0.5f * BannerRadian(), BannerRadian() * mDataProvider->length());
}

float BannerRect::XOf(int index) const { return BannerRadiusB * std::sin(BannerRadian() * index - mRotation); }

// The first entry that is no more than half a step left of the middle.
int BannerRect::FocusedIndex() const {
    const float halfStep = std::asin(std::min(1.f, 0.5f * BannerRadian() * BannerRadiusA / BannerRadiusB));
    const int index = static_cast<int>(std::ceil((mRotation - halfStep) / BannerRadian()));
    // There must be an entry, or the upper bound falls below the lower. Both callers check mSlots
    // first, which MatchSlotCount keeps no longer than the data.
    return std::clamp(index, 0, mDataProvider->length() - 1);
}

void BannerRect::Move(float seconds) {
    if (mDragging) {
        if (inertia && seconds > 0) {
            mVelocity = Lerp(mVelocity, (mRotation - mPreviousRotation) / seconds, Clamp01(seconds * 10));
        }
    } else if (mJump) {
        mVelocity = 0;
        SetContentRotation(*mJump);
    } else if (std::abs(mVelocity) >= kNegligible) {
        // Friction acts before the move and again after it.
        const float kept = inertia ? std::pow(decelerationRate, seconds) : 0;
        mVelocity *= kept;
        // Once the velocity drops to 0, the next frame can go on to the settling branch below.
        if (std::abs(mVelocity) < kSlowestCoast) mVelocity = 0;
        SetContentRotation(mRotation + mVelocity * seconds);
        mVelocity *= kept;
    } else if (const float offset = mSlots.empty() ? 0 : XOf(FocusedIndex()) / BannerRadiusA;
               std::abs(offset) >= kNegligible) {
        SetContentRotation(mRotation + SmoothDamp(offset, mVelocity, elasticity, seconds));
    }
}

void BannerRect::MatchSlotCount() {
    showLength = std::clamp(showLength, 0, mDataProvider->length());
    while (std::ssize(mSlots) < showLength) {
        const Ref<IBannerItem> item = mDataProvider->GetNewItem();
        item->rectTransform()->SetParent(GetNode());
        item->rectTransform()->SetActive(true);
        mSlots.push_back(item);
        // Makes FillChild call Focus, which gives the new node its place in the drawing order.
        mFocusedIndex = -1;
    }
    for (; std::ssize(mSlots) > showLength; mSlots.pop_back()) {
        if (mSlots.back() == mFocusedItem) mFocusedItem = nullptr;
        mSlots.back()->rectTransform()->Destroy();
    }
}

void BannerRect::FillChild() {
    if (mSlots.empty()) return;
    const int count = static_cast<int>(mSlots.size());
    const int focus = FocusedIndex();
    // With 20 entries and 7 slots, focus 1 gives 0, focus 10 gives 7 and focus 19 gives 13.
    const int first = std::clamp(focus - count / 2, 0, mDataProvider->length() - count);

    // Items that fall off one end come back at the other, so that the rest keep their entries.
    if (const int shown = mSlots.front()->Index(); shown >= 0 && std::abs(first - shown) < count) {
        // Going from 7 to 8 with 7 slots rotates by 1, so only the slot moved to the end needs a
        // new entry; going from 7 to 6 rotates by 6, which brings the last slot to the front.
        std::ranges::rotate(mSlots, mSlots.begin() + (first - shown + count) % count);
    }
    for (int i = 0; i < count; ++i) SetItemPosition(mSlots[i], first + i);
    // The exchange comes first so that mStale is cleared whichever condition holds, and only after
    // every slot has been refilled.
    if (std::exchange(mStale, false) || focus != mFocusedIndex || !mFocusedItem) Focus(focus);
}

void BannerRect::SetItemPosition(const Ref<IBannerItem>& item, int index) {
    if (mStale || item->Index() != index) mDataProvider->FillItemWithIndex(item, index);
    const float x = XOf(index);
    const Ref<Node> node = item->rectTransform();
    node->SetLocalPosition({x, 0});
    node->SetScale(Lerp(1.f, kSmallestScale, Clamp01(std::abs(x) / BannerRadiusA * BannerRadian() * ScalerLength)));
    if (fadeTo > 0) {
        const float away = std::abs(static_cast<float>(index) - mRotation / BannerRadian());
        const Ref<CanvasGroup> group = node->GetOrAddComponent<CanvasGroup>();
        group->alpha = Clamp01((fadeTo - away) / (fadeTo - fadeFrom));
        group->blocksRaycasts = group->alpha > 0;
    }
}

void BannerRect::Focus(int index) {
    mFocusedIndex = index;
    const Ref<IBannerItem> previous = mFocusedItem;
    // Each item is drawn over those that are farther from the focus.
    for (const Ref<IBannerItem>& slot : mSlots) {
        // Slots run in entry order. With focus 5 and entries 3 to 7, the nodes end up in the order
        // 7, 6, 3, 4, 5, so the focus is drawn last and is also the last one stored.
        if (slot->Index() > index) {
            slot->rectTransform()->SetAsFirstSibling();
        } else {
            slot->rectTransform()->SetAsLastSibling();
            mFocusedItem = slot;
        }
    }
    if (previous && previous != mFocusedItem) previous->SetFocus(false);
    mFocusedItem->SetFocus(true);
}

}  // namespace dusk
