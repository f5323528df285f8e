#include "engine/platform/FolderLock.h"

#include <unistd.h>

#include "engine/storage/Files.h"
#include "support/engine/EngineTest.h"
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
    EXPECT_TRUE(lock.HoldAgain(folder));

    std::filesystem::remove_all(folder);
    EXPECT_TRUE(lock.HoldAgain(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_THAT([&] { FolderLock{folder}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));

    std::filesystem::rename(folder, temporary.path / "moved");
    std::filesystem::create_directory(folder);
    {
        const FolderLock otherGame(folder);
        EXPECT_FALSE(lock.HoldAgain(folder));
    }
    EXPECT_TRUE(lock.HoldAgain(folder));
    EXPECT_NO_THROW(FolderLock(temporary.path / "moved"));
}

}  // namespace
}  // namespace dusk
