#include "engine/storage/Checkpointer.h"

#include <pthread.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/platform/Platform.h"

namespace dusk {

/// Held by the thread too, so that it can outlive the store.
struct Checkpointer::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    /// Commits asked for, and those that the last whole move took in.
    std::uint64_t asked = 0;
    std::uint64_t moved = 0;
    bool isStopped = false;
    sqlite3* database = nullptr;
    std::thread thread;
};

namespace {

/// The first pause after a move that could not take the whole journal in (another program reading an older save, say,
/// or a full disk); it doubles up to the longest, and each commit tries again at once.
constexpr std::chrono::milliseconds kFirstPause{100}, kLongestPause{5000};

}  // namespace

std::unique_ptr<Checkpointer> Checkpointer::Start(const std::string& uri) {
    // Through the system's files and not the store's own, which ask the game whether it is ending: this thread asks
    // nothing of the game. Left running at the end, it holds no end back, and what it has not moved in the next open
    // does.
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr);
    // A first read opens the journal, which a checkpoint needs open.
    if (status != SQLITE_OK ||
        sqlite3_exec(database, "SELECT 1 FROM prefs LIMIT 1", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return nullptr;
    }
    auto shared = std::make_shared<Shared>();
    shared->database = database;

    // The end signals stay with the game's own thread.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    shared->thread = std::thread(MoveAsAsked, shared);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return std::unique_ptr<Checkpointer>(new Checkpointer(std::move(shared)));
}

void Checkpointer::MoveAsAsked(const std::shared_ptr<Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    std::chrono::milliseconds pause = kFirstPause;
    while (!shared->isStopped) {
        if (shared->asked == shared->moved) {
            shared->wake.wait(lock);
            continue;
        }
        const std::uint64_t asked = shared->asked;
        lock.unlock();
        int frames = 0, taken = 0;
        const int status =
            sqlite3_wal_checkpoint_v2(shared->database, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &taken);
        lock.lock();
        const auto isAskedAgain = [&] { return shared->isStopped || shared->asked != asked; };
        if (status == SQLITE_OK && taken == frames) {
            shared->moved = asked;
            pause = kFirstPause;
        } else if (!shared->wake.wait_for(lock, pause, isAskedAgain)) {
            pause = std::min(pause * 2, kLongestPause);
        }
    }
    lock.unlock();
    // Never the one to move the journal in as it closes: the game's connection does, or else the next open.
    sqlite3_db_config(shared->database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(shared->database);
}

Checkpointer::Checkpointer(std::shared_ptr<Shared> shared) : mShared(std::move(shared)) {}

Checkpointer::~Checkpointer() {
    {
        const std::scoped_lock lock(mShared->mutex);
        mShared->isStopped = true;
    }
    mShared->wake.notify_one();
    if (Platform::Current().IsEndRequested()) {
        mShared->thread.detach();
    } else {
        mShared->thread.join();
    }
}

void Checkpointer::Ask() {
    {
        const std::scoped_lock lock(mShared->mutex);
        ++mShared->asked;
    }
    mShared->wake.notify_one();
}

bool Checkpointer::HasMovedAll() const {
    const std::scoped_lock lock(mShared->mutex);
    return mShared->moved == mShared->asked;
}

}  // namespace dusk
