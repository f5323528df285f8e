/*
 * Exercises an SQLite-backed store of keys and values under ordinary use and under trouble: a
 * writer killed mid-save, full, slow or read-only disks, folders that vanish, other programs
 * holding the file, damage, and requests to end. Most tests open a store on a path in a temporary
 * folder, cause the trouble, then check three things: what the call returned, what was logged, and
 * what a store opened on the same path reads. Tests that kill or block a program do so in a child
 * process. Where a test installs its own platform, the store learns from it that the game should
 * end.
 */
#include "engine/storage/Preferences.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <functional>
#include <thread>
#include <tuple>

#include "engine/platform/FolderLock.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"
#include "engine/storage/ScratchFolder.h"
#include "support/engine/EngineTest.h"
#include "support/engine/FullDisk.h"
#include "support/engine/OwnFileSystem.h"
#include "support/engine/TemporaryRoot.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

/// The names in `folder` that begin with `prefix`.
std::vector<std::string> NamesIn(const std::filesystem::path& folder, std::string_view prefix) {
    // The directory iterator promises no order, so callers compare the names without regard to it.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path().filename());
    }
    return names;
}

/// The most memory that SQLite has held since the last call, in bytes.
sqlite3_int64 SqlitePeakMemory() {
    // The last argument resets the peak to the memory in use now, so a call whose result is
    // dropped starts a new measurement.
    sqlite3_int64 now = 0, peak = 0;
    sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &now, &peak, 1);
    return peak;
}

class PreferencesTest : public EngineTest {
protected:
    /// Larger than the database's page cache, so that an open transaction already writes to the disk.
    const std::string mHuge = std::string(6 << 20, 'x');
    TemporaryFolder mFolder;
    // Built from mFolder, which must therefore stay declared before it.
    std::filesystem::path mFile = mFolder.path / "prefs.sqlite3";

    /// Another program's hold on the store: a transaction that it does not end. Empty when it cannot take it.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> HoldInAnotherProgram() const {
        sqlite3* other = nullptr;
        sqlite3_open(mFile.c_str(), &other);
        // SQLite hands out a connection even when opening fails, and it has to be closed either
        // way, so it gets its owner before anything is checked.
        std::unique_ptr<sqlite3, decltype(&sqlite3_close)> held(other, sqlite3_close);
        // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would take none until a
        // statement needed it.
        if (sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) held.reset();
        return held;
    }
    /// Another program that reads the store as it is now, as a backup might, by which later saves stay in the journal
    /// and are not moved into the store itself: as a crash would leave saves whose move had not begun.
    static std::unique_ptr<sqlite3, decltype(&sqlite3_close)> ReadInAnotherProgram(const std::filesystem::path& file) {
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        std::unique_ptr<sqlite3, decltype(&sqlite3_close)> reading(other, sqlite3_close);
        // The transaction gets its view of the store at the first read, which is why a SELECT
        // follows BEGIN. The view lasts until the returned connection is closed, so the caller has
        // to keep it.
        sqlite3_exec(other, "BEGIN; SELECT count(*) FROM prefs", nullptr, nullptr, nullptr);
        return reading;
    }
};

TEST_F(PreferencesTest, ValuesOutliveTheStoreAndKeepTheirKind) {
    // The length is given because the text contains a zero byte: 3 bytes for the first character,
    // 21 up to the semicolon, the zero and the exclamation mark make 26. The quote would end an
    // SQL literal if the value were pasted into a statement.
    const std::string odd("暮'); DROP TABLE prefs;\0!", 26);
    {
        Preferences store(mFile);
        EXPECT_TRUE(store.SetString(odd, odd) && store.SetString("empty", {}) && store.SetInt("number", -7));
        EXPECT_TRUE(store.SetString("gone", "soon") && store.DeleteKey("gone"));
    }
    // The first store has been closed by the end of its block, so these values come from the disk.
    Preferences store(mFile);
    EXPECT_EQ(store.GetString(odd), odd);
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetInt("number"), -7);
    // A value read as the other kind gives the fallback and is not converted.
    EXPECT_EQ(store.GetString("number", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("empty", 3), 3);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_TRUE(store.DeleteAll() && store.Keys().empty());
}

TEST_F(PreferencesTest, AWriterKilledMidSaveLeavesTheLastWholeSave) {
    const auto saveTwiceAndDie = [&] {
        Preferences store(mFile);
        store.Transaction([&] { store.SetString("profile", "old"), store.SetString("run", "old"); });
        store.Transaction([&] {
            // The value is larger than the page cache, so part of the unfinished transaction is
            // already on the disk when the kill comes.
            store.SetString("profile", mHuge);
            // SIGKILL cannot be caught, so neither destructors nor SQLite get to tidy up. It hits
            // only the child process that EXPECT_EXIT starts.
            std::raise(SIGKILL);
        });
    };
    EXPECT_EXIT(saveTwiceAndDie(), testing::KilledBySignal(SIGKILL), "");
    // Both keys must still hold the first transaction's values: neither the huge value nor a
    // mixture of the two saves may show.
    const Preferences store(mFile);
    EXPECT_EQ(store.GetString("profile"), "old");
    EXPECT_EQ(store.GetString("run"), "old");
}

TEST_F(PreferencesTest, AGameKilledAtAnyMomentKeepsEverySaveThatItMade) {
    // It makes one save after another, and writes down the count of them once each is made. Every few saves the store
    // is closed and opened again, every other time as at the end of a game, which leaves the journal for the open to
    // take in.
    const std::filesystem::path told = mFolder.path / "told";
    const auto saveUntilKilled = [&](std::chrono::milliseconds life) {
        struct Ending : HeadlessPlatform {
            bool isEnding = false;
            bool IsEndRequested() const override { return isEnding; }
        } machine;
        Platform::Use(machine);
        // The kernel sends the kill when the timer runs out, so it can fall at any point of a
        // save, an open or a close.
        sigevent kill{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
        timer_t timer{};
        // The whole time goes into the nanoseconds, which must stay below one second; the longest
        // life used is 91 ms.
        const itimerspec after{.it_interval = {}, .it_value = {.tv_sec = 0, .tv_nsec = life.count() * 1'000'000}};
        // Returning here ends the child without the expected signal, so a timer that cannot be set
        // fails the test.
        if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || timer_settime(timer, 0, &after, nullptr) != 0) return;
        const int tell = open(told.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        for (int count = 1, round = 0;; ++round) {
            {
                Preferences store(mFile);
                for (const int last = count + 8; count < last; ++count) {
                    // Some pages long, so that the journal is moved into the store now and then.
                    if (!store.SetString(fmt::format("save {}", count), std::string(count % 8 * 1000, 'x'))) return;
                    // A direct write, with no buffer in the program: once it returns, the kernel
                    // has the count and the kill cannot take it back.
                    if (write(tell, &count, sizeof count) != sizeof count) return;
                }
                // Set just before the store's destructor runs, so every second close happens while
                // the platform says that the game is ending.
                machine.isEnding = round % 2 == 1;
            }
            machine.isEnding = false;
        }
    };
    for (const int milliseconds : {3, 6, 10, 15, 21, 28, 36, 45, 55, 66, 78, 91}) {
        // Each life starts without a store. The journal and its index have to go as well, or
        // SQLite would meet them beside a new file.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(mFile.string() + suffix);
        EXPECT_EXIT(saveUntilKilled(std::chrono::milliseconds(milliseconds)), testing::KilledBySignal(SIGKILL), "");
        const std::string counts = ReadFile(told).value_or("");
        int last = 0;
        // Only the last whole number counts. It is copied out because the string's bytes need not
        // be aligned for an int; with nothing told, it stays 0.
        if (counts.size() >= sizeof last) std::memcpy(&last, counts.data() + counts.size() - sizeof last, sizeof last);
        const Preferences store(mFile);
        // A kill must not make the store look damaged and be put away.
        EXPECT_EQ(store.SetAsideAs(), "");
        // The save that the kill came after, before it was written down, may be there too.
        const int stored = static_cast<int>(store.Keys().size());
        EXPECT_TRUE(stored == last || stored == last + 1)
            << stored << " stored, " << last << " told, at " << milliseconds << " ms";
        // The number of keys alone could hide a gap, so every save from 1 to the last one told is
        // looked up.
        const auto isLost = [&](int count) { return !store.HasKey(fmt::format("save {}", count)); };
        EXPECT_EQ(std::ranges::count_if(std::views::iota(1, last + 1), isLost), 0) << "at " << milliseconds << " ms";
    }
}

TEST_F(PreferencesTest, OnASlowDiskNeitherASaveNorTheEndWaitsForASyncAndEachSaveIsSyncedSoonAfter) {
    // Once the store is open, each sync takes half a second under a preload, which only a program that starts takes
    // in: the saves are made in this test run again, with the preload.
    constexpr std::chrono::milliseconds kSync{500};
    const std::filesystem::path slow = mFolder.path / "slow";
    setenv("LD_PRELOAD", (ProgramFolder() / "slow_disk.so").c_str(), 1);
    setenv("SLOW_DISK_FROM", slow.c_str(), 1);
    setenv("SLOW_DISK_MS", std::to_string(kSync.count()).c_str(), 1);
    // In this style GoogleTest starts the test program anew for the child instead of only forking,
    // so the dynamic linker reads LD_PRELOAD.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto saveSlowly = [&] {
        struct Ending : HeadlessPlatform {
            std::atomic<bool> isEnding = false;
            bool IsEndRequested() const override { return isEnding; }
        } machine;
        Platform::Use(machine);
        std::chrono::steady_clock::duration longest{};
        const auto time = [&](const std::function<void()>& act) {
            const auto start = std::chrono::steady_clock::now();
            act();
            longest = std::max(longest, std::chrono::steady_clock::now() - start);
        };
        // Held in an optional so that closing the store can be timed like a save.
        std::optional<Preferences> store(std::in_place, mFile);
        // The file named in SLOW_DISK_FROM is made only now, after the store has been opened.
        bool isSaved = WriteFile(slow, "");
        for (int save = 1; save <= 5; ++save)
            time([&] { isSaved &= store->SetString("profile", std::to_string(save)); });

        // The store read without its journal holds a save only once that is synced and moved in.
        const std::string alone = "file:" + mFile.string() + "?immutable=1";
        // Opens the file anew each time, so no page remembered from an earlier look is used. If
        // anything fails, no row comes back and the answer is simply "not yet".
        const auto isMovedIn = [&] {
            sqlite3* database = nullptr;
            sqlite3_open_v2(alone.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            sqlite3_stmt* row = nullptr;
            sqlite3_prepare_v2(database, "SELECT value = '5' FROM prefs WHERE key = 'profile'", -1, &row, nullptr);
            const bool isIn = sqlite3_step(row) == SQLITE_ROW && sqlite3_column_int(row, 0) == 1;
            sqlite3_finalize(row);
            sqlite3_close(database);
            return isIn;
        };
        int waits = 0;
        // Looks every 100 ms and gives up after 100 looks, about 10 seconds.
        for (; !isMovedIn() && waits < 100; ++waits) std::this_thread::sleep_for(kSync / 5);

        // The end comes as the sync of the last save has begun.
        time([&] {
            // The save, the request to end and the close are timed as one, so a wait in any of
            // them shows in the longest time.
            isSaved &= store->SetString("profile", "6");
            machine.isEnding = true;
            store.reset();
        });
        // EXPECT_EXIT matches its pattern against stderr, so this line is both a report and part
        // of the check.
        std::fprintf(stderr, "longest wait %lld ms, moved in %s\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()),
                     waits < 100 ? "soon after" : "never");
        // The limit of 250 ms is half of one sync, so waiting for even a single one fails. _Exit
        // leaves at once without running destructors.
        std::_Exit(isSaved && longest < kSync / 2 && waits < 100 ? 0 : 1);
    };
    EXPECT_EXIT(saveSlowly(), testing::ExitedWithCode(0), "moved in soon after");
    // The environment belongs to the whole process, so programs started by later tests would
    // otherwise inherit the slow disk.
    for (const char* name : {"LD_PRELOAD", "SLOW_DISK_FROM", "SLOW_DISK_MS"}) unsetenv(name);
}

TEST_F(PreferencesTest, ASaveThatFindsTheDiskFullFailsAsAWhole) {
    Preferences store(mFile);
    store.SetString("profile", "old");

    // A limit of 1 MiB lets the small value through and stops the one of 6 MiB. The optional
    // allows it to be lifted before the checks.
    std::optional<FullDisk> full(1 << 20);
    const bool saved = store.Transaction([&] {
        store.SetString("profile", "new");
        store.SetString("run", mHuge);
        store.SetInt("after", 1);
    });
    full.reset();

    EXPECT_FALSE(saved);
    // The disk is made full by a file-size limit, which is told as a full disk.
    EXPECT_TRUE(Logged("Cannot write to the store " + mFile.string() + ": a file would pass the file-size limit"));
    EXPECT_EQ(store.WriteTrouble(), std::errc::file_too_large);
    // Neither "run" nor the later "after" may remain, though "after" would have fitted by itself.
    EXPECT_THAT(store.Keys(), testing::ElementsAre("profile"));
    EXPECT_EQ(store.GetString("profile"), "old");
    EXPECT_TRUE(store.SetString("profile", "newer"));
    // A save that succeeds clears the trouble left by the one before it.
    EXPECT_FALSE(store.WriteTrouble());
}

TEST_F(PreferencesTest, AStoreWhoseJournalIndexALimitKeepsSmallIsLoggedAsTheLimit) {
    // The unnamed store closes at the end of the statement, so the value is on the disk before the
    // limit begins.
    Preferences(mFile).SetString("profile", "old");
    // SQLite's journal index grows in pieces of 32 KiB, so a limit of 4096 bytes keeps even the
    // first from being made.
    std::optional<FullDisk> full(4096);
    Preferences store(mFile);
    EXPECT_FALSE(store.SetString("profile", "new"));
    full.reset();
    EXPECT_TRUE(Logged("Cannot write to the store " + mFile.string() + ": a file would pass the file-size limit"));
    // The general message of SQLite must not appear in place of the real reason.
    EXPECT_FALSE(Logged("disk I/O error"));
    EXPECT_EQ(store.GetString("profile"), "old");
}

TEST_F(PreferencesTest, OpenedOnAFullDiskItReadsAndWritesOnceThereIsRoom) {
    Preferences(mFile).SetString("profile", "old");
    std::optional<FullDisk> full(std::in_place);
    Preferences store(mFile);
    const bool saved = store.SetString("profile", "new");
    const std::filesystem::path other = mFolder.path / "other.sqlite3";
    // This store does not exist yet, so the full disk stops its creation, while the one above can
    // still be opened.
    Preferences(other).SetString("profile", "new");
    full.reset();
    EXPECT_TRUE(Logged("Cannot open the store " + other.string() + ": a file would pass the file-size limit"));

    EXPECT_FALSE(saved);
    EXPECT_EQ(store.GetString("profile"), "old");
    // The store opened on the full disk is the same object, so it must recover without being
    // opened again.
    EXPECT_TRUE(store.SetString("profile", "newer"));
}

TEST_F(PreferencesTest, AStoreThatCannotMakeItsJournalIsReadAndNotSetAside) {
    Preferences(mFile).SetString("profile", "old");
    // The journal's name is taken by a link into a folder that does not exist, so the journal can
    // be neither opened nor made.
    std::filesystem::create_symlink("nowhere/at/all", mFile.string() + "-wal");

    Preferences store(mFile);
    EXPECT_EQ(store.GetString("profile"), "old");
    EXPECT_FALSE(store.SetString("profile", "new"));
    // Trouble with the journal says nothing about the store's content, so it must not be treated
    // as damage.
    EXPECT_FALSE(std::filesystem::exists(mFile.string() + ".damaged-1"));
}

TEST_F(PreferencesTest, AJournalLeftByACrashIsReadFromAReadOnlyFolder) {
    OwnFileSystem disk(mFolder.path / "disk");
    if (!disk.IsMounted()) GTEST_SKIP() << "Mounting a file system needs root";
    const std::filesystem::path file = mFolder.path / "disk/prefs.sqlite3";
    const auto saveAndDie = [&] {
        Preferences store(file);
        // The reader keeps the save in the journal; otherwise it might be moved into the store and
        // the test would have nothing to recover.
        const auto reading = ReadInAnotherProgram(file);
        store.Transaction([&] { store.SetString("profile", "progress"), store.SetInt("crystals", 12); });
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    // Confirms the setup: without a filled journal the checks below would prove nothing about
    // reading one.
    ASSERT_GT(std::filesystem::file_size(file.string() + "-wal"), 0);
    // Without its index the journal can be used only after a new one is built, and the read-only
    // folder does not allow that beside the store.
    std::filesystem::remove(file.string() + "-shm");
    ASSERT_TRUE(disk.MakeReadOnly());

    const TemporaryRoot root(mFolder.path / "tmp");
    // With no mask, the permissions checked below have to come from the code that makes the copy,
    // not from the user's settings.
    const mode_t usual = umask(0);
    {
        Preferences store(file);
        EXPECT_EQ(store.GetString("profile"), "progress");
        EXPECT_EQ(store.GetInt("crystals"), 12);
        EXPECT_FALSE(store.SetString("profile", "lost"));
        // The refused save must not show in the copy that is being read either.
        EXPECT_EQ(store.GetString("profile"), "progress");
        // The copy holds the player's account.
        const std::vector<std::string> copies = NamesIn(mFolder.path / "tmp", "threefold-store-");
        ASSERT_EQ(copies.size(), 1);
        EXPECT_EQ(std::filesystem::status(mFolder.path / "tmp" / copies[0]).permissions(),
                  std::filesystem::perms::owner_all);
    }
    umask(usual);
    // The copy has to go together with the store that made it.
    EXPECT_THAT(NamesIn(mFolder.path / "tmp", ""), testing::IsEmpty());
}

TEST_F(PreferencesTest, AJournalThatCannotBeCopiedLeavesTheStoreReadWithoutIt) {
    OwnFileSystem disk(mFolder.path / "disk");
    if (!disk.IsMounted()) GTEST_SKIP() << "Mounting a file system needs root";
    const std::filesystem::path file = mFolder.path / "disk/prefs.sqlite3";
    // Closing the store moves this save into the file itself, so it is what remains readable
    // without the journal.
    Preferences(file).SetString("profile", "older");
    EXPECT_EXIT(
        {
            Preferences store(file);
            const auto reading = ReadInAnotherProgram(file);
            store.SetString("profile", "progress");
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    std::filesystem::remove(file.string() + "-shm");
    ASSERT_TRUE(disk.MakeReadOnly());
    ASSERT_TRUE(WriteFile(mFolder.path / "file", ""));
    // The temporary root would lie beneath an ordinary file, so no folder for a copy can be made
    // there.
    const TemporaryRoot nowhere(mFolder.path / "file/tmp");

    Preferences store(file);
    EXPECT_EQ(store.GetString("profile"), "older");
    EXPECT_FALSE(store.SetString("profile", "lost"));
    EXPECT_TRUE(Logged("read without its latest saves"));
}

TEST_F(PreferencesTest, CopiesThatNoGameHoldsAreRemovedByTheSweep) {
    const std::filesystem::path tmp = mFolder.path / "tmp";
    const TemporaryRoot root(tmp);
    for (const char* folder : {"threefold-store-left", "threefold-store-held", "threefold-other"}) {
        std::filesystem::create_directory(tmp / folder);
        ASSERT_TRUE(WriteFile(tmp / folder / "prefs.sqlite3", "the player's account"));
    }
    // This name has the right beginning but belongs to a file, so the sweep must pass over it.
    ASSERT_TRUE(WriteFile(tmp / "threefold-store-file", ""));
    // The lock lasts until the end of the test and marks the folder as in use during the sweep.
    const FolderLock running(tmp / "threefold-store-held");

    ScratchFolder::RemoveLeftOvers();
    EXPECT_THAT(NamesIn(tmp, ""),
                testing::UnorderedElementsAre("threefold-store-held", "threefold-other", "threefold-store-file"));
    EXPECT_EQ(ReadFile(tmp / "threefold-store-held/prefs.sqlite3"), "the player's account");
}

TEST_F(PreferencesTest, AStoreOrJournalThatIsNoFileIsRefusedWithoutBlocking) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.path / "prefs.sqlite3";
        // For the journal names a real store has to exist first; with no suffix the pipe itself
        // takes the store's place.
        if (*suffix != '\0') Preferences(file).SetString("profile", "old");
        // Opening a pipe can wait for someone at its other end, and nobody comes here. The call
        // also fails if the name is taken, which confirms that the closed store left no such file
        // behind.
        ASSERT_EQ(mkfifo((file.string() + suffix).c_str(), 0600), 0);
        // A store that blocks is stopped by the alarm, and fails the test.
        EXPECT_EXIT(
            {
                alarm(10);
                Log::SetPrintLevel(Log::Level::Error);
                Preferences store(file);
                std::_Exit(store.SetString("profile", "new") || !store.GetString("profile").empty() ? 1 : 0);
            },
            testing::ExitedWithCode(0), "prefs.sqlite3" + std::string(suffix) + " is not a regular file");
        // The pipe is refused but neither removed nor replaced.
        EXPECT_TRUE(std::filesystem::is_fifo(file.string() + suffix));
    }
}

TEST_F(PreferencesTest, AStoreThatIsAFolderOrALinkThatLeadsNowhereIsToldAsItIsAndLeftWhereItIs) {
    using enum Preferences::Refusal;
    const std::filesystem::path folder = mFolder.path / "data";
    const std::filesystem::path file = folder / "prefs.sqlite3";
    // Each case gives a label, a step that puts the obstacle in place, the refusal expected and
    // the words expected in the log.
    const std::tuple<const char*, std::function<void()>, Preferences::Refusal, const char*> cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(file); }, Folder, "is a folder"},
        {"a link to a folder",
         [&] {
             std::filesystem::create_directory(folder / "saves");
             std::filesystem::create_directory_symlink("saves", file);
         },
         Folder, "is a folder"},
        {"a link into a folder that is not there", [&] { std::filesystem::create_symlink("gone/prefs.sqlite3", file); },
         BrokenLink, "is a link to a folder that is not there"},
        {"a link to itself", [&] { std::filesystem::create_symlink("prefs.sqlite3", file); }, LinkLoop,
         "is a link that leads back round to itself"},
        {"two links to each other",
         [&] {
             std::filesystem::create_symlink("other", file);
             std::filesystem::create_symlink("prefs.sqlite3", folder / "other");
         },
         LinkLoop, "is a link that leads back round to itself"},
    };
    for (const auto& [what, make, refusal, said] : cases) {
        SCOPED_TRACE(what);
        // The folder is made anew for each case and removed at its end, so links from one case
        // cannot disturb the next.
        std::filesystem::create_directory(folder);
        make();
        // Noted before the store is opened, to show afterwards that nothing was added, renamed or
        // removed.
        const std::vector<std::string> names = NamesIn(folder, "");
        {
            Preferences store(file);
            EXPECT_EQ(store.RefusedAs(), refusal);
            EXPECT_EQ(store.RefusedFile(), file);
            EXPECT_FALSE(store.SetString("profile", "new"));
            EXPECT_EQ(store.GetString("profile"), "");
        }
        EXPECT_TRUE(Logged(file.string() + " " + said));
        EXPECT_FALSE(Logged("damaged"));
        EXPECT_THAT(NamesIn(folder, ""), testing::UnorderedElementsAreArray(names));
        std::error_code looping;
        // The form with an error code is needed, because a link that loops would make the other
        // form throw.
        EXPECT_FALSE(std::filesystem::is_regular_file(file, looping));
        std::filesystem::remove_all(folder);
        // Otherwise a line logged in one case could satisfy the check of a later one.
        ClearLines();
    }
}

TEST_F(PreferencesTest, AStoreThatIsALinkToAFileNotYetMadeIsMadeThere) {
    std::filesystem::create_directory(mFolder.path / "saves");
    // A relative target counts from the folder that holds the link, so this leads to
    // mFolder/saves.
    std::filesystem::create_symlink("saves/prefs.sqlite3", mFile);
    EXPECT_TRUE(Preferences(mFile).SetString("profile", "kept"));
    // The store must be made at the link's target, without putting a file in the link's place.
    EXPECT_TRUE(std::filesystem::is_symlink(mFile));
    EXPECT_EQ(Preferences(mFolder.path / "saves/prefs.sqlite3").GetString("profile"), "kept");
}

TEST_F(PreferencesTest, AStoreOnAReadOnlyDiskIsLoggedAndToldAsOne) {
    OwnFileSystem disk(mFolder.path / "disk");
    if (!disk.IsMounted()) GTEST_SKIP() << "Mounting a file system needs root";
    const std::filesystem::path stored = mFolder.path / "disk/prefs.sqlite3";
    ASSERT_TRUE(Preferences(stored).SetString("profile", "old"));
    ASSERT_TRUE(disk.MakeReadOnly());
    // An existing store can still be opened for reading, so its message speaks of writing; the
    // other cannot be made at all.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {stored, " for writing: Read-only file system"},
        {mFolder.path / "disk/none.sqlite3", ": Read-only file system"},
    };
    for (const auto& [file, said] : cases) {
        SCOPED_TRACE(file);
        Preferences store(file);
        // The trouble is known from opening, before any save has been tried.
        EXPECT_EQ(store.WriteTrouble(), std::errc::read_only_file_system);
        EXPECT_FALSE(store.SetString("profile", "new"));
        EXPECT_EQ(store.WriteTrouble(), std::errc::read_only_file_system);
        EXPECT_TRUE(Logged("Cannot open the store " + file.string() + said));
        EXPECT_TRUE(Logged("Cannot write to the store " + file.string() + ": Read-only file system"));
    }
    EXPECT_EQ(Preferences(stored).GetString("profile"), "old");
    EXPECT_FALSE(Logged("unable to open database file"));
}

TEST_F(PreferencesTest, AStoreWhoseFolderGoesIsMadeAgainFromTheOpenOneBeforeTheNextSave) {
    const std::filesystem::path folder = mFolder.path / "data";
    const std::filesystem::path file = folder / "prefs.sqlite3";
    for (const bool isMoved : {false, true}) {
        SCOPED_TRACE(isMoved);
        std::filesystem::create_directory(folder);
        {
            Preferences store(file);
            ASSERT_TRUE(store.SetString("profile", "old") && store.SetInt("quality", 2));
            if (isMoved) {
                // The open file lives on under the new name, so saves written through the old
                // connection would succeed but land in the moved folder.
                std::filesystem::rename(folder, mFolder.path / "moved");
            } else {
                // An open file keeps its content after its name is gone, which is what the store
                // can be made again from.
                std::filesystem::remove_all(folder);
            }
            // The two rounds also take different ways of saving, a transaction and a single value.
            EXPECT_TRUE(isMoved ? store.Transaction([&] { store.SetString("run", "new"); })
                                : store.SetString("run", "new"));
            // The answer is handed out once: the next question, after an ordinary save, gets
            // false.
            EXPECT_TRUE(store.TakeMadeAgain());
            EXPECT_TRUE(store.SetString("profile", "newer"));
            EXPECT_FALSE(store.TakeMadeAgain());
        }
        const Preferences store(file);
        EXPECT_EQ(store.GetString("profile"), "newer");
        EXPECT_EQ(store.GetString("run"), "new");
        // This key was not written again after the loss, so finding it shows that the whole
        // content was brought over and not just the new save.
        EXPECT_EQ(store.GetInt("quality"), 2);
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(mFolder.path / "moved");
    }
}

TEST_F(PreferencesTest, AStoreWhoseFolderCannotBeHeldAgainWritesNothingThereAndSaysWhyOnce) {
    const std::pair<std::errc, const char*> cases[] = {
        {std::errc::operation_would_block, "was removed, and another running game holds its folder now"},
        {std::errc::read_only_file_system,
         "was removed, and its folder cannot be made again: Read-only file system; saving has stopped"},
    };
    for (const auto& [trouble, said] : cases) {
        SCOPED_TRACE(said);
        /// A machine on which the data folder, made again by another game, cannot be held.
        HeadlessPlatform machine;
        machine.dataFolderTrouble = std::make_error_code(trouble);
        const std::filesystem::path folder = mFolder.path / "data";
        std::filesystem::create_directory(folder);
        Preferences store(folder / "prefs.sqlite3");
        ASSERT_TRUE(store.SetString("profile", "old"));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        // A second store now stands at the same path; the first must neither write to it nor
        // replace it.
        ASSERT_TRUE(Preferences(folder / "prefs.sqlite3").SetString("profile", "the other game's"));

        Platform::Use(machine);
        EXPECT_FALSE(store.SetString("profile", "lost"));
        EXPECT_FALSE(store.Transaction([&] { store.SetString("run", "lost"); }));
        // The reason is taken by the first call, so the second finds none.
        EXPECT_EQ(store.TakeFolderLost(), std::make_error_code(trouble));
        EXPECT_FALSE(store.TakeFolderLost());
        EXPECT_FALSE(store.TakeMadeAgain());
        // Two saves have been refused by now, but the loss is logged a single time.
        EXPECT_EQ(std::ranges::count_if(LoggedLines(),
                                        [&](const std::string& line) { return line.find("was removed") != line.npos; }),
                  1);
        EXPECT_TRUE(Logged(said));
        // Reading goes on from the store that is still open, not from the file that took its
        // place.
        EXPECT_EQ(store.GetString("profile"), "old");
        const Preferences other(folder / "prefs.sqlite3");
        EXPECT_EQ(other.GetString("profile"), "the other game's");
        EXPECT_FALSE(other.HasKey("run"));
        // The platform in use is a local of this round, so the services are shut down while it
        // still exists.
        Services::Shutdown();
        std::filesystem::remove_all(folder);
        ClearLines();
    }
}

TEST_F(PreferencesTest, ARequestToEndStopsAWriteUnderWayAndBeginsNoOther) {
    /// A machine whose system asks the game to end once a write has reached the disk: its journal has grown.
    struct AskedToEndMidWrite : HeadlessPlatform {
        std::filesystem::path journal;
        bool IsEndRequested() const override {
            std::error_code error;
            const auto size = std::filesystem::file_size(journal, error);
            // The huge value is 6 MiB, so the journal passes this 1 MiB while the save is under
            // way. A journal that cannot be measured counts as no request.
            return !error && size > (1 << 20);
        }
    } machine;
    machine.journal = mFile.string() + "-wal";
    Preferences store(mFile);
    ASSERT_TRUE(store.SetString("profile", "old"));

    Platform::Use(machine);
    EXPECT_FALSE(store.SetString("profile", mHuge));
    EXPECT_FALSE(store.SetString("run", "new"));
    EXPECT_FALSE(store.Transaction([&] { store.DeleteKey("profile"); }));
    // Three writes were refused, but the log mentions it once.
    EXPECT_EQ(std::ranges::count_if(LoggedLines(),
                                    [](const std::string& line) {
                                        return line.find("asked to end; nothing more is written") != std::string::npos;
                                    }),
              1);
    // Not compared with EXPECT_EQ, which would print the whole huge value.
    EXPECT_TRUE(store.GetString("profile") == "old");
    Services::Shutdown();
    // The reopened store shows that no part of the interrupted write reached the disk as a
    // finished save.
    const Preferences reopened(mFile);
    EXPECT_TRUE(reopened.GetString("profile") == "old");
    EXPECT_FALSE(reopened.HasKey("run"));
}

TEST_F(PreferencesTest, ASaveWaitingForAnotherProgramThatHoldsTheStoreStopsWhenTheGameIsAskedToEnd) {
    /// A machine whose system asks the game to end a moment after it is used.
    using namespace std::chrono_literals;
    struct AskedToEndSoon : HeadlessPlatform {
        // The clock starts when the machine is made, before the store is opened and held.
        std::chrono::steady_clock::time_point asked = std::chrono::steady_clock::now() + 200ms;
        bool IsEndRequested() const override { return std::chrono::steady_clock::now() > asked; }
    } machine;
    Preferences store(mFile);
    ASSERT_TRUE(store.SetString("profile", "old"));
    // The hold must last through the save, so the connection is kept until the end of the test.
    const auto other = HoldInAnotherProgram();
    ASSERT_TRUE(other);

    Platform::Use(machine);
    const auto saved = std::chrono::steady_clock::now();
    EXPECT_FALSE(store.SetString("profile", "new"));
    // The request comes no later than 200 ms into the wait, which leaves 300 ms for the save to
    // notice it and give up.
    EXPECT_LT(std::chrono::steady_clock::now() - saved, 500ms);
    EXPECT_TRUE(Logged("asked to end; nothing more is written"));
    Services::Shutdown();
}

TEST_F(PreferencesTest, ASaveThatAnotherProgramHoldsTooLongBackIsToldAsHeld) {
    Preferences store(mFile);
    ASSERT_TRUE(store.SetString("profile", "old"));
    const auto other = HoldInAnotherProgram();
    ASSERT_TRUE(other);

    // Nobody asks the game to end here, so the save waits until the store itself gives up.
    EXPECT_FALSE(store.SetString("profile", "new"));
    EXPECT_EQ(store.WriteTrouble(), std::errc::device_or_resource_busy);
    EXPECT_TRUE(Logged("Cannot write to the store " + mFile.string() + ": another program holds it"));
}

TEST_F(PreferencesTest, AStoreThatCannotBeMadeAgainFailsItsSavesAndIsStillRead) {
    const std::filesystem::path folder = mFolder.path / "data";
    std::filesystem::create_directory(folder);
    Preferences store(folder / "prefs.sqlite3");
    store.SetString("profile", "old");
    std::filesystem::remove_all(folder);
    // An ordinary file takes the folder's name, so the folder cannot be made again until that file
    // is removed.
    ASSERT_TRUE(WriteFile(folder, "in the folder's place"));

    EXPECT_FALSE(store.SetString("profile", "lost"));
    EXPECT_FALSE(store.Transaction([&] { store.SetString("profile", "lost"); }));
    EXPECT_TRUE(Logged("cannot be made again"));
    // The refused saves leave the open store as it was, and it can still be read.
    EXPECT_EQ(store.GetString("profile"), "old");

    std::filesystem::remove(folder);
    // With the obstacle gone, the same store makes its folder and file again as part of this save.
    EXPECT_TRUE(store.SetString("profile", "kept"));
    EXPECT_EQ(Preferences(folder / "prefs.sqlite3").GetString("profile"), "kept");
}

TEST_F(PreferencesTest, OnASmallDiskSavesGoOnWhenTheJournalHasFilledIt) {
    // The disk is a file system of its own, limited to 256 KiB.
    OwnFileSystem disk(mFolder.path / "disk", "size=256k");
    if (!disk.IsMounted()) GTEST_SKIP() << "Mounting a file system needs root";
    Preferences store(mFolder.path / "disk/prefs.sqlite3");
    // Together the saves are many times the disk; each alone is a small part of it.
    for (int save = 0; save < 100; ++save) {
        const std::string profile(4000, static_cast<char>('a' + save % 26));
        ASSERT_TRUE(store.Transaction([&] { store.SetString("profile", profile), store.SetInt("saves", save); }))
            << save;
        ASSERT_TRUE(store.SetString("run", profile)) << save;
    }
    EXPECT_EQ(store.GetInt("saves"), 99);
    EXPECT_FALSE(Logged("Cannot write"));
}

TEST_F(PreferencesTest, APathIsNeverReadAsAUri) {
    const std::filesystem::path before = std::filesystem::current_path();
    // The paths have to be relative, since only one that begins with "file:" could be taken for a
    // URI.
    std::filesystem::current_path(mFolder.path);
    // As URIs these would mean something else: the first a database in memory that leaves no file,
    // the last a path through "..", since %2e stands for a dot.
    for (const char* folder : {"file:mem?mode=memory&x=", "file:dd", "file:%2e%2e"}) {
        std::filesystem::create_directory(folder);
        const std::filesystem::path file = std::filesystem::path(folder) / "prefs.sqlite3";
        EXPECT_TRUE(Preferences(file).SetString("profile", folder));
        EXPECT_EQ(Preferences(file).GetString("profile"), folder);
        EXPECT_TRUE(std::filesystem::is_regular_file(mFolder.path / file)) << folder;
    }
    // The working folder belongs to the whole process, so it is put back before other tests run.
    std::filesystem::current_path(before);
    EXPECT_THAT(ReadFile(mFolder.path / "dd"), testing::Eq(std::nullopt));
}

TEST_F(PreferencesTest, AnExceptionUndoesNestedTransactionsToo) {
    Preferences store(mFile);
    const auto writes = [&] {
        // The inner transaction ends normally, but its write is kept only if the outer one ends
        // normally too.
        store.Transaction([&] { store.SetInt("inner", 1); });
        throw std::runtime_error("no");
    };
    EXPECT_THROW(store.Transaction(writes), std::runtime_error);
    EXPECT_FALSE(store.HasKey("inner"));
    // Shows that the exception did not leave the store stuck inside an open transaction.
    EXPECT_TRUE(store.Transaction([&] { store.SetInt("later", 1); }));
}

TEST_F(PreferencesTest, EachDamagedStoreIsSetAside) {
    for (const std::string number : {"1", "2"}) {
        // Replaces the store from the round before with text that is no database.
        ASSERT_TRUE(WriteFile(mFile, "file " + number + " is no database"));
        Preferences store(mFile);
        EXPECT_TRUE(store.SetInt("fresh", 1));
        // The first name is already taken in the second round, so the number goes up to 2 and the
        // earlier file is kept.
        EXPECT_EQ(store.SetAsideAs(), mFile.string() + ".damaged-" + number);
        EXPECT_EQ(ReadFile(store.SetAsideAs()), "file " + number + " is no database");
    }
    // The store made in the last round is sound, so opening it puts nothing aside.
    EXPECT_EQ(Preferences(mFile).SetAsideAs(), std::filesystem::path());
}

TEST_F(PreferencesTest, AValueOfAnyKindCanBeReadAsBytes) {
    Preferences store(mFile);
    store.SetInt("number", 42);
    store.SetString("text", std::string("a\0b", 3));
    // A number is given as its decimal text.
    EXPECT_EQ(store.GetBytes("number"), "42");
    EXPECT_EQ(store.GetBytes("text"), std::string("a\0b", 3));
    EXPECT_EQ(store.GetBytes("missing"), std::nullopt);
}

TEST_F(PreferencesTest, WithNowhereToWriteEveryWriteFails) {
    // The parent in the path is an ordinary file, so nothing can be made beneath it.
    ASSERT_TRUE(WriteFile(mFolder.path / "file", ""));
    EXPECT_FALSE(WriteFile(mFolder.path / "file/id", "x"));
    Preferences store(mFolder.path / "file/prefs.sqlite3");
    EXPECT_FALSE(store.SetInt("number", 1));
    EXPECT_FALSE(store.Transaction([&] { store.SetInt("number", 1); }));
    EXPECT_EQ(store.GetInt("number", 5), 5);
}

TEST_F(PreferencesTest, ALargeValueIsMeasuredPassedOverAndMovedWithoutBeingLoaded) {
    // Three pieces, each of its own bytes, so that a piece copied to the wrong place shows.
    std::string large(20 << 20, ' ');
    // The letters shift by one every 4099 bytes: there (1 + 4099) % 26 is 18, an 's', where the
    // plain alphabet would give 'r'. Without the shift, a piece moved by a multiple of 26 bytes
    // would look right.
    for (std::size_t at = 0; at < large.size(); ++at) large[at] = static_cast<char>('a' + (at / 4099 + at) % 26);
    {
        Preferences store(mFile);
        ASSERT_TRUE(store.SetString("10:00:00", large) && store.SetString("10:00:01", "small"));
        ASSERT_TRUE(store.SetInt("10:00:02", 7) && store.SetString("other", "text"));
    }
    // Drops the peak left by writing the value, so that only what follows is measured.
    SqlitePeakMemory();
    Preferences store(mFile);
    EXPECT_EQ(store.SizeOf("10:00:00"), large.size());
    // The size of a number is that of its text, and 7 is one character.
    EXPECT_EQ(store.SizeOf("10:00:02"), 1);
    EXPECT_EQ(store.SizeOf("missing"), 0);
    std::vector<std::string> seen;
    // Only one key passes: the large value exceeds the limit of 1024, 10:00:02 is a number and not
    // text, and "other" does not fit the pattern.
    store.ForEachText("10:*", 1024,
                      [&](const std::string& key, const std::string& text) { seen.push_back(key + "=" + text); });
    EXPECT_THAT(seen, testing::ElementsAre("10:00:01=small"));
    EXPECT_TRUE(store.HasKey("10:00:00"));
    EXPECT_TRUE(store.MoveValue("10:00:00", "aside"));
    // The limit is 5 MiB for a value of 20 MiB, so SQLite cannot have held it whole at any time
    // since the reset.
    EXPECT_LT(SqlitePeakMemory(), large.size() / 4);

    // A move does not overwrite a key that is already there, and both values stay as they were.
    EXPECT_FALSE(store.MoveValue("10:00:01", "other"));
    EXPECT_FALSE(store.MoveValue("missing", "elsewhere"));
    Services::Shutdown();
    const Preferences reopened(mFile);
    EXPECT_FALSE(reopened.HasKey("10:00:00"));
    // Not compared with EXPECT_EQ, which would print the whole large value.
    EXPECT_TRUE(reopened.GetBytes("aside") == large);
    EXPECT_EQ(reopened.GetString("10:00:01"), "small");
    EXPECT_EQ(reopened.GetString("other"), "text");
}

TEST_F(PreferencesTest, AScanOfTheValuesStopsWhenTheGameIsAskedToEnd) {
    struct Machine : HeadlessPlatform {
        bool isEndRequested = false;
        bool IsEndRequested() const override { return isEndRequested; }
    } machine;
    Preferences store(mFile);
    for (const char* key : {"a", "b", "c", "d"}) ASSERT_TRUE(store.SetString(key, "text"));
    Platform::Use(machine);
    std::vector<std::string> seen;
    store.ForEachText("*", 100, [&](const std::string& key, const std::string&) {
        seen.push_back(key);
        // The request arrives while "b" is being handed over, so the scan has to stop before "c".
        machine.isEndRequested = key == "b";
    });
    EXPECT_THAT(seen, testing::ElementsAre("a", "b"));
    std::string read;
    // The request still stands, so reading in pieces fails before the first piece is passed on.
    EXPECT_FALSE(store.ReadInPieces("c", [&](std::string_view piece) { read += piece; }));
    EXPECT_EQ(read, "");
    // The machine is a local of this test, so the services are shut down before it goes.
    Services::Shutdown();
}

}  // namespace
}  // namespace dusk
