#include "player/backend/ServerDefine.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Encoding.h"
#include "engine/storage/Preferences.h"
#include "framework/core/Random.h"
#include "player/backend/RuntimeSetting.h"
#include "player/state/GamePlayer.h"
#include "player/state/WallClock.h"

#include <algorithm>
#include <optional>
#include <utility>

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

/// Why the data folder was last found lost: a loss is logged once, and not at each read and write of an id.
struct FolderLoss {
    std::error_code told;
};

/// The data folder, open, while this game holds it, and made again where it was removed. None otherwise, so that
/// another game's ids there are neither read nor replaced.
std::optional<FolderHandle> HeldFolder() {
    Platform& platform = Platform::Current();
    const std::error_code error = platform.HoldDataFolder();
    std::error_code& told = Service<FolderLoss>().told;
    if (!error) {
        told.clear();
        return platform.OpenDataFolder();
    }
    if (error != std::exchange(told, error)) {
        Log::Error("ServerDefine: the id files are left alone: {}",
                   FolderLock::IsHeldElsewhere(error)
                       ? "another running game holds the data folder"
                       : fmt::format("the data folder cannot be made again: {}", error.message()));
    }
    return std::nullopt;
}

struct Identity {
    const char* file;
    const char* key;

    /// Empty when the file is missing or cannot be read, and when it is too large to hold an id; it is then removed,
    /// so that the id stored beside it, or else a new one, takes its place.
    std::string LoadFile() const {
        const std::optional<FolderHandle> folder = HeldFolder();
        if (!folder) return {};
        FolderHandle::Contents contents = folder->Read(file, kLongestId);
        if (contents.error == std::errc::no_such_file_or_directory) return {};
        if (IsTooLongForAnId(contents.size, file)) {
            folder->Remove(file);
            return {};
        }
        if (contents.error) Log::Error("ServerDefine: cannot read {}", file);
        return std::move(contents.bytes);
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
        if (const std::optional<FolderHandle> folder = HeldFolder()) {
            if (const std::error_code error = folder->Write(file, text))
                Log::Error("ServerDefine: cannot write {}: {}", file, error.message());
        }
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
