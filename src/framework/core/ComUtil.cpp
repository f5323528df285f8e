/*
 * Wraps platform and preference services in small typed helpers. Reads and writes of preferences
 * share one rule: an empty key is logged, then a write is dropped and a read gives the fallback.
 * Floats pass through the text overloads, and so through the same checks.
 */
#include "framework/core/ComUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"

#include <charconv>

namespace dusk::ComUtil {
namespace {

bool CanWrite(std::string_view key) {
    if (key.empty()) Log::Error("保存的数据有问题");
    return !key.empty();
}

bool CanRead(std::string_view key) {
    if (key.empty()) Log::Error("键名数据有问题");
    return !key.empty();
}

}  // namespace

int GetRandomSeed() { return static_cast<int>(Platform::Current().RandomSeed()); }

Color GetColor(ColorType type) {
    switch (type) {
        case ColorType::Green: return Color::Rgb(0x88C800);
        case ColorType::Blue: return Color::Rgb(0x3598DB);
        case ColorType::Purple: return Color::Rgb(0x5E396F);
        case ColorType::Yellow: return Color::Rgb(0xBB9B1A);
        case ColorType::Red: return Color::Rgb(0xFF4E4A);
        case ColorType::Gray:
        case ColorType::Black: return Color::Rgb(0x35290E);
        case ColorType::Orange: return Color::Rgb(0xFF8A00);
        // White has no case of its own and lands here with the unknown values.
        default: return Color();
    }
}

// Adds the platform's local offset: at two hours east, stamp 0 becomes 02:00 on 1 January 1970.
std::chrono::local_seconds TSToDateTime(uint32_t stamp) {
    return std::chrono::local_seconds(Platform::Current().LocalOffset() + std::chrono::seconds(stamp));
}

uint32_t DatetimeToTS(std::chrono::local_seconds time) {
    // Stamp 0 in local time carries just the offset, so subtracting it leaves Unix seconds: with
    // an offset of 7200 seconds, local 10800 gives 3600.
    return static_cast<uint32_t>((time - TSToDateTime(0)).count());
}

void SetPlayerLocalData(std::string_view key, int value) {
    if (CanWrite(key)) Service<Preferences>().SetInt(key, value);
}

// The store knows integers and texts, so a float is kept as its shortest exact text.
void SetPlayerLocalData(std::string_view key, float value) { SetPlayerLocalData(key, fmt::format("{}", value)); }

void SetPlayerLocalData(std::string_view key, std::string_view value) {
    if (CanWrite(key)) Service<Preferences>().SetString(key, value);
}

int GetPlayerLocalData(std::string_view key, int fallback) {
    return CanRead(key) ? Service<Preferences>().GetInt(key, fallback) : fallback;
}

float GetPlayerLocalData(std::string_view key, float fallback) {
    const std::string text = GetPlayerLocalData(key, "");
    float value = fallback;
    // When no number can be read, from_chars leaves the value untouched, so a missing key gives
    // the fallback.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string GetPlayerLocalData(std::string_view key, std::string_view fallback) {
    return CanRead(key) ? Service<Preferences>().GetString(key, fallback) : std::string(fallback);
}

}  // namespace dusk::ComUtil
