/*
 * Turns the platform's UTC clock into seconds or formatted text.
 */
#include "player/state/WallClock.h"

#include "engine/platform/Platform.h"

#include <fmt/chrono.h>

namespace dusk::WallClock {
namespace {

std::tm Calendar(Platform::WallTime time) { return fmt::gmtime(std::chrono::system_clock::to_time_t(time)); }

}  // namespace

double UnixSeconds() { return std::chrono::duration<double>(Platform::Current().UtcNow().time_since_epoch()).count(); }

std::string UtcTimeOfDay() { return fmt::format("{:%H:%M:%S}", Calendar(Platform::Current().UtcNow())); }

std::string LocalDateTime() {
    const Platform& platform = Platform::Current();
    // The offset is added before the conversion, which applies no time zone itself: 23:30 UTC with
    // an offset of two hours gives 01:30 on the next day.
    return fmt::format("{:%Y/%m/%d %H:%M:%S}", Calendar(platform.UtcNow() + platform.LocalOffset()));
}

}  // namespace dusk::WallClock
