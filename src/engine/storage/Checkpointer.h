#pragma once

#include <memory>
#include <string>

struct sqlite3;

namespace dusk {

/// Moves the store's journal into the store after each commit, on a thread of its own with a connection of its own.
/// That syncs the journal first, so each save is on the disk a moment after it is made; a slow disk can make it last a
/// good part of a second, and no frame of the game waits on it. A commit without its sync is already kept whole if the
/// game is killed, as the system holds it; only a power cut in that moment could take it back.
class Checkpointer {
public:
    /// Starts on the store at `uri`, whose journal is in WAL mode. None when the store cannot be opened again.
    static std::unique_ptr<Checkpointer> Start(const std::string& uri);

    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;
    /// Waits for a move under way, as an ordinary close would. Once the game is asked to end it waits for nothing: the
    /// thread is left to stop with the process.
    ~Checkpointer();

    /// Called by the game's connection after each commit.
    void Ask();
    /// Whether every commit asked for is in the store now.
    bool HasMovedAll() const;

private:
    /// What the game's thread and the checkpointer's share.
    struct Shared;

    /// The thread: a move after each commit, until stopped.
    static void MoveAsAsked(const std::shared_ptr<Shared>& shared);

    explicit Checkpointer(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> mShared;
};

}  // namespace dusk
