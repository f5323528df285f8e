#pragma once

#include "engine/tween/Tween.h"

namespace dusk {

class Text;
class Volume;
class testdissolve;

namespace MyTweenExtends {

/// Grows the font to `endSize` and back, in whole points. It moves the size by differences, so that pops may overlap
/// and what others do to the size meanwhile survives.
Sequence TweenFontSize(const Ref<Text>& target, int endSize, float duration);
/// The same, smoothly.
Sequence TweenPopFontSize(const Ref<Text>& target, float endSize, float duration);
Tween DoDissolve(const Ref<testdissolve>& target, float endValue, float duration);
/// Takes the saturation to `endValue`, slowly at first; -100 is grey.
Tween DoGrayScale(const Ref<Volume>& target, float endValue, float duration);

}  // namespace MyTweenExtends
}  // namespace dusk
