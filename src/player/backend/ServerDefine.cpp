#include "player/backend/ServerDefine.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Encoding.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "framework/core/Random.h"
#include "player/backend/RuntimeSetting.h"
#include "player/state/GamePlayer.h"
#include "player/state/WallClock.h"

#include <algorithm>

namespace dusk::ServerDefine {
namespace {

/// Ids are a few dozen bytes. A file or a stored value of more is none. Such a file is not even read: it could be as
/// large as the disk.
constexpr std::uintmax_t kLongestId = 1024;

/// Whether `size` bytes are too many for an id, which is then logged as discarded from `holder`.
bool IsTooLongForAnId(std::uintmax_t size, std::string_view holder) {
    if (size <= kLongestId) return false;
    Log::Error("ServerDefine: {} holds {} bytes, which is no id; it is discarded", holder, size);
    return true;
}

struct Identity {
    const char* file;
    const char* key;

    /// The file, while this game holds the data folder, which is made again where it was removed. None otherwise, so
    /// that another game's ids there are neither read nor replaced.
    std::optional<std::filesystem::path> HeldFile() const {
        Platform& platform = Platform::Current();
        const std::error_code error = platform.HoldDataFolder();
        if (!error) return platform.DataFolder() / file;
        Log::Error("ServerDefine: {} is left alone: {}", file,
                   FolderLock::IsHeldElsewhere(error)
                       ? "another running game holds the data folder"
                       : fmt::format("the data folder cannot be made again: {}", error.message()));
        return std::nullopt;
    }

    /// Empty when the file is missing or cannot be read, and when it is too large to hold an id; it is then removed,
    /// so that the id stored beside it, or else a new one, takes its place.
    std::string LoadFile() const {
        const std::optional<std::filesystem::path> held = HeldFile();
        if (!held) return {};
        const std::filesystem::path& path = *held;
        std::error_code error;
        if (!std::filesystem::exists(path, error)) return {};
        if (const auto size = std::filesystem::file_size(path, error); !error && IsTooLongForAnId(size, file)) {
            std::filesystem::remove(path, error);
            return {};
        }
        const std::optional<std::string> text = ReadFile(path);
        if (!text) Log::Error("ServerDefine: cannot read {}", file);
        return text.value_or("");
    }

    /// Empty when the store holds none, and when it holds too much to be an id; that is then removed.
    std::string LoadStored() const {
        Preferences& store = Service<Preferences>();
        std::string text = store.GetString(key);
        if (!IsTooLongForAnId(text.size(), fmt::format("the stored \"{}\"", key))) return text;
        store.DeleteKey(key);
        return {};
    }

    std::string Load() const {
        const std::string text = LoadFile();
        return text.empty() ? LoadStored() : text;
    }

    void Save(const std::string& text) const {
        const std::optional<std::filesystem::path> held = HeldFile();
        if (held && !WriteFile(*held, text)) Log::Error("ServerDefine: cannot write {}", file);
        Service<Preferences>().SetString(key, text);
    }
};

constexpr Identity Account{"uvid.bin", "UserAccount"};
constexpr Identity Device{"dvid.bin", "DeviceId"};

}  // namespace

std::string GetSign(QueryParams parameters) {
    std::ranges::sort(parameters);
    std::string text;
    for (const auto& [key, value] : parameters) text += value;
    return Sha1Hex(text + RuntimeSetting::AppSecret());
}

std::string GetTimestamp() { return NumberText(GetTs()); }

double GetTs() { return WallClock::UnixSeconds(); }

std::string GetNonce() { return std::to_string(Util::GetRandomNumber()); }

std::string GetLanguage() { return GamePlayer::Instance().LocaLanguage(); }

std::string NumberText(double number) { return fmt::format("{:.15G}", number); }

std::string GetAccount() { return Account.Load(); }

void SaveAccount(const std::string& account) { Account.Save(account); }

std::string GetDeviceID() {
    std::string id = Device.LoadFile();
    if (!id.empty()) {
        Log::Debug("Read DID {}", id);
        return id;
    }
    id = Device.LoadStored();
    if (!id.empty()) return id;

    id = Platform::Current().DeviceId();
    if (id.empty()) {
        id = NewGuid();
        Log::Debug("Create DID {}", id);
    }
    Device.Save(id);
    return id;
}

}  // namespace dusk::ServerDefine
