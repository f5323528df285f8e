/*
 * Parses colours and does the longer parts of the 2D transform arithmetic.
 */
#include "engine/core/Math.h"

#include <charconv>

namespace dusk {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t hex = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hex, 16);
    // Stopping short of the end means a character that is not a hex digit.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        // One digit per channel, so 15 is full: #F80 gives 1, 8/15 and 0.
        case 3: return Color{(hex >> 8) / 15.f, (hex >> 4 & 15) / 15.f, (hex & 15) / 15.f};
        case 6: return Rgb(hex);
        case 8: return Rgb(hex >> 8, (hex & 255) / 255.f);
        default: return std::nullopt;
    }
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    // Absolute values give the furthest reach of any corner: a 4 by 2 rectangle turned by 90
    // degrees reaches 1 across and 2 up.
    const Vec2 reach = (glm::abs(x * rect.Width()) + glm::abs(y * rect.Height())) * 0.5f;
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-20f) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Needs the inverted axes set above. With scale 2 and origin (6, 0) it gives (-3, 0).
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace dusk
