#include "player/backend/ServerDefine.h"

#include "engine/platform/FolderLock.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

/// A machine that keeps other games out of its data folder, as a desktop does.
class LockingMachine : public HeadlessPlatform {
public:
    explicit LockingMachine(std::filesystem::path folder)
        : mFolder(std::move(folder)), mLock(mFolder, FolderLock::Missing::Made) {
        SetDataFolder(mFolder);
    }
    std::error_code HoldDataFolder() override { return mLock.HoldAgain(mFolder); }

private:
    std::filesystem::path mFolder;
    FolderLock mLock;
};

using IdFileTest = EngineTest;

TEST_F(IdFileTest, AFolderThatAnotherGameMadeAgainKeepsItsIdFiles) {
    const TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.path / "data";
    LockingMachine machine(folder);
    Platform::Use(machine);
    Services::Install<Preferences>(std::make_shared<Preferences>());
    ServerDefine::SaveAccount("mine");
    const std::string device = ServerDefine::GetDeviceID();
    ASSERT_EQ(ReadFile(folder / "uvid.bin"), "mine");

    std::filesystem::remove_all(folder);
    {
        const FolderLock otherGame(folder, FolderLock::Missing::Made);
        ASSERT_TRUE(WriteFile(folder / "uvid.bin", "the other game's") && WriteFile(folder / "dvid.bin", "its device"));
        ServerDefine::SaveAccount("mine again");
        EXPECT_EQ(ServerDefine::GetAccount(), "mine");
        EXPECT_EQ(ServerDefine::GetDeviceID(), device);
        EXPECT_EQ(ReadFile(folder / "uvid.bin"), "the other game's");
        EXPECT_EQ(ReadFile(folder / "dvid.bin"), "its device");
        EXPECT_TRUE(Logged("uvid.bin is left alone: another running game holds the data folder"));
    }

    // Once that game has ended and its folder is gone, this one makes it again and holds it before it writes there.
    std::filesystem::remove_all(folder);
    ServerDefine::SaveAccount("mine at last");
    EXPECT_EQ(ReadFile(folder / "uvid.bin"), "mine at last");
    EXPECT_THAT([&] { FolderLock{folder}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    Services::Shutdown();
}

}  // namespace
}  // namespace dusk
