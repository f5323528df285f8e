/*
 * Turns text into keys in order of time and reads values between them. At and StepAt both find
 * their place by binary search, so they depend on that order; Parse refuses text that breaks it.
 */
#include "engine/anim/Curve.h"

#include "engine/scene/Attributes.h"

namespace dusk {
namespace {

/// Cuts off and returns what stands before the first colon.
std::string_view TakeField(std::string_view& text) {
    const std::string_view field = text.substr(0, text.find(':'));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

}  // namespace

template <class T>
bool Curve<T>::Parse(std::string_view text, float length, Ease ease) {
    const std::vector<std::string_view> words = SplitWords(text);
    std::vector<Key> keys;
    for (std::string_view word : words) {
        // Even spacing counts the words: "1 3 2" over a length of 1 gives times 0, 0.5 and 1. The
        // first key takes 0 without dividing, since a single word would make the divisor 0.
        Key key{.time = keys.empty() ? 0 : length * keys.size() / (words.size() - 1), .ease = ease};
        if (word.find(':') != word.npos && !ParseAttribute(TakeField(word), key.time)) return false;
        if (!ParseAttribute(TakeField(word), key.value)) return false;
        if (!word.empty() && !ParseAttribute(word, key.ease)) return false;
        if (!keys.empty() && key.time < keys.back().time) return false;
        keys.push_back(key);
    }
    // Replaced only after the loop, so a bad key leaves the curve as it was.
    mKeys = std::move(keys);
    return !mKeys.empty();
}

template <class T>
T Curve<T>::At(float time) const {
    const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::time);
    if (next == mKeys.begin() || next == mKeys.end()) return StepAt(time);
    const Key& last = *(next - 1);
    // The next key is strictly later than the last, even where keys share a time, so the divisor
    // is above 0.
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

template <class T>
T Curve<T>::StepAt(float time) const {
    if (mKeys.empty()) return T{};
    const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::time);
    return next == mKeys.begin() ? next->value : (next - 1)->value;
}

template class Curve<float>;
template class Curve<Color>;

}  // namespace dusk
