#include "engine/storage/Preferences.h"

#include <csignal>

#include "engine/storage/Files.h"
#include "support/engine/EngineTest.h"
#include "support/engine/FullDisk.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

class PreferencesTest : public EngineTest {
protected:
    /// Larger than the database's page cache, so that an open transaction already writes to the disk.
    const std::string mHuge = std::string(6 << 20, 'x');
    TemporaryFolder mFolder;
    std::filesystem::path mFile = mFolder.path / "prefs.sqlite3";
};

TEST_F(PreferencesTest, ValuesOutliveTheStoreAndKeepTheirKind) {
    const std::string odd("暮'); DROP TABLE prefs;\0!", 26);
    {
        Preferences store(mFile);
        EXPECT_TRUE(store.SetString(odd, odd) && store.SetString("empty", {}) && store.SetInt("number", -7));
        EXPECT_TRUE(store.SetString("gone", "soon") && store.DeleteKey("gone"));
    }
    Preferences store(mFile);
    EXPECT_EQ(store.GetString(odd), odd);
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetInt("number"), -7);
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
            store.SetString("profile", mHuge);
            std::raise(SIGKILL);
        });
    };
    EXPECT_EXIT(saveTwiceAndDie(), testing::KilledBySignal(SIGKILL), "");
    const Preferences store(mFile);
    EXPECT_EQ(store.GetString("profile"), "old");
    EXPECT_EQ(store.GetString("run"), "old");
}

TEST_F(PreferencesTest, ASaveThatFindsTheDiskFullFailsAsAWhole) {
    Preferences store(mFile);
    store.SetString("profile", "old");

    std::optional<FullDisk> full(1 << 20);
    const bool saved = store.Transaction([&] {
        store.SetString("profile", "new");
        store.SetString("run", mHuge);
        store.SetInt("after", 1);
    });
    full.reset();

    EXPECT_FALSE(saved);
    EXPECT_TRUE(Logged("Cannot write"));
    EXPECT_THAT(store.Keys(), testing::ElementsAre("profile"));
    EXPECT_EQ(store.GetString("profile"), "old");
    EXPECT_TRUE(store.SetString("profile", "newer"));
}

TEST_F(PreferencesTest, OpenedOnAFullDiskItReadsAndWritesOnceThereIsRoom) {
    Preferences(mFile).SetString("profile", "old");
    std::optional<FullDisk> full(std::in_place);
    Preferences store(mFile);
    const bool saved = store.SetString("profile", "new");
    full.reset();

    EXPECT_FALSE(saved);
    EXPECT_EQ(store.GetString("profile"), "old");
    EXPECT_TRUE(store.SetString("profile", "newer"));
}

TEST_F(PreferencesTest, AStoreThatCannotMakeItsJournalIsReadAndNotSetAside) {
    Preferences(mFile).SetString("profile", "old");
    std::filesystem::create_symlink("nowhere/at/all", mFile.string() + "-wal");

    Preferences store(mFile);
    EXPECT_EQ(store.GetString("profile"), "old");
    EXPECT_FALSE(store.SetString("profile", "new"));
    EXPECT_FALSE(std::filesystem::exists(mFile.string() + ".damaged-1"));
}

TEST_F(PreferencesTest, AnExceptionUndoesNestedTransactionsToo) {
    Preferences store(mFile);
    const auto writes = [&] {
        store.Transaction([&] { store.SetInt("inner", 1); });
        throw std::runtime_error("no");
    };
    EXPECT_THROW(store.Transaction(writes), std::runtime_error);
    EXPECT_FALSE(store.HasKey("inner"));
    EXPECT_TRUE(store.Transaction([&] { store.SetInt("later", 1); }));
}

TEST_F(PreferencesTest, EachDamagedStoreIsSetAside) {
    for (const char* junk : {"the first file that is no database", "the second file that is no database"}) {
        ASSERT_TRUE(WriteFile(mFile, junk));
        EXPECT_TRUE(Preferences(mFile).SetInt("fresh", 1));
    }
    EXPECT_EQ(ReadFile(mFile.string() + ".damaged-1"), "the first file that is no database");
    EXPECT_EQ(ReadFile(mFile.string() + ".damaged-2"), "the second file that is no database");
}

TEST_F(PreferencesTest, WithNowhereToWriteEveryWriteFails) {
    ASSERT_TRUE(WriteFile(mFolder.path / "file", ""));
    EXPECT_FALSE(WriteFile(mFolder.path / "file/id", "x"));
    Preferences store(mFolder.path / "file/prefs.sqlite3");
    EXPECT_FALSE(store.SetInt("number", 1));
    EXPECT_FALSE(store.Transaction([&] { store.SetInt("number", 1); }));
    EXPECT_EQ(store.GetInt("number", 5), 5);
}

}  // namespace
}  // namespace dusk
