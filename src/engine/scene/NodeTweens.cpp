/*
 * Builds the tweens that animate a node's pose. Each pairs a getter with a setter, so every step
 * passes through the same setters as a direct change and marks the node moved. The world variants
 * use Position and SetPosition, which convert through the parent at each step, so their targets
 * stay in world space even if the parent moves meanwhile. Paths, punches and turns read their
 * starting value in the begin function, not when the tween is made.
 */
#include "engine/scene/Node.h"
#include "engine/tween/Curves.h"

namespace dusk {
namespace {

using Getter = Vec2 (Node::*)() const;
using Setter = void (Node::*)(Vec2);

Tween TweenAxis(Node* node, Getter get, Setter set, int axis, float to, float duration) {
    const auto setAxis = [=](float value) {
        // Reads the whole vector afresh at each step and replaces one axis, so an X tween and a Y
        // tween can run on the same node without undoing each other.
        Vec2 whole = (node->*get)();
        whole[axis] = value;
        (node->*set)(whole);
    };
    return TweenTo(node, [=] { return (node->*get)()[axis]; }, setAxis, to, duration);
}

Tween TweenPath(Node* node, Getter get, Setter set, std::vector<Vec2> points, float duration) {
    return Tween(node, duration, [=, points = std::move(points)]() -> Tween::Apply {
        // The current value is passed ahead of the points, so callers list just the places still
        // to be reached.
        return [=, path = CatmullRomPath((node->*get)(), points)](float t) { (node->*set)(path.At(t)); };
    });
}

Tween TweenPunch(Node* node, Getter get, Setter set, Vec2 punch, float duration, int vibrato, float elasticity) {
    // At least two swings, however short the punch: vibrato 10 over 0.5 s gives 5, but over 0.15 s
    // it gives 1, raised to 2.
    const int swings = std::max(2, static_cast<int>(vibrato * duration));
    const auto begin = [=]() -> Tween::Apply {
        // Each offset is added to the captured rest value, not to the current one, so the steps
        // don't pile up.
        return [=, rest = (node->*get)()](float t) { (node->*set)(rest + punch * PunchAt(t, swings, elasticity)); };
    };
    return Tween(node, duration, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween Node::MoveTo(Vec2 worldPosition, float duration) {
    return TweenProperty(this, &Node::Position, &Node::SetPosition, worldPosition, duration);
}

Tween Node::MoveXTo(float worldX, float duration) {
    return TweenAxis(this, &Node::Position, &Node::SetPosition, 0, worldX, duration);
}

Tween Node::MoveYTo(float worldY, float duration) {
    return TweenAxis(this, &Node::Position, &Node::SetPosition, 1, worldY, duration);
}

Tween Node::LocalMoveTo(Vec2 position, float duration) {
    return TweenProperty(this, &Node::LocalPosition, &Node::SetLocalPosition, position, duration);
}

Tween Node::LocalMoveXTo(float x, float duration) {
    return TweenAxis(this, &Node::LocalPosition, &Node::SetLocalPosition, 0, x, duration);
}

Tween Node::LocalMoveYTo(float y, float duration) {
    return TweenAxis(this, &Node::LocalPosition, &Node::SetLocalPosition, 1, y, duration);
}

Tween Node::AnchoredMoveTo(Vec2 position, float duration) {
    return TweenProperty(this, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, duration);
}

Tween Node::PathTo(std::vector<Vec2> worldPoints, float duration) {
    return TweenPath(this, &Node::Position, &Node::SetPosition, std::move(worldPoints), duration);
}

Tween Node::LocalPathTo(std::vector<Vec2> points, float duration) {
    return TweenPath(this, &Node::LocalPosition, &Node::SetLocalPosition, std::move(points), duration);
}

Tween Node::ScaleTo(Vec2 scale, float duration) {
    // The cast settles the setter's signature; TweenPunch needs none, since its parameter already
    // has the type Setter.
    return TweenProperty(this, &Node::Scale, static_cast<Setter>(&Node::SetScale), scale, duration);
}

Tween Node::RotateTo(float degrees, float duration, Turn turn) {
    return Tween(this, duration, [this, degrees, turn]() -> Tween::Apply {
        // Unless the turn is literal, the start is shifted by whole turns to within 180 degrees of
        // the target. From 350 to 10, the remainder of -340 is 20, so it runs from -10 to 10 and
        // not back through 340 degrees.
        const float from = turn == Turn::Literal ? Rotation() : degrees - std::remainder(degrees - Rotation(), 360.f);
        return [this, from, degrees](float t) { SetRotation(Lerp(from, degrees, t)); };
    });
}

Tween Node::TiltTo(Vec2 degrees, float duration) {
    return TweenProperty(this, &Node::Tilt, &Node::SetTilt, degrees, duration);
}

Tween Node::SizeDeltaTo(Vec2 sizeDelta, float duration) {
    return TweenProperty(this, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, duration);
}

Tween Node::PunchScale(Vec2 punch, float duration, int vibrato, float elasticity) {
    return TweenPunch(this, &Node::Scale, &Node::SetScale, punch, duration, vibrato, elasticity);
}

Tween Node::PunchPosition(Vec2 punch, float duration, int vibrato, float elasticity) {
    return TweenPunch(this, &Node::LocalPosition, &Node::SetLocalPosition, punch, duration, vibrato, elasticity);
}

}  // namespace dusk
