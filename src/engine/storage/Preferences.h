#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

struct sqlite3;

namespace dusk {

class ScratchFolder;

/// The persistent key-value store: `Service<Preferences>()`.
/// A write that returns true is kept, even if the game is killed at once after; it is synced to the disk a moment
/// later, off the game's own thread (see `Checkpointer`). One that fails is logged, returns false and leaves the old
/// values whole.
/// Once the system asks the game to end, a write under way is stopped and dropped whole, and no other one begins, so
/// that a long one (a large value) does not hold the end back; nor does closing the store then wait on the disk.
/// A key that is missing, or holds a value of another kind, reads as the fallback.
class Preferences {
public:
    /// Opens "prefs.sqlite3" in the platform's data folder.
    Preferences();
    /// A file that is no store is renamed to "<file>.damaged-N", and a new store takes its place. A store on a full or
    /// read-only disk can still be read, its journal too. One whose file or journal is a pipe, a socket or a device is
    /// neither read nor written, so that opening it cannot block; nor is one that is a folder or a link that leads
    /// nowhere, which the player may have put there, and which is never moved.
    explicit Preferences(std::filesystem::path file);

    /// What stands where a file of the store should be, by which the store is neither read nor written.
    enum class Refusal {
        None,
        Special,     ///< A pipe, a socket or a device.
        Folder,      ///< The store, or what it links to, is a folder.
        BrokenLink,  ///< The store is a link to a place whose folder is not there, where it cannot be made.
        LinkLoop,    ///< The store is a link that leads back round to itself.
    };

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The value's bytes, whatever its kind; none when the key is missing or holds null.
    std::optional<std::string> GetBytes(std::string_view key) const;
    /// The kind of the value as SQL names it: "text", "integer", "real", "blob" or "null"; empty when the key is
    /// missing.
    std::string KindOf(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    bool HasKey(std::string_view key) const;
    std::vector<std::string> Keys() const;
    /// The number of bytes that `GetBytes` would give, counted without reading them, so that a value too large to be
    /// held need never be loaded; 0 when the key is missing or holds null.
    std::uint64_t SizeOf(std::string_view key) const;
    /// Hands a text or blob value to `take` a piece at a time, so that a large one is never held whole. False when the
    /// key holds no such value, or when the game is asked to end before its last piece.
    bool ReadInPieces(std::string_view key, const std::function<void(std::string_view)>& take) const;
    /// Hands `take` each key that matches the GLOB `pattern` and holds a text of at most `maxBytes`, with that text, in
    /// the order of the keys; a longer text is passed over unread. Stops when the game is asked to end.
    void ForEachText(std::string_view pattern, std::uint64_t maxBytes,
                     const std::function<void(const std::string& key, const std::string& text)>& take) const;

    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    /// Moves a text or blob value to a key that holds none, a piece at a time, so that it is never held whole; it is
    /// kept there as a blob of the same bytes. All or nothing, like a transaction, of which it can be a part; false
    /// when `from` holds no such value or `to` is taken.
    bool MoveValue(std::string_view from, std::string_view to);

    const std::filesystem::path& File() const { return mFile; }
    /// Where a damaged store was moved when this one was opened; empty if none was.
    const std::filesystem::path& SetAsideAs() const { return mSetAsideAs; }
    /// The file or journal that is no regular file, by which the store is neither read nor written; empty if none.
    const std::filesystem::path& RefusedFile() const { return mRefusedFile; }
    /// What stands at `RefusedFile`.
    Refusal RefusedAs() const { return mRefusal; }
    /// Why the last write failed, or why the store could not be opened for writing, where it is known: a read-only
    /// disk, no permission, a full disk (`no_space_on_device`), a file-size limit (`file_too_large`), another program
    /// that holds the store (`device_or_resource_busy`), or what else the system tells. Empty where it is not known,
    /// and once a write succeeds.
    std::error_code WriteTrouble() const { return mWriteTrouble; }

    /// Stores all that `writes` sets and deletes, or none of it. A nested transaction is part of the outer one.
    bool Transaction(const std::function<void()>& writes);

    /// Whether the store has been made again in its place since the last call. Before each save, a store whose file
    /// was moved or removed while open (its folder deleted, say) is made again there from what the game holds, so
    /// that the save is not written to a file that is gone.
    bool TakeMadeAgain() { return std::exchange(mIsMadeAgain, false); }
    /// Why the store could not be made again, since its folder could not be held again: another running game has
    /// made it again and holds it (`FolderLock::IsHeldElsewhere`), or the system's error. Nothing is written there
    /// then. Given at the first call after that happened, and empty after, until the store is made again.
    std::error_code TakeFolderLost() {
        return std::exchange(mIsFolderLostTold, true) ? std::error_code() : mFolderLost;
    }
    /// As `TakeFolderLost`, at every call: empty again once the store is made again.
    std::error_code FolderLost() const { return mFolderLost; }

private:
    class Statement;
    class ValueBlob;

    /// What a connection needs of the disk, from the most to the least.
    enum class Access {
        Shared,     ///< Room for an index of the journal, by which other programs can look in.
        Exclusive,  ///< Only an empty journal. It writes again as soon as there is room.
        Frozen,     ///< Nothing. It never writes.
    };

    /// A file-size limit (EFBIG) stops a write just as a full disk does, and is handled as one; only its log differs.
    int AsFullDisk(sqlite3* database, int status);
    /// What the log says of a failed open or write: the system's words where it told why.
    std::string Reason(int status) const;
    /// Sets `mWriteTrouble` from the status of a write, or of an open for writing, that failed.
    void NoteTrouble(int status);
    int Open(Access access, const std::filesystem::path& file);
    bool OpenCopy();
    bool SetAside();
    /// False when the store has moved and cannot be made again.
    bool StaysInPlace();
    /// Whether the system has asked the game to end. Logged the first time.
    bool IsEnding();
    /// A write of its own, or one of a transaction.
    template <class... Values>
    bool Save(const char* sql, const Values&... values);
    bool Write(Statement&& statement);

    std::filesystem::path mFile;
    std::filesystem::path mSetAsideAs;
    /// Holds the copy that is read when the store itself cannot be; it goes after the database.
    std::shared_ptr<const ScratchFolder> mCopyFolder;
    std::shared_ptr<sqlite3> mDatabase;
    bool mInTransaction = false;
    bool mTransactionFailed = false;
    /// Whether the journal holds a moved value, to be emptied once the transaction is stored.
    bool mHasMoved = false;
    bool mIsMadeAgain = false;
    /// Whether the last full disk was a file-size limit.
    bool mIsOverLimit = false;
    std::filesystem::path mRefusedFile;
    Refusal mRefusal = Refusal::None;
    std::error_code mWriteTrouble;
    std::error_code mFolderLost;
    bool mIsFolderLostTold = true;
    bool mIsEndTold = false;
};

}  // namespace dusk
