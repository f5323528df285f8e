/*
 * Builds tweens from a getter and a setter that hold their target. Font pops animate an offset
 * that is added to the size, while the other tweens write a field directly, so two of those on one
 * field overwrite each other.
 */
#include "framework/effects/MyTweenExtends.h"

#include "engine/text/Text.h"
#include "framework/effects/ScreenEffects.h"

namespace dusk::MyTweenExtends {
namespace {

// `Size` decides the steps: `int` gives whole points, `float` a smooth change.
template <class Size>
Sequence PopFont(const Ref<Text>& text, Size endSize, float duration) {
    const auto offset = std::make_shared<Size>(0);
    const auto get = [offset] { return *offset; };
    const auto set = [offset, text](Size next) {
        // Takes back the previous offset and adds the next. At size 24 with offset 4, a next
        // offset of 10 gives 30.
        text->SetFontSize(text->FontSize() - std::exchange(*offset, next) + next);
    };
    // The growth is measured here, when the sequence is built: from 20 to an `endSize` of 30 it is
    // 10. The second half returns the offset to 0, not the size to a remembered value.
    return Sequence(text)
        .Append(TweenTo(text, get, set, endSize - static_cast<Size>(text->FontSize()), duration / 2))
        .Append(TweenTo(text, get, set, Size(0), duration / 2));
}

template <class Owner>
Tween TweenField(const Ref<Owner>& target, float Owner::* field, float to, float duration) {
    return TweenTo(
        target, [=] { return (*target).*field; }, [=](float value) { (*target).*field = value; }, to, duration);
}

}  // namespace

Sequence TweenFontSize(const Ref<Text>& target, int endSize, float duration) {
    return PopFont(target, endSize, duration);
}

Sequence TweenPopFontSize(const Ref<Text>& target, float endSize, float duration) {
    return PopFont(target, endSize, duration);
}

Tween DoDissolve(const Ref<testdissolve>& target, float endValue, float duration) {
    return TweenField(target, &testdissolve::cutoff, endValue, duration);
}

Tween DoGrayScale(const Ref<Volume>& target, float endValue, float duration) {
    return TweenField(target, &Volume::saturation, std::clamp(endValue, -100.f, 100.f), duration).SetEase(Ease::InExpo);
}

}  // namespace dusk::MyTweenExtends
