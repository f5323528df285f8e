#include "engine/platform/FolderLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Files.h"
#include "support/engine/EngineTest.h"
#include "support/engine/OwnFileSystem.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

constexpr uid_t kNobody = 65534;

using FolderLockTest = EngineTest;

TEST_F(FolderLockTest, AFolderThatCannotBeLockedIsRefused) {
    const TemporaryFolder temporary;
    ASSERT_TRUE(WriteFile(temporary.path / "file", ""));
    for (const char* name : {"missing", "file"}) {
        EXPECT_THAT([&] { FolderLock(temporary.path / name); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot lock the data folder")));
    }
}

TEST_F(FolderLockTest, AFolderThatCanBeWrittenButNotReadIsRefused) {
    const TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.path / "data";
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(temporary.path, std::filesystem::perms::all);
    std::filesystem::permissions(folder, static_cast<std::filesystem::perms>(0333));
    // Root may open any folder, so it tries as another user.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(kNobody) != 0) std::_Exit(2);
            try {
                const FolderLock lock(folder);
            } catch (const std::runtime_error& error) {
                std::fputs(error.what(), stderr);
                std::_Exit(0);
            }
            std::_Exit(1);
        },
        testing::ExitedWithCode(0), "cannot lock the data folder .*: Permission denied");
}

TEST_F(FolderLockTest, AFolderMadeAgainIsHeldAgainUnlessAnotherGameHoldsIt) {
    const TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.path / "data";
    std::filesystem::create_directory(folder);
    FolderLock lock(folder);
    EXPECT_EQ(lock.HoldAgain(folder), std::error_code());

    std::filesystem::remove_all(folder);
    EXPECT_EQ(lock.HoldAgain(folder), std::error_code());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_THAT([&] { FolderLock{folder}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));

    std::filesystem::rename(folder, temporary.path / "moved");
    std::filesystem::create_directory(folder);
    {
        const FolderLock otherGame(folder);
        EXPECT_TRUE(FolderLock::IsHeldElsewhere(lock.HoldAgain(folder)));
    }
    EXPECT_EQ(lock.HoldAgain(folder), std::error_code());
    EXPECT_NO_THROW(FolderLock(temporary.path / "moved"));
}

TEST_F(FolderLockTest, AFolderThatCannotBeMadeIsToldByTheErrorOfMakingIt) {
    const TemporaryFolder temporary;
    OwnFileSystem disk(temporary.path / "disk");
    if (!disk.IsMounted()) GTEST_SKIP() << "Mounting a file system needs root";
    // Held outside, since a file system that holds a removed folder open cannot be made read-only.
    std::filesystem::create_directory(temporary.path / "data");
    FolderLock lock(temporary.path / "data");
    const std::filesystem::path folder = temporary.path / "disk/data";
    ASSERT_TRUE(disk.MakeReadOnly());

    EXPECT_EQ(lock.HoldAgain(folder), std::make_error_code(std::errc::read_only_file_system));
    EXPECT_THAT([&] { FolderLock(folder, FolderLock::Missing::Made); },
                testing::ThrowsMessage<std::runtime_error>("cannot make the data folder " + folder.string() +
                                                           ": Read-only file system"));
    // Nor is a file in the place of a folder above it told as another game.
    ASSERT_TRUE(WriteFile(temporary.path / "file", ""));
    EXPECT_EQ(lock.HoldAgain(temporary.path / "file/data"), std::make_error_code(std::errc::not_a_directory));
}

TEST_F(FolderLockTest, TheHeldFoldersFilesAreReachedThroughItAndNeverByItsPath) {
    const TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.path / "data", moved = temporary.path / "moved";
    std::filesystem::create_directory(folder);
    const FolderLock lock(folder);
    const FolderHandle& held = lock.Folder();
    EXPECT_EQ(held.Write("id", "one"), std::error_code());
    EXPECT_EQ(ReadFile(folder / "id"), "one");
    EXPECT_EQ(held.Read("id", 3).bytes, "one");
    const FolderHandle::Contents tooLarge = held.Read("id", 2);
    EXPECT_EQ(tooLarge.error, std::errc::file_too_large);
    EXPECT_EQ(tooLarge.size, 3);
    EXPECT_EQ(tooLarge.bytes, "");
    EXPECT_EQ(held.Read("missing", 3).error, std::errc::no_such_file_or_directory);

    // A pipe in a file's place is not read, nor waited on until a writer comes.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_EXIT(
        {
            alarm(5);
            std::_Exit(held.Read("pipe", 3).error == std::errc::invalid_argument ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");

    std::filesystem::rename(folder, moved);
    std::filesystem::create_directory(folder);
    EXPECT_EQ(held.Write("id", "two"), std::error_code());
    EXPECT_EQ(ReadFile(moved / "id"), "two");
    EXPECT_FALSE(std::filesystem::exists(folder / "id"));

    std::filesystem::remove_all(moved);
    EXPECT_EQ(held.Write("id", "three"), std::errc::no_such_file_or_directory);
    EXPECT_EQ(held.Read("id", 5).error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(std::filesystem::exists(folder / "id"));
    EXPECT_FALSE(std::filesystem::exists(moved));
}

}  // namespace
}  // namespace dusk
