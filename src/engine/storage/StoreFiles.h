#pragma once

namespace dusk {

/// The name of the file system through which the store opens its files: the system's own, except that once the game
/// is asked to end, nothing more is written to them, and the store itself is not synced. A commit or a checkpoint that
/// is stopped so leaves the store as a crash at that moment would, which SQLite recovers from: an unfinished
/// transaction is dropped whole, and an unfinished checkpoint is made again.
const char* StoreFiles();

}  // namespace dusk
