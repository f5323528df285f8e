#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace dusk {

/// A number or a colour that changes over time. It holds its first and last values outside its keys.
template <class T>
class Curve {
public:
    struct Key {
        float time = 0;
        T value{};
        /// How the value gets here from the key before.
        Ease ease = Ease::Linear;
    };

    Curve() = default;
    explicit Curve(T constant) : mKeys{{.value = constant}} {}
    /// The keys are in order of time.
    explicit Curve(std::vector<Key> keys) : mKeys(std::move(keys)) {}

    /// Reads keys separated by blanks: "value", "time:value" or "time:value:Ease". Keys without a time are spread
    /// evenly from 0 to `length`. False when there is no key, a bad one, or one that goes back in time.
    bool Parse(std::string_view text, float length, Ease ease);

    T At(float time) const;
    /// The value of the last key reached, with nothing in between.
    T StepAt(float time) const;
    const std::vector<Key>& Keys() const { return mKeys; }

private:
    std::vector<Key> mKeys;
};

extern template class Curve<float>;
extern template class Curve<Color>;

/// As an attribute, a curve runs from 0 to 1 in straight lines.
template <class T>
bool ParseAttribute(std::string_view text, Curve<T>& curve) {
    return curve.Parse(text, 1, Ease::Linear);
}

}  // namespace dusk
