/*
 * Keeps the volumes in memory and the settings in a text file of key=value lines, and watches the
 * pointer for the gesture that lowers the log's print level to Debug. The file is not cached: each
 * lookup reads it whole, and each change reads it, sets one key and writes it all back.
 */
#include "player/activities/AppMgr.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"
#include "framework/core/ParamDef.h"

#include <sstream>

namespace dusk {
namespace {

constexpr char EnvIniFileName[] = "env.ini";

}  // namespace

void AppMgr::SetExtResPath(std::filesystem::path path) {
    mExtResPath = std::move(path);
    extAssetBundleUrl = "file://" + mExtResPath.string();
}

void AppMgr::SetSFVolume(float volume) {
    mSFVolume = volume;
    SetEnvParam(ParamDef::option_sf, fmt::format("{}", volume));
}

void AppMgr::SetBGMVolume(float volume) {
    mBGMVolume = volume;
    SetEnvParam(ParamDef::option_bgm, fmt::format("{}", volume));
}

std::optional<std::string> AppMgr::GetEnvParam(const std::string& key) const {
    const Settings settings = ReadParamFile();
    return settings.ContainsKey(key) ? std::optional(settings.At(key)) : std::nullopt;
}

void AppMgr::SetEnvParam(const std::string& key, const std::string& value) const {
    Log::Debug("AppMgr.SetEnvParam: key={} value={}", key, value);
    Settings settings = ReadParamFile();
    settings[key] = value;
    WriteParamFile(settings);
}

AppMgr::Settings AppMgr::ReadParamFile() const {
    Settings settings;
    // A file that cannot be read counts as empty, so the first SetEnvParam starts a new one.
    std::istringstream lines(ReadFile(mExtResPath / EnvIniFileName).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // WriteParamFile ends its lines with "\r\n", and getline takes off just the "\n".
        if (line.ends_with('\r')) line.pop_back();
        const size_t equals = line.find('=');
        // Lines without a key or "=" are skipped, and so are gone after the next write. Only the
        // first "=" splits: "a=b=c" gives key "a" and value "b=c".
        if (equals == 0 || equals == line.npos) continue;

        const std::string key = line.substr(0, equals);
        // The first of two equal keys wins.
        if (settings.ContainsKey(key))
            Log::Debug("key ========={}", key);
        else
            settings.Add(key, line.substr(equals + 1));
    }
    return settings;
}

void AppMgr::WriteParamFile(const Settings& settings) const {
    std::string text;
    for (const auto& [key, value] : settings) text += fmt::format("{}={}\r\n", key, value);
    const std::filesystem::path file = mExtResPath / EnvIniFileName;
    if (!WriteFile(file, text)) Log::Error("AppMgr.WriteParamFile: cannot write {}", file.string());
}

void AppMgr::Update() {
    const Platform& platform = Platform::Current();
    for (const InputEvent& event : platform.Events()) {
        if (event.kind == InputEvent::Kind::PointerDown) {
            mPointerHeld = true;
        } else if (event.kind == InputEvent::Kind::PointerUp) {
            mPointerHeld = false;
            // A release starts the gesture over, so it has to be drawn in one press.
            mGesture.Reset();
        } else if (event.kind == InputEvent::Kind::PointerMove && mPointerHeld) {
            if (mGesture.Add(event.position, platform.ScreenSize())) Log::SetPrintLevel(Log::Level::Debug);
        }
    }
}

}  // namespace dusk
