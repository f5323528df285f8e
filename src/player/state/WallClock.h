#pragma once

#include <string>

/// The time of day, in the forms that are stored and sent.
namespace dusk::WallClock {

/// Seconds since 1970 in UTC, with their fraction.
double UnixSeconds();
/// "13:05:09", in UTC.
std::string UtcTimeOfDay();
/// "2025/06/01 13:05:09", in local time.
std::string LocalDateTime();

}  // namespace dusk::WallClock
