/*
 * Holds the size arithmetic for pictures and windows, and the parts of a platform that are the
 * same on every machine. The current platform is kept in the services, with a headless one
 * installed on demand. Random numbers and links end in virtual calls that the concrete platform
 * answers.
 */
#include "engine/platform/Platform.h"

#include <bit>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/HeadlessPlatform.h"

namespace dusk {

Viewport Letterbox(int windowWidth, int windowHeight) {
    // Adding 8 rounds to the nearest row: a 1000 × 1000 window gives 9008 / 16 = 563 rows, with
    // 218 below the picture. A 3440 × 1080 window keeps 1080 rows, and the next line caps its
    // width at 2520.
    const int height = std::max(1, std::min(windowHeight, (windowWidth * 9 + 8) / 16));
    const int width = std::max(1, std::min(windowWidth, height * 21 / 9));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

DisplayArea UsablePart(DisplayArea display, DisplayArea usable) {
    // Wide enough for any corner and size that a desktop may tell.
    const auto end = [](DisplayArea area) { return glm::i64vec2(area.corner) + glm::i64vec2(area.size); };
    const glm::i64vec2 corner(glm::max(display.corner, usable.corner)), last(glm::min(end(display), end(usable)));
    // `last` is exclusive, so equal edges already mean an empty overlap.
    if (last.x <= corner.x || last.y <= corner.y) return display;
    return {glm::ivec2(corner), glm::ivec2(last - corner)};
}

glm::ivec2 FitWindow(glm::ivec2 asked, glm::ivec2 usable) {
    if (usable.x <= 0 || usable.y <= 0 || (asked.x <= usable.x && asked.y <= usable.y)) return asked;
    // The side that overflows most sets the scale; the other is rounded down, so that it stays inside too.
    const auto scaled = [](int side, int to, int from) {
        return static_cast<int>(std::max<std::int64_t>(1, std::int64_t{side} * to / from));
    };
    // Compares the two ratios by cross-multiplying, without rounding. For 1920 × 1080 in 1280 ×
    // 700, 1,344,000 < 1,382,400, so the height decides and the result is 1244 × 700.
    if (std::int64_t{asked.x} * usable.y >= std::int64_t{asked.y} * usable.x) {
        return {usable.x, scaled(asked.y, usable.x, asked.x)};
    }
    return {scaled(asked.x, usable.y, asked.y), usable.y};
}

std::filesystem::path ProgramFolder() {
    std::error_code ignored;
    // An unreadable link gives an empty path rather than an exception.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

Platform::Platform() : mPackageFolder(ProgramFolder().parent_path() / "packages") {}

Platform& Platform::Current() {
    if (Platform* platform = Services::Find<Platform>()) return *platform;
    return Services::Install<Platform>(std::make_shared<HeadlessPlatform>());
}

void Platform::Use(Platform& platform) {
    // The empty deleter leaves ownership with the caller, who must keep `platform` alive while it
    // is installed.
    Services::Install<Platform>(std::shared_ptr<Platform>(&platform, [](Platform*) {}));
}

std::uint32_t Platform::RandomSeed() {
    std::array<std::uint8_t, 4> bytes{};
    RandomBytes(bytes);
    return std::bit_cast<std::uint32_t>(bytes);
}

// Divided as a double; the largest seed gives exactly 1.
float Platform::RandomValue() { return static_cast<float>(RandomSeed() / double{UINT32_MAX}); }

bool Platform::OpenUrl(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://")) return OpenInBrowser(url);
    Log::Error("Only web links are opened, not '{}'", url);
    return false;
}

}  // namespace dusk
