#include "engine/storage/Preferences.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <thread>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Checkpointer.h"
#include "engine/storage/ScratchFolder.h"
#include "engine/storage/StoreFiles.h"

namespace dusk {

namespace {

// The journal is used again from its start only after a checkpoint, which SQLite makes by default at 4 MB: on a small
// disk the journal would fill it long before, and every save after would fail. A save is a few pages, so a checkpoint
// every 64 KB costs little, and the journal stays that small.
constexpr int kJournalPages = 16;
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA journal_size_limit = 65536;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);";
/// Where a checkpointer syncs each commit a moment after, the commit itself need not wait for the disk.
constexpr const char* kSyncedBehind = "PRAGMA synchronous = NORMAL";
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?";
constexpr const char* kSelectRow = "SELECT rowid FROM prefs WHERE key = ?";
/// What a large value is read or copied by at a time, in bytes. Each write to a copy makes the handle that reads the
/// value find its place again from the value's start, so fewer pieces cost less: 100 MB are copied in under half a
/// second this way, and in several seconds by pieces of 1 MB.
constexpr int kPieceBytes = 8 << 20;
constexpr const char* kReplace = "INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)";

/// Waits up to 2 s for another program that holds the store (a backup, say), in short naps so that a request to end is
/// heard at once. `tries` counts the naps already taken.
int WaitWhileHeld(void* /*unused*/, int tries) {
    constexpr int kNapMs = 10, kLongestWaitMs = 2000;
    if (tries * kNapMs >= kLongestWaitMs || Platform::Current().IsEndRequested()) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(kNapMs));
    return 1;
}

/// Moves the whole journal into the store and empties it. The checkpointer may be moving it in already, which this
/// waits for as it would for another program.
void EmptyJournal(sqlite3* database) {
    for (int naps = 0;
         sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_BUSY;
         ++naps) {
        if (WaitWhileHeld(nullptr, naps) == 0) return;
    }
}

/// Tells a bad file from passing trouble (a full disk, no room for one more file), which is no reason to move a store.
bool IsDamage(int status) { return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR; }

/// A URI for the file, percent-encoded whole, so that no part of a path ("file:", "?", "#") is read as a parameter.
std::string FileUri(const std::filesystem::path& file, std::string_view query) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    std::string uri = "file:";
    for (const unsigned char byte : (error ? file : absolute).string()) uri += fmt::format("%{:02X}", byte);
    return query.empty() ? uri : fmt::format("{}?{}", uri, query);
}

/// A connection of the game's, and what moves its journal into the store, which go together.
struct Connection {
    std::unique_ptr<Checkpointer> checkpointer;

    /// The last connection to close moves the journal into the store, and syncs both, which a slow disk can make last
    /// seconds. Once the game is asked to end, that is left to the next open: the system holds every commit already.
    void operator()(sqlite3* database) {
        checkpointer.reset();
        if (database && Platform::Current().IsEndRequested())
            sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(database);
    }
};

/// Hands each commit to the checkpointer. Where saves come faster than the disk syncs them, the journal grows; past its
/// size, a commit waits for the checkpointer to move it all in, so that the next save writes the journal from its start
/// again, as after SQLite's own checkpoint.
int AfterCommit(void* checkpointer, sqlite3* /*database*/, const char* /*name*/, int frames) {
    Checkpointer& mover = *static_cast<Checkpointer*>(checkpointer);
    mover.Ask();
    for (int naps = 0; frames >= kJournalPages && !mover.HasMovedAll() && WaitWhileHeld(nullptr, naps) != 0; ++naps) {
    }
    return SQLITE_OK;
}

bool HasJournal(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file.string() + "-wal", error);
    return !error && size > 0;
}

/// What stands at one of the store's paths in place of a file. A pipe, say, would block whoever opens it for ever.
/// SQLite would take a folder at the store's own path, or a link there that leads nowhere, for a damaged store, and
/// move the player's folder or link aside. A link whose file is not there yet is followed, as SQLite makes the file.
Preferences::Refusal WhatStandsAt(const std::filesystem::path& path, bool isStore) {
    using enum Preferences::Refusal;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error == std::errc::too_many_symbolic_link_levels) return isStore ? LinkLoop : None;
    if (std::filesystem::is_regular_file(status)) return None;
    if (std::filesystem::is_directory(status)) return isStore ? Folder : None;
    if (std::filesystem::exists(status)) return Special;
    if (!isStore || !std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return None;
    const std::filesystem::path folder =
        (path.parent_path() / std::filesystem::read_symlink(path, error)).parent_path();
    return std::filesystem::is_directory(folder.empty() ? "." : folder, error) ? None : BrokenLink;
}

/// The first of the store's files that is no regular file, with what it is.
std::optional<std::pair<std::filesystem::path, Preferences::Refusal>> FindRefusal(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::path path = file.string() + suffix;
        if (const Preferences::Refusal what = WhatStandsAt(path, *suffix == '\0'); what != Preferences::Refusal::None)
            return std::pair(std::move(path), what);
    }
    return std::nullopt;
}

const char* Described(Preferences::Refusal what) {
    switch (what) {
        case Preferences::Refusal::Folder: return "is a folder";
        case Preferences::Refusal::BrokenLink: return "is a link to a folder that is not there";
        case Preferences::Refusal::LinkLoop: return "is a link that leads back round to itself";
        default: return "is not a regular file";
    }
}

/// Why the system would refuse a write to the store, where it says: a read-only disk, or no permission. Empty where
/// it would not, as when the trouble is SQLite's own.
std::error_code WhyNotWritable(const std::filesystem::path& file) {
    for (const std::filesystem::path& path : {file, file.parent_path()}) {
        if (path.empty() || access(path.c_str(), W_OK) == 0) continue;
        if (const int error = errno; error != ENOENT) return {error, std::generic_category()};
    }
    return {};
}

}  // namespace

/// One prepared statement with its parameters bound. Without a database, every step fails.
class Preferences::Statement {
public:
    template <class... Values>
    Statement(const Preferences& store, const char* sql, const Values&... values) {
        if (!store.mDatabase) return;
        sqlite3_prepare_v2(store.mDatabase.get(), sql, -1, &mHandle, nullptr);
        if (mHandle != nullptr) (Bind(values), ...);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(mHandle); }

    int Step() { return mHandle != nullptr && mBound ? sqlite3_step(mHandle) : SQLITE_MISUSE; }
    bool NextIs(int type) { return Step() == SQLITE_ROW && Type() == type; }
    int Type() const { return sqlite3_column_type(mHandle, 0); }
    int Int() const { return sqlite3_column_int(mHandle, 0); }
    sqlite3_int64 Row() const { return sqlite3_column_int64(mHandle, 0); }
    std::string Text(int column = 0) const {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(mHandle, column));
        return text != nullptr ? std::string(text, sqlite3_column_bytes(mHandle, column)) : std::string();
    }

private:
    void Bind(int value) { mBound &= sqlite3_bind_int(mHandle, ++mIndex, value) == SQLITE_OK; }
    void Bind(std::string_view value) {
        const char* text = value.empty() ? "" : value.data();
        mBound &= sqlite3_bind_text64(mHandle, ++mIndex, text, value.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
    }

    sqlite3_stmt* mHandle = nullptr;
    int mIndex = 0;
    bool mBound = true;
};

/// The text or blob value of a row, read or written a piece at a time, so that it is never held whole.
class Preferences::ValueBlob {
public:
    ValueBlob(const Preferences& store, bool isWritten) : mDatabase(store.mDatabase.get()), mIsWritten(isWritten) {}
    ValueBlob(const ValueBlob&) = delete;
    ValueBlob& operator=(const ValueBlob&) = delete;
    ~ValueBlob() { sqlite3_blob_close(mHandle); }

    /// Turns to the value of `row`; false when it is no text or blob.
    bool Open(sqlite3_int64 row) {
        if (mHandle != nullptr) return sqlite3_blob_reopen(mHandle, row) == SQLITE_OK;
        return mDatabase != nullptr &&
               sqlite3_blob_open(mDatabase, "main", "prefs", "value", row, mIsWritten ? 1 : 0, &mHandle) == SQLITE_OK;
    }
    int Size() const { return sqlite3_blob_bytes(mHandle); }
    /// The whole value; none when it cannot be read.
    std::optional<std::string> Read() const {
        std::string bytes(Size(), '\0');
        if (sqlite3_blob_read(mHandle, bytes.data(), Size(), 0) != SQLITE_OK) return std::nullopt;
        return bytes;
    }
    /// Hands each piece and its offset to `take`, which may stop it by returning false. False when stopped, by
    /// `take`, by a failed read or by the game's end.
    bool ForEachPiece(const std::function<bool(std::string_view piece, int offset)>& take) const {
        std::string piece;
        for (int offset = 0; offset < Size(); offset += kPieceBytes) {
            if (Platform::Current().IsEndRequested()) return false;
            piece.resize(std::min(kPieceBytes, Size() - offset));
            if (sqlite3_blob_read(mHandle, piece.data(), static_cast<int>(piece.size()), offset) != SQLITE_OK ||
                !take(piece, offset)) {
                return false;
            }
        }
        return true;
    }
    bool Write(std::string_view piece, int offset) {
        return sqlite3_blob_write(mHandle, piece.data(), static_cast<int>(piece.size()), offset) == SQLITE_OK;
    }

private:
    sqlite3* mDatabase;
    bool mIsWritten;
    sqlite3_blob* mHandle = nullptr;
};

Preferences::Preferences() : Preferences(Platform::Current().DataFolder() / "prefs.sqlite3") {}

Preferences::Preferences(std::filesystem::path file) : mFile(std::move(file)) {
    if (const auto refused = FindRefusal(mFile)) {
        std::tie(mRefusedFile, mRefusal) = *refused;
        Log::Error("Cannot open the store {}: {} {}", mFile.string(), mRefusedFile.string(), Described(mRefusal));
        return;
    }
    int status = Open(Access::Shared, mFile);
    if (IsDamage(status) && SetAside()) status = Open(Access::Shared, mFile);
    if (status == SQLITE_OK) return;
    // Told as it was at first, since each try after may fail for a reason of its own.
    NoteTrouble(status);
    const std::string reason = Reason(status);
    if (Open(Access::Exclusive, mFile) == SQLITE_OK) {
        mWriteTrouble.clear();
        return;
    }
    if (!HasJournal(mFile)) {
        const bool readable = Open(Access::Frozen, mFile) == SQLITE_OK;
        Log::Error("Cannot open the store {}{}: {}", mFile.string(), readable ? " for writing" : "", reason);
    } else if (OpenCopy()) {
        Log::Error("Cannot open the store {} for writing: {}; it is read from a copy", mFile.string(), reason);
    } else if (Open(Access::Frozen, mFile) == SQLITE_OK) {
        Log::Error(
            "Cannot open the store {} for writing: {}; it is read without its latest saves, which are in a "
            "journal that cannot be read here",
            mFile.string(), reason);
    } else {
        Log::Error("Cannot read the store {}: its latest saves are in its journal, which cannot be read here: {}",
                   mFile.string(), reason);
    }
}

int Preferences::AsFullDisk(sqlite3* database, int status) {
    // SQLite keeps the system's error of the store and its journal, but not of the journal's index, whose growth is
    // refused the same way; nothing since has failed to change errno.
    const int error = errno;
    if (status == SQLITE_OK) return status;
    mIsOverLimit = (status & 0xFF) == SQLITE_IOERR && (sqlite3_system_errno(database) == EFBIG || error == EFBIG);
    return mIsOverLimit ? SQLITE_FULL : status;
}

std::string Preferences::Reason(int status) const {
    if (status == SQLITE_FULL) return mIsOverLimit ? "a file would pass the file-size limit" : sqlite3_errstr(status);
    if (status == SQLITE_BUSY) return "another program holds it";
    return mWriteTrouble ? mWriteTrouble.message() : sqlite3_errstr(status);
}

void Preferences::NoteTrouble(int status) {
    switch (status & 0xFF) {
        case SQLITE_FULL:
            mWriteTrouble =
                std::make_error_code(mIsOverLimit ? std::errc::file_too_large : std::errc::no_space_on_device);
            break;
        case SQLITE_BUSY: mWriteTrouble = std::make_error_code(std::errc::device_or_resource_busy); break;
        default: mWriteTrouble = WhyNotWritable(mFile);
    }
}

int Preferences::Open(Access access, const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    const int flags = access == Access::Frozen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const std::string uri = FileUri(file, access == Access::Frozen ? "immutable=1" : "");
    int status = sqlite3_open_v2(uri.c_str(), &handle, flags | SQLITE_OPEN_URI, StoreFiles());
    std::shared_ptr<sqlite3> database(handle, Connection());
    if (status != SQLITE_OK) return AsFullDisk(handle, status);
    sqlite3_busy_handler(handle, WaitWhileHeld, nullptr);
    const auto run = [handle](const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr); };
    if (access == Access::Exclusive) status = run("PRAGMA locking_mode = EXCLUSIVE");
    if (status == SQLITE_OK && access != Access::Frozen) status = run(kSetUp);
    // Every row is looked at, so that a damaged store is told at once, but no value is loaded: one may be too large.
    if (status == SQLITE_OK) status = run("SELECT key, typeof(value) FROM prefs");
    // An exclusive connection is the only one; it syncs each commit itself, and moves the journal in every 64 KB.
    if (status == SQLITE_OK && access != Access::Frozen) {
        std::unique_ptr<Checkpointer> checkpointer;
        if (access == Access::Shared) checkpointer = Checkpointer::Start(uri);
        if (checkpointer && run(kSyncedBehind) == SQLITE_OK) {
            sqlite3_wal_hook(handle, AfterCommit, checkpointer.get());
            std::get_deleter<Connection>(database)->checkpointer = std::move(checkpointer);
        } else {
            sqlite3_wal_autocheckpoint(handle, kJournalPages);
        }
    }
    if (status == SQLITE_OK) mDatabase = std::move(database);
    return AsFullDisk(handle, status);
}

/// An immutable store is read without its journal. Where that holds saves, the two are copied to a folder that can
/// be written, joined there, and the copy is read instead.
bool Preferences::OpenCopy() {
    std::shared_ptr<const ScratchFolder> folder = ScratchFolder::Make();
    if (!folder) return false;
    const std::filesystem::path copy = folder->Path() / mFile.filename();
    std::error_code error;
    std::filesystem::copy_file(mFile, copy, error);
    if (!error) std::filesystem::copy_file(mFile.string() + "-wal", copy.string() + "-wal", error);
    if (error || Open(Access::Shared, copy) != SQLITE_OK) return false;
    mDatabase.reset();  // The last connection to close moves the journal into the file.
    if (HasJournal(copy) || Open(Access::Frozen, copy) != SQLITE_OK) return false;
    mCopyFolder = std::move(folder);
    return true;
}

bool Preferences::SetAside() {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", mFile.string(), number);
    }
    std::filesystem::rename(mFile, aside, error);
    if (error) return false;
    for (const char* journal : {"-wal", "-shm"}) {
        std::filesystem::rename(mFile.string() + journal, aside + journal, error);
    }
    Log::Error("The store {} is damaged; it was set aside as {}", mFile.string(), aside);
    mSetAsideAs = aside;
    return true;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    Statement row(*this, kSelect, key);
    return row.NextIs(SQLITE_TEXT) ? row.Text() : std::string(fallback);
}

std::optional<std::string> Preferences::GetBytes(std::string_view key) const {
    Statement row(*this, kSelect, key);
    if (row.Step() != SQLITE_ROW || row.Type() == SQLITE_NULL) return std::nullopt;
    return row.Text();
}

std::string Preferences::KindOf(std::string_view key) const {
    Statement row(*this, "SELECT typeof(value) FROM prefs WHERE key = ?", key);
    return row.Step() == SQLITE_ROW ? row.Text() : std::string();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    Statement row(*this, kSelect, key);
    return row.NextIs(SQLITE_INTEGER) ? row.Int() : fallback;
}

bool Preferences::HasKey(std::string_view key) const { return Statement(*this, kSelectRow, key).Step() == SQLITE_ROW; }

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    Statement rows(*this, "SELECT key FROM prefs ORDER BY key");
    while (rows.Step() == SQLITE_ROW) keys.push_back(rows.Text());
    return keys;
}

std::uint64_t Preferences::SizeOf(std::string_view key) const {
    Statement row(*this, kSelectRow, key);
    if (row.Step() != SQLITE_ROW) return 0;
    if (ValueBlob value(*this, false); value.Open(row.Row())) return value.Size();
    return GetBytes(key).value_or("").size();  // A number, which is small, or null.
}

bool Preferences::ReadInPieces(std::string_view key, const std::function<void(std::string_view)>& take) const {
    Statement row(*this, kSelectRow, key);
    ValueBlob value(*this, false);
    return row.Step() == SQLITE_ROW && value.Open(row.Row()) && value.ForEachPiece([&](std::string_view piece, int) {
        take(piece);
        return true;
    });
}

void Preferences::ForEachText(std::string_view pattern, std::uint64_t maxBytes,
                              const std::function<void(const std::string&, const std::string&)>& take) const {
    // One statement and one handle, turned from row to row, whatever the number of keys.
    Statement rows(*this, "SELECT rowid, key FROM prefs WHERE key GLOB ? AND typeof(value) = 'text' ORDER BY key",
                   pattern);
    ValueBlob value(*this, false);
    while (!Platform::Current().IsEndRequested() && rows.Step() == SQLITE_ROW) {
        if (!value.Open(rows.Row()) || static_cast<std::uint64_t>(value.Size()) > maxBytes) continue;
        if (const std::optional<std::string> text = value.Read()) take(rows.Text(1), *text);
    }
}

template <class... Values>
bool Preferences::Save(const char* sql, const Values&... values) {
    if (!mInTransaction && !StaysInPlace()) return false;
    return Write({*this, sql, values...});
}

bool Preferences::SetString(std::string_view key, std::string_view value) { return Save(kReplace, key, value); }

bool Preferences::SetInt(std::string_view key, int value) { return Save(kReplace, key, value); }

bool Preferences::DeleteKey(std::string_view key) { return Save("DELETE FROM prefs WHERE key = ?", key); }

bool Preferences::DeleteAll() { return Save("DELETE FROM prefs"); }

bool Preferences::MoveValue(std::string_view from, std::string_view to) {
    const std::uint64_t size = SizeOf(from);
    if (size > INT_MAX || HasKey(to)) return false;
    return Transaction([&] {
        // A blob of zeros takes no memory to insert, and is then filled in place.
        if (!Save("INSERT INTO prefs(key, value) VALUES (?, zeroblob(?))", to, static_cast<int>(size))) return;
        ValueBlob source(*this, false), copy(*this, true);
        const bool isCopied = [&] {
            Statement row(*this, kSelectRow, from);
            return row.Step() == SQLITE_ROW && source.Open(row.Row()) && source.Size() == static_cast<int>(size) &&
                   copy.Open(sqlite3_last_insert_rowid(mDatabase.get())) &&
                   source.ForEachPiece([&](std::string_view piece, int offset) { return copy.Write(piece, offset); });
        }();
        if (!isCopied) {
            mTransactionFailed = true;
            if (!IsEnding())
                Log::Error("Cannot move a value in the store {}: {}", mFile.string(), sqlite3_errmsg(mDatabase.get()));
            return;
        }
        mHasMoved = Save("DELETE FROM prefs WHERE key = ?", from);
    });
}

bool Preferences::StaysInPlace() {
    int moved = 0;
    sqlite3* const database = mDatabase.get();
    if (!database || sqlite3_db_readonly(database, "main") != 0) return true;
    if (sqlite3_file_control(database, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || !moved) return true;

    // Another game let into the folder made again would have its live store overwritten.
    if (const std::error_code error = Platform::Current().HoldDataFolder()) {
        if (error == mFolderLost) return false;
        mFolderLost = error;
        mIsFolderLostTold = false;
        if (FolderLock::IsHeldElsewhere(error)) {
            Log::Error(
                "The store {} was removed, and another running game holds its folder now; nothing is saved there",
                mFile.string());
        } else {
            Log::Error("The store {} was removed, and its folder cannot be made again: {}; saving has stopped",
                       mFile.string(), error.message());
        }
        return false;
    }
    mFolderLost.clear();
    // The old connection still reads the file it opened, and all that it holds is copied into the new one.
    const std::shared_ptr<sqlite3> old = mDatabase;
    std::error_code ignored;
    std::filesystem::create_directories(mFile.parent_path(), ignored);
    int status = FindRefusal(mFile) ? SQLITE_CANTOPEN : SQLITE_OK;
    if (status == SQLITE_OK && Open(Access::Shared, mFile) != SQLITE_OK) status = Open(Access::Exclusive, mFile);
    if (status == SQLITE_OK) {
        sqlite3_backup* const backup = sqlite3_backup_init(mDatabase.get(), "main", old.get(), "main");
        status = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(mDatabase.get());
        const int finished = sqlite3_backup_finish(backup);
        status = status == SQLITE_DONE ? finished : status;
    }
    if (status != SQLITE_OK) {
        mDatabase = old;
        NoteTrouble(status);
        Log::Error("The store {} was moved or removed, and cannot be made again: {}", mFile.string(), Reason(status));
        return false;
    }
    Log::Error("The store {} was moved or removed while open; it was made again in its place", mFile.string());
    mIsMadeAgain = true;
    return true;
}

bool Preferences::IsEnding() {
    if (!Platform::Current().IsEndRequested()) return false;
    if (!std::exchange(mIsEndTold, true)) {
        Log::Error("The game is asked to end; nothing more is written to the store {}", mFile.string());
    }
    return true;
}

bool Preferences::Write(Statement&& statement) {
    // SQLite may have rolled a failed transaction back already, and would then commit its remaining writes one by one.
    if (mInTransaction && mTransactionFailed) return false;
    const int status = IsEnding() ? SQLITE_INTERRUPT : statement.Step();
    if (status == SQLITE_DONE) {
        mWriteTrouble.clear();
        return true;
    }
    mTransactionFailed = true;
    // Not begun, or stopped by the store's files.
    if (IsEnding()) return false;
    const bool full = mDatabase && AsFullDisk(mDatabase.get(), status) == SQLITE_FULL;
    const int cause = full ? SQLITE_FULL : status & 0xFF;
    NoteTrouble(cause);
    Log::Error("Cannot write to the store {}: {}", mFile.string(),
               mWriteTrouble ? Reason(cause)
               : !mDatabase  ? "it is not open"
                             : sqlite3_errmsg(mDatabase.get()));
    return false;
}

bool Preferences::Transaction(const std::function<void()>& writes) {
    if (mInTransaction) {
        writes();
        return !mTransactionFailed;
    }
    const auto end = [this](bool commit) {
        const bool stored = commit && Write({*this, "COMMIT"});
        if (!stored) Statement(*this, "ROLLBACK").Step();
        mInTransaction = false;
        // The journal holds the whole moved value now. Emptied here, and not when the store closes, it cannot hold the
        // end back.
        if (std::exchange(mHasMoved, false) && stored) EmptyJournal(mDatabase.get());
        return stored;
    };
    mInTransaction = true;
    mTransactionFailed = !StaysInPlace();
    Write({*this, "BEGIN IMMEDIATE"});
    try {
        writes();
    } catch (...) {
        end(false);
        throw;
    }
    return end(true);
}

}  // namespace dusk
