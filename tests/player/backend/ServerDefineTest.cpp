#include "player/backend/ServerDefine.h"

#include "engine/platform/FolderLock.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

/// A machine that keeps other games out of its data folder, as a desktop does. Where asked, another game takes the
/// folder in the moment after it is next found held, and puts its own account there.
class LockingMachine : public HeadlessPlatform {
public:
    explicit LockingMachine(std::filesystem::path folder) : mFolder(std::move(folder)) {
        SetDataFolder(mFolder);
        LockDataFolder();
    }
    std::error_code HoldDataFolder() override {
        const std::error_code error = HeadlessPlatform::HoldDataFolder();
        if (std::exchange(isOvertaken, false)) {
            std::filesystem::remove_all(mFolder);
            otherGame.emplace(mFolder, FolderLock::Missing::Made);
            EXPECT_TRUE(WriteFile(mFolder / "uvid.bin", "the other game's"));
        }
        return error;
    }

    bool isOvertaken = false;
    std::optional<FolderLock> otherGame;

private:
    std::filesystem::path mFolder;
};

class IdFileTest : public EngineTest {
protected:
    IdFileTest() {
        Platform::Use(mMachine);
        Services::Install<Preferences>(std::make_shared<Preferences>());
    }

    long LeftAlone() const {
        return std::ranges::count_if(LoggedLines(), [](const std::string& line) {
            return line.find("the id files are left alone: another running game holds the data folder") != line.npos;
        });
    }

    TemporaryFolder mTemporary;
    const std::filesystem::path mFolder = mTemporary.path / "data";
    LockingMachine mMachine{mFolder};
};

TEST_F(IdFileTest, AFolderThatAnotherGameMadeAgainKeepsItsIdFilesAndEachLossIsLoggedOnce) {
    ServerDefine::SaveAccount("mine");
    const std::string device = ServerDefine::GetDeviceID();
    ASSERT_EQ(ReadFile(mFolder / "uvid.bin"), "mine");

    for (int loss = 1; loss <= 2; ++loss) {
        std::filesystem::remove_all(mFolder);
        {
            const FolderLock otherGame(mFolder, FolderLock::Missing::Made);
            ASSERT_TRUE(WriteFile(mFolder / "uvid.bin", "the other game's") &&
                        WriteFile(mFolder / "dvid.bin", "its device"));
            // As a sign-on that is tried again and again does.
            for (int retry = 0; retry < 3; ++retry) {
                ServerDefine::SaveAccount("mine again");
                EXPECT_EQ(ServerDefine::GetAccount(), loss == 1 ? "mine" : "mine at last");
                EXPECT_EQ(ServerDefine::GetDeviceID(), device);
            }
            EXPECT_EQ(ReadFile(mFolder / "uvid.bin"), "the other game's");
            EXPECT_EQ(ReadFile(mFolder / "dvid.bin"), "its device");
            EXPECT_EQ(LeftAlone(), loss);
        }

        // Once that game has ended and its folder is gone, this one makes it again and holds it before it writes
        // there.
        std::filesystem::remove_all(mFolder);
        ServerDefine::SaveAccount("mine at last");
        EXPECT_EQ(ReadFile(mFolder / "uvid.bin"), "mine at last");
        EXPECT_THAT([&] { FolderLock{mFolder}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    }
}

TEST_F(IdFileTest, AFolderTakenRightAfterItWasFoundHeldGetsNoIdFileAndGivesNone) {
    ServerDefine::SaveAccount("mine");
    mMachine.isOvertaken = true;
    EXPECT_EQ(ServerDefine::GetAccount(), "mine");

    mMachine.otherGame.reset();
    mMachine.isOvertaken = true;
    ServerDefine::SaveAccount("mine again");
    EXPECT_EQ(ReadFile(mFolder / "uvid.bin"), "the other game's");
    EXPECT_TRUE(Logged("ServerDefine: cannot write uvid.bin: No such file or directory"));
}

}  // namespace
}  // namespace dusk
