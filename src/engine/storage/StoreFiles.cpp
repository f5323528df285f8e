#include "engine/storage/StoreFiles.h"

#include <sqlite3.h>

#include <mutex>

#include "engine/platform/Platform.h"

namespace dusk {
namespace {

/// A file of the system's file system, which follows this one in memory.
struct StoreFile {
    sqlite3_file base;
    /// The store itself, and not its journal or a temporary file.
    bool isStore;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_vfs* gSystemFiles = nullptr;

StoreFile& Own(sqlite3_file* file) { return *reinterpret_cast<StoreFile*>(file); }

/// Calls `Method` of the file's own methods.
template <auto Method>
struct Forward;
template <class Result, class... Arguments, Result (*sqlite3_io_methods::*Method)(sqlite3_file*, Arguments...)>
struct Forward<Method> {
    static Result Call(sqlite3_file* file, Arguments... arguments) {
        sqlite3_file* const real = Own(file).Real();
        return (real->pMethods->*Method)(real, arguments...);
    }
};

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (Platform::Current().IsEndRequested()) return SQLITE_IOERR_WRITE;
    return Forward<&sqlite3_io_methods::xWrite>::Call(file, data, amount, offset);
}

/// A journal's sync ends a commit, whose data may be read as stored already, and is always made. With a journal, the
/// store itself is written only by a checkpoint, which may stop anywhere short of its end.
int Sync(sqlite3_file* file, int flags) {
    if (Own(file).isStore && Platform::Current().IsEndRequested()) return SQLITE_IOERR_FSYNC;
    return Forward<&sqlite3_io_methods::xSync>::Call(file, flags);
}

int Close(sqlite3_file* file) {
    sqlite3_file* const real = Own(file).Real();
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}

constexpr sqlite3_io_methods kMethods{
    .iVersion = 3,
    .xClose = Close,
    .xRead = Forward<&sqlite3_io_methods::xRead>::Call,
    .xWrite = Write,
    .xTruncate = Forward<&sqlite3_io_methods::xTruncate>::Call,
    .xSync = Sync,
    .xFileSize = Forward<&sqlite3_io_methods::xFileSize>::Call,
    .xLock = Forward<&sqlite3_io_methods::xLock>::Call,
    .xUnlock = Forward<&sqlite3_io_methods::xUnlock>::Call,
    .xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock>::Call,
    .xFileControl = Forward<&sqlite3_io_methods::xFileControl>::Call,
    .xSectorSize = Forward<&sqlite3_io_methods::xSectorSize>::Call,
    .xDeviceCharacteristics = Forward<&sqlite3_io_methods::xDeviceCharacteristics>::Call,
    .xShmMap = Forward<&sqlite3_io_methods::xShmMap>::Call,
    .xShmLock = Forward<&sqlite3_io_methods::xShmLock>::Call,
    .xShmBarrier = Forward<&sqlite3_io_methods::xShmBarrier>::Call,
    .xShmUnmap = Forward<&sqlite3_io_methods::xShmUnmap>::Call,
    .xFetch = Forward<&sqlite3_io_methods::xFetch>::Call,
    .xUnfetch = Forward<&sqlite3_io_methods::xUnfetch>::Call,
};

int Open(sqlite3_vfs* /*own*/, sqlite3_filename name, sqlite3_file* file, int flags, int* openedFlags) {
    sqlite3_file* const real = Own(file).Real();
    const int status = gSystemFiles->xOpen(gSystemFiles, name, real, flags, openedFlags);
    // Closed by SQLite only when it has methods.
    file->pMethods = real->pMethods ? &kMethods : nullptr;
    Own(file).isStore = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    return status;
}

}  // namespace

const char* StoreFiles() {
    static sqlite3_vfs files;
    static std::once_flag registered;
    std::call_once(registered, [] {
        gSystemFiles = sqlite3_vfs_find(nullptr);
        files = *gSystemFiles;
        files.pNext = nullptr;
        files.szOsFile = static_cast<int>(sizeof(StoreFile)) + gSystemFiles->szOsFile;
        files.zName = "threefold-store";
        files.xOpen = Open;
        sqlite3_vfs_register(&files, 0);
    });
    return files.zName;
}

}  // namespace dusk
