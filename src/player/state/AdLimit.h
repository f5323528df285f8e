#pragma once

#include <boost/describe/class.hpp>

namespace dusk {

/// What a rewarded video is watched for. The numbers travel to the back end.
enum class ADType { Hourglass = 1, Revive = 2, Event = 3 };

/// How many videos of one type the back end still allows.
struct AdLimit {
    int type = 0;  ///< An `ADType`.
    int remain_count = 0;
    int next_click_countdown = 0;
};
BOOST_DESCRIBE_STRUCT(AdLimit, (), (type, remain_count, next_click_countdown))

}  // namespace dusk
