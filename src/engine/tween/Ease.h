#pragma once

#include <boost/describe/enum.hpp>

namespace dusk {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic)
// clang-format on

/// Maps 0..1 onto the curve; 0 and 1 map to themselves exactly.
float Evaluate(Ease ease, float t);

}  // namespace dusk
