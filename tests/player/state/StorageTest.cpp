/*
 * Stores a player's profile and run in a real SQLite file, harms the record, file, folder or disk,
 * and checks what the next launch makes of it. The profile lies under "GameData", and its
 * PlayerData member names the key of the run. What cannot be read is copied to a key that begins
 * with "Unreadable." before it is replaced. The loss is told through TakeStoreNotices, which
 * empties its list, while a failed save shows a toast once a frame has run. A typical test starts
 * a run, saves, does the harm, calls Restart and compares.
 */
#include "engine/storage/Preferences.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>

#include "engine/platform/FolderLock.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Files.h"
#include "framework/core/UIMsgMgr.h"
#include "player/backend/ServerDefine.h"
#include "player/state/MapPointData.h"
#include "player/state/RecordJson.h"
#include "player/state/TarotManager.h"
#include "support/engine/FullDisk.h"
#include "support/engine/OwnFileSystem.h"
#include "support/engine/TestContent.h"
#include "support/models/PlayerTest.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// The most memory that SQLite has held since the last call, in bytes.
sqlite3_int64 SqlitePeakMemory() {
    sqlite3_int64 now = 0, peak = 0;
    // The last argument sets the peak back to what is in use now, so one call before an action and
    // one after it measure that action alone.
    sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &now, &peak, 1);
    return peak;
}

/// A text far larger than any record, and than SQLite's page cache, so that reading it would show.
std::string HugeText() { return "\"" + std::string(8 << 20, 'x') + "\""; }

/// A machine whose system asks the game to end from its `endAt`th question on, as a SIGTERM may come at any time.
struct EndingMachine : HeadlessPlatform {
    // Mutable because the question is asked through a const method.
    mutable int questions = 0;
    int endAt = 0;
    // With endAt at 0 the && stops before the count, so the machine neither ends the game nor
    // counts. INT_MAX counts the questions without an end being reached.
    bool IsEndRequested() const override { return endAt > 0 && ++questions >= endAt; }
};

// Gives the tests a small map, notice texts they can recognise and ways to look into the store.
// The helpers are static and go through the current services, so they also work after a restart.
class StorageTest : public PlayerTest {
protected:
    // The tables must be there before a test starts a run or loads a profile.
    StorageTest() { SetTables(); }

    /// A road 1-2-3 whose point 2 is a dungeon with the one inner slot 21, and the texts of the store's notices.
    static void SetTables() {
        SetTable("MapRelationMain1Table", R"([{"PointID": 1, "MainID": 1, "BelongPointID": 1, "RearID1": 2},
            {"PointID": 2, "MainID": 2, "BelongPointID": 2, "RearID1": 3, "IsDungeon": 1},
            {"PointID": 3, "MainID": 3, "BelongPointID": 3}])");
        // The inner road goes from 1 over 21 to 2. Point 21 is thus no place on the world map,
        // which the tests of misplaced runs rely on.
        SetTable("DuplicateRelationTable", R"([{"EndPointCount": 1, "LinkID": 1, "PointID": 1, "RearID1": 21},
            {"EndPointCount": 1, "LinkID": 1, "PointID": 21, "RearID1": 2}])");
        // The English texts begin differently, so the start of a notice is enough to tell which
        // one was chosen. The store_cause texts are the words put into "Not saved: {0}" and into
        // the second place of "Lost: {0}; {1}".
        SetTable("LanguageTable", R"([{"language_Index": "store_set_aside", "language_des_Chinese": "",
            "language_des_English": "Kept as {0}"},
            {"language_Index": "store_profile_kept", "language_des_Chinese": "",
            "language_des_English": "Profile in {0} as {1}"},
            {"language_Index": "store_run_kept", "language_des_Chinese": "",
            "language_des_English": "Run in {0} as {1}"},
            {"language_Index": "store_made_again", "language_des_Chinese": "",
            "language_des_English": "Made again: {0}"},
            {"language_Index": "store_profile_replaced", "language_des_Chinese": "",
            "language_des_English": "New profile; old in {0} as {1}"},
            {"language_Index": "store_run_unowned", "language_des_Chinese": "",
            "language_des_English": "Its run in {0} as {1}"},
            {"language_Index": "store_held_elsewhere", "language_des_Chinese": "",
            "language_des_English": "Held by another: {0}"},
            {"language_Index": "store_folder_lost", "language_des_Chinese": "",
            "language_des_English": "Lost: {0}; {1}"},
            {"language_Index": "store_cause_read_only", "language_des_Chinese": "", "language_des_English": "read-only"},
            {"language_Index": "store_cause_denied", "language_des_Chinese": "", "language_des_English": "denied"},
            {"language_Index": "store_cause_missing", "language_des_Chinese": "", "language_des_English": "gone"},
            {"language_Index": "store_cause_held", "language_des_Chinese": "", "language_des_English": "held"},
            {"language_Index": "store_cause_file_in_the_way", "language_des_Chinese": "",
            "language_des_English": "a file in the way"},
            {"language_Index": "store_cause_disk_failed", "language_des_Chinese": "", "language_des_English": "failed"},
            {"language_Index": "store_cause_size_limit", "language_des_Chinese": "", "language_des_English": "limit"},
            {"language_Index": "store_cause_other", "language_des_Chinese": "", "language_des_English": "unknown"},
            {"language_Index": "save_failed_because", "language_des_Chinese": "",
            "language_des_English": "Not saved: {0}"},
            {"language_Index": "store_refused", "language_des_Chinese": "", "language_des_English": "Refused: {0}"},
            {"language_Index": "store_refused_folder", "language_des_Chinese": "",
            "language_des_English": "Folder: {0}"},
            {"language_Index": "store_refused_broken_link", "language_des_Chinese": "",
            "language_des_English": "Link to nowhere: {0}"},
            {"language_Index": "store_refused_link_loop", "language_des_Chinese": "",
            "language_des_English": "Link loop: {0}"},
            {"language_Index": "store_cause_refused", "language_des_Chinese": "", "language_des_English": "no file"},
            {"language_Index": "store_cause_refused_folder", "language_des_Chinese": "",
            "language_des_English": "a folder"},
            {"language_Index": "store_cause_refused_broken_link", "language_des_Chinese": "",
            "language_des_English": "a link to nowhere"},
            {"language_Index": "store_cause_refused_link_loop", "language_des_Chinese": "",
            "language_des_English": "a link loop"}])");
    }
    // Hides the inherited Restart in order to hand SetTables on, so that the next launch has the
    // same map and texts as the last.
    void Restart() { PlayerTest::Restart(SetTables); }
    /// The stored run with one member replaced.
    static std::string StoredRunWith(std::string_view member, std::string_view value) {
        // Needs a run that is already stored. The value is itself JSON text, so a string must
        // bring its own quotes. The result is returned and not stored.
        RecordJson::Json run = RecordJson::Parse(Store().GetString(RunKey()));
        run[std::string(member)] = RecordJson::Parse(value);
        return RecordJson::Dump(run);
    }

    // Looked up at each call, because tests shut the services down and start them again.
    static Preferences& Store() { return Service<Preferences>(); }
    /// Collects the toasts shown from now on.
    static void CollectToasts(std::vector<std::string>& toasts) {
        // The listener belongs to the current player and writes into the caller's vector, which
        // must outlive it. A test that restarts has to attach again.
        UIMsgMgr::Instance().AttachListener(MsgDef::SHOW_TIPS, {&Player(), [&](int, const Any& text, const Any&) {
                                                                    toasts.push_back(*text.As<std::string>());
                                                                }});
    }
    // Asks the profile in memory, and may be called only while that profile names a run.
    static std::string RunKey() { return Player().GameData().PlayerData.value(); }
    static bool IsKeptAside(const std::string& text) {
        // The key goes on with the record's own key and eight digits of its MD5. Any such key will
        // do here, but the text must match as a whole.
        return std::ranges::any_of(Store().Keys(), [&](const std::string& key) {
            return key.starts_with("Unreadable.") && Store().GetString(key) == text;
        });
    }
};

// Compares the whole text, so the order of the members, null against "" and the ".0" of the times
// all count. The UUID differs and is taken from the player. The creation time is noon UTC by the
// test clock, the same time that gives a run the key "12:00:00".
TEST_F(StorageTest, AFirstLaunchStoresAProfileInItsExactForm) {
    Player().LoadGameData();
    EXPECT_EQ(Store().GetString("GameData"),
              R"({"UserID":0,"UUID":")" + Player().GameData().UUID +
                  R"(","GameTimes":0,"Name":null,"Language":null,"WhetherSound":true,"LastStory":1,"StorySchedule":0,)"
                  R"("PlayerAttrID":0,"NewSoulAwardNum":2,"PlayerData":null,"BabelTowerLayer":1,)"
                  R"("CanChallengeBabelTower":false,"TarotPileDataJson":"","BestProgress":0,"AdTotalTimes":0,)"
                  R"("TarotDrawTimes":1,"Crystal":0,"Hourglass":0,"TarotArtifactList":[],"TarotRewardLv":0,)"
                  R"("OccupationID":1000001,"IsShowSelectOccupation":true,"mListGuide":[],"AdFreeTime":0.0,)"
                  R"("accumeADID":0,"IsHomePageGift":1,"CreateAccountTime":1748779200.0,"IsIntoHomePageGift":0})");
}

TEST_F(StorageTest, ASaveThatTheDiskRefusesIsAnnouncedWithItsCauseAndWrittenWithTheNext) {
    StartRun();
    std::vector<std::string> toasts;
    CollectToasts(toasts);
    {
        // The disk refuses writes until the end of this block, so the crystals and the gold are
        // changed and saved in vain.
        const FullDisk full;
        Player().AddCrystal(7);
        Player().SetGold(123);
        Player().SaveGameData();
    }
    // The toast appears with a frame, not within the save itself.
    Service<FrameLoop>().Step(0.1f);
    EXPECT_THAT(toasts, ElementsAre("Not saved: limit"));

    // Loading after the refused save must bring back the held values and not the older ones on
    // disk, or the next save would write the loss down.
    Player().LoadGameData();
    Player().LoadPlayerData();
    Player().SaveGameData();
    Restart();
    EXPECT_EQ(Player().GameData().Crystal, 7);
    EXPECT_EQ(Player().PlayerData().Gold, 123);
}

TEST_F(StorageTest, AStoreWhoseFolderIsRemovedWhilePlayingIsMadeAgainAndTheHomeScreenSaysSoOnce) {
    StartRun();
    // Takes what the start has to tell, so that the list below holds the news of the removed
    // folder alone.
    Player().TakeStoreNotices();
    // Removes the folder under the open store. The next save has to notice this, make the file
    // again and write there.
    std::filesystem::remove_all(Store().File().parent_path());
    Player().AddCrystal(7);
    Player().SaveGameData();
    EXPECT_THAT(Player().TakeStoreNotices(), testing::ElementsAre("Made again: " + Store().File().string()));
    // The store was made again by the save before, so this one has nothing new to tell.
    Player().SetGold(123);
    Player().SaveGameData();
    EXPECT_THAT(Player().TakeStoreNotices(), testing::IsEmpty());

    // The old file is gone, so both values can come only from the new one, which must hold the run
    // as well as the profile.
    Restart();
    EXPECT_EQ(Player().GameData().Crystal, 7);
    EXPECT_EQ(Player().PlayerData().Gold, 123);
}

// Goes through the reasons why a removed folder cannot be taken back. The home screen names a
// reason once, each refused save names it again in its toast, and no file is made.
TEST_F(StorageTest, AFolderThatCannotBeHeldAgainIsLeftAloneAndTheHomeScreenAndEachToastSayWhy) {
    const auto told = [](const char* cause) { return "Lost: " + Store().File().string() + "; " + cause; };
    // The error met, the notice on the home screen and the word in the toast. A folder held by
    // another game has a notice of its own; the other errors share "Lost".
    const std::tuple<std::errc, std::string, std::string> cases[] = {
        {std::errc::operation_would_block, "Held by another: " + Store().File().string(), "held"},
        {std::errc::read_only_file_system, told("read-only"), "read-only"},
        {std::errc::permission_denied, told("denied"), "denied"},
        {std::errc::no_such_file_or_directory, told("gone"), "gone"},
        {std::errc::not_a_directory, told("a file in the way"), "a file in the way"},
        {std::errc::io_error, told("failed"), "failed"},
        // The system's words are in the log only, and in English.
        {std::errc::state_not_recoverable, told("unknown"), "unknown"},
    };
    std::vector<std::string> toasts;
    for (const auto& [trouble, notice, cause] : cases) {
        SCOPED_TRACE(notice);
        toasts.clear();
        // The trouble of the last case must be gone before the restart, since the new launch has
        // to hold the folder and store a run first.
        mPlatform.dataFolderTrouble.clear();
        Restart();
        StartRun();
        Player().TakeStoreNotices();
        // The folder goes first and the trouble comes after it, so it is the attempt to hold the
        // folder again that fails.
        std::filesystem::remove_all(Store().File().parent_path());
        mPlatform.dataFolderTrouble = std::make_error_code(trouble);
        CollectToasts(toasts);
        // Two refused saves, with a frame after each to show its toast, lead to two toasts but to
        // one notice.
        for (const int crystal : {7, 8}) {
            Player().AddCrystal(crystal);
            Player().SaveGameData();
            Service<FrameLoop>().Step(0.1f);
        }
        EXPECT_THAT(Player().TakeStoreNotices(), testing::ElementsAre(notice));
        EXPECT_THAT(toasts, testing::Each("Not saved: " + cause));
        EXPECT_EQ(toasts.size(), 2);
        EXPECT_FALSE(std::filesystem::exists(Store().File()));
        // The system's own message is expected in the log except where another game holds the
        // folder.
        if (!FolderLock::IsHeldElsewhere(mPlatform.dataFolderTrouble))
            EXPECT_TRUE(Logged(mPlatform.dataFolderTrouble.message()));
    }
}

// Fills a run with unusual values, checks the stored text piece by piece, and then writes it again
// from what was read.
TEST_F(StorageTest, RecordsComeBackIdentical) {
    StartRun();
    // An empty name has to stay "" and must not turn into null, which is how an unset Language is
    // stored.
    Player().SetName("");
    Player().AddArtifact(2);
    Player().AddItem(5, 2);
    Player().AddProperty(201, 3);
    Player().tarotManager().AddIntoTarotCard(2, 102, true);
    const auto point = std::make_shared<MapPointData>(21, 7, EventEnum::Box, MapPointType::InnerDuplicate, 4);
    point->DuplicateEventInfo = {.ID = 1, .EventIcon = "宝箱"};
    point->AddEventSelectTipOptioin(1);
    point->AddEventSelectTipOptioin(11);
    // Point 21 is in the dungeon only. Without this flag the run would stand off its map and be
    // refused when read.
    point->IsDuplicatePoint = true;
    Player().SetUsingPointData(point);
    Player().SaveGameData();

    const std::string profile = Store().GetString("GameData");
    const std::string run = Store().GetString(RunKey());
    EXPECT_EQ(RunKey(), "12:00:00");
    EXPECT_THAT(profile, HasSubstr(R"("Name":"","Language":null)"));
    EXPECT_THAT(run, StartsWith(R"({"OccuIndex":1,"Name":null,)"));
    EXPECT_THAT(run, HasSubstr(R"("draw_card":0,"DuplicateRandomIndex":-1,)"));
    EXPECT_THAT(run,
                HasSubstr(R"("EventTypeID":0},"PointID":21,"MainID":0,"EventID":7,"BelongID":4,"CurEventType":2,)"));
    EXPECT_THAT(run, EndsWith(R"("EventSelectTipOptions":null})"));

    Restart();
    // The store is emptied, so the save has to write everything from memory. Equal texts then show
    // that reading lost nothing.
    Store().DeleteAll();
    Player().SaveGameData();
    EXPECT_EQ(Store().GetString("GameData"), profile);
    EXPECT_EQ(Store().GetString(RunKey()), run);
    EXPECT_EQ(Player().HP.Value(), 100);
    // Of the options 1 and 11 given above, 11 alone is there after the restart.
    EXPECT_THAT(Player().UsingPointData()->eventSelectTipOptions, ElementsAre(11));
    // The kind does not come back: the point was made as InnerDuplicate and is read as Normal.
    EXPECT_EQ(Player().UsingPointData()->GetPointType(), MapPointType::Normal);
}

// The texts are a cut-off object, a list in place of an object, bytes that are not UTF-8, and
// 100,000 open brackets, far beyond the depth that is read.
TEST_F(StorageTest, AnUnreadableProfileIsKeptAsideAndANewOneMade) {
    for (const std::string& text :
         {std::string(R"({"Crystal":12)"), std::string("[]"), std::string("\xff\xfe"), std::string(100'000, '[')}) {
        Store().SetString("GameData", text);
        Restart();
        // 2 is the value of a newly made profile, so the player begins afresh.
        EXPECT_EQ(Player().NewSoulAwardNum(), 2);
        EXPECT_TRUE(IsKeptAside(text));
    }
}

TEST_F(StorageTest, AMistypedProfileKeepsWhatIsReadable) {
    // Each member fails in its own way: a word for a number, a number too large for its type, a
    // path as the language, the profile's own key as the run's, an object in a list of numbers, a
    // cut-off text inside the text, and an unknown name.
    const std::string text =
        R"({"Crystal":"many","Hourglass":7,"GameTimes":1e40,"Language":"../x","PlayerData":"GameData",
        "mListGuide":[1,{},2],"TarotPileDataJson":"{\"keys\":[1,1","Stranger":1})";
    Store().SetString("GameData", text);
    Restart();

    const GameFormatData& profile = Player().GameData();
    // The good member survives beside the bad ones, and those that are wrong or absent get their
    // default. In the list the object is dropped while 1 and 2 stay.
    EXPECT_EQ(profile.Hourglass, 7);
    EXPECT_EQ(profile.Crystal, 0);
    EXPECT_EQ(profile.TarotDrawTimes, 1);
    EXPECT_THAT(profile.mListGuide, ElementsAre(1, 2));
    EXPECT_GT(profile.CreateAccountTime, 0);
    EXPECT_EQ(Player().LocaLanguage(), "English");
    // "GameData" is the key of the profile and so is not accepted as a run.
    EXPECT_FALSE(Player().HasRun());
    EXPECT_TRUE(IsKeptAside(text));
    // The collection is a text within the profile. It is kept aside by itself, without the escapes
    // it had there.
    EXPECT_TRUE(IsKeptAside(R"({"keys":[1,1)"));
}

// Unlike a profile, a run is not mended member by member: one list of the wrong type is enough to
// refuse the whole. An empty object and null are refused as well.
TEST_F(StorageTest, ABadRunLeavesTheProfileWhole) {
    StartRun();
    Player().AddCrystal(9);
    Player().SaveGameData();
    for (const std::string text : {R"({"GameLevel":1,"Gold")", R"({"GameLevel":1,"CardPileList":"x"})", "{}", "null"}) {
        // The profile goes on naming the run's key after the refusal, so each text can be stored
        // where the last one was.
        Store().SetString(RunKey(), text);
        Restart();
        EXPECT_FALSE(Player().LoadPlayerData()) << text;
        EXPECT_EQ(Player().GameData().Crystal, 9);
        EXPECT_TRUE(IsKeptAside(text));
    }
}

TEST_F(StorageTest, ARunThatStandsOffItsMapIsKeptAsideWhole) {
    StartRun();
    Player().AddCrystal(9);
    Player().SaveGameData();
    // Ids that no map has, and ids that belong to the other map. Point 21 without IsDuplicatePoint
    // is looked for on the world map, 99 with it in the dungeon, and a dungeon's start point has
    // to be a world point and not an inner one.
    const std::pair<const char*, const char*> places[] = {
        {"MapPointID", "999999"},
        {"UsingPointID", "999999"},
        {"TranslateID", "-4"},
        {"CurPointData", R"({"PointID": 999999})"},
        {"UsingPointData", R"({"PointID": 21})"},
        {"UsingPointData", R"({"PointID": 99, "IsDuplicatePoint": true})"},
        {"DuplicateStartPoint", R"({"PointID": 21, "IsDuplicatePoint": true})"},
    };
    for (const auto& [member, value] : places) {
        // The run of the last pass was put aside, so each pass needs a new one to alter.
        StartRun();
        const std::string text = StoredRunWith(member, value);
        Store().SetString(RunKey(), text);
        Restart();
        EXPECT_FALSE(Player().HasRun()) << member << " " << value;
        EXPECT_TRUE(IsKeptAside(text));
        EXPECT_EQ(Player().GameData().Crystal, 9);
    }
    EXPECT_TRUE(Logged("which its chapter's map does not have"));
}

// The counterpart to the misplaced runs: the same point 21 is accepted when the run has a start
// point in the world and the inner point carries its flag.
TEST_F(StorageTest, ARunInADungeonIsReadBack) {
    StartRun();
    Player().SetMapPointID(1);
    Player().SetDuplicateStartPoint(
        std::make_shared<MapPointData>(2, 2, 0, EventEnum::Box, MapPointType::Duplicate, 2));
    auto inner = std::make_shared<MapPointData>(21, 401, EventEnum::Box, MapPointType::InnerDuplicate, 2);
    inner->IsDuplicatePoint = true;
    Player().SetUsingPointData(inner);
    // The id agrees with the point data set above, and 21 is valid here because the run is inside
    // a dungeon.
    Player().SetUsingPointID(21);
    Player().SaveGameData();
    Restart();
    ASSERT_TRUE(Player().HasRun());
    EXPECT_EQ(Player().UsingPointID(), 21);
    EXPECT_EQ(Player().DuplicateStartPoint()->PointID, 2);
}

TEST_F(StorageTest, WhatCouldNotBeReadIsToldOnceWithWhereItIsKept) {
    // A profile cut off in the middle, which cannot be parsed.
    Store().SetString("GameData", "{\"Crystal\": 12");
    Restart();
    const std::vector<std::string> told = Player().TakeStoreNotices();
    ASSERT_EQ(told.size(), 1);
    EXPECT_THAT(told[0], StartsWith("New profile; old in " + Store().File().string() + " as Unreadable.GameData."));
    EXPECT_TRUE(IsKeptAside("{\"Crystal\": 12"));
    // The first call took the notice away. After the restart the new profile is whole, so there is
    // nothing to tell again.
    EXPECT_THAT(Player().TakeStoreNotices(), testing::IsEmpty());
    Restart();
    EXPECT_THAT(Player().TakeStoreNotices(), testing::IsEmpty());

    StartRun();
    // Now the run is damaged while the profile stays good, so the notice speaks of the run alone.
    Store().SetString(RunKey(), "{\"GameLevel\": 1, \"Gold\"");
    Restart();
    EXPECT_THAT(Player().TakeStoreNotices(), ElementsAre(StartsWith("Run in ")));
    Restart();
    EXPECT_THAT(Player().TakeStoreNotices(), testing::IsEmpty());

    // The path is asked for while there still is a store to ask.
    const std::filesystem::path file = Store().File();
    // Closes the database before its file is overwritten.
    Services::Shutdown();
    ASSERT_TRUE(WriteFile(file, "no database at all"));
    Restart();
    // A file that is no database is renamed as a whole, with its bytes unchanged, instead of being
    // kept under a key.
    EXPECT_THAT(Player().TakeStoreNotices(), ElementsAre("Kept as " + file.string() + ".damaged-1"));
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "no database at all");
}

// Puts something that is no regular file where the store or its journal belongs. The launch must
// say what it found, save nothing and leave the thing in place.
TEST_F(StorageTest, AStoreOrJournalThatIsNoFileIsToldAsWhatItIsOnceAndInEachToast) {
    using Path = const std::filesystem::path&;
    // The suffix chooses between the store and its "-wal" journal. Both links are relative: one
    // leads into a folder that does not exist, the other to its own name.
    const std::tuple<const char*, std::function<void(Path)>, std::string, const char*> cases[] = {
        {"-wal", [](Path at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, "Refused: ", "no file"},
        {"", [](Path at) { std::filesystem::create_directory(at); }, "Folder: ", "a folder"},
        {"", [](Path at) { std::filesystem::create_symlink("gone/prefs.sqlite3", at); },
         "Link to nowhere: ", "a link to nowhere"},
        {"", [](Path at) { std::filesystem::create_symlink("prefs.sqlite3", at); }, "Link loop: ", "a link loop"},
    };
    for (const auto& [suffix, make, notice, cause] : cases) {
        SCOPED_TRACE(notice);
        // The case before ended with the services shut down, so each begins with a launch that
        // makes a good store.
        Restart();
        StartRun();
        const std::filesystem::path at = Store().File().string() + suffix;
        // Closes the store before its file is exchanged. The remove after it makes room and may
        // find nothing, as when the journal went with the closing.
        Services::Shutdown();
        std::filesystem::remove(at);
        make(at);
        Restart();
        EXPECT_THAT(Player().TakeStoreNotices(), ElementsAre(notice + at.string()));
        std::vector<std::string> toasts;
        CollectToasts(toasts);
        // Loading again must not bring the notice back, whereas the failed save still shows its
        // toast.
        Player().LoadGameData();
        Player().SaveGameData();
        Service<FrameLoop>().Step(0.1f);
        EXPECT_THAT(Player().TakeStoreNotices(), testing::IsEmpty());
        EXPECT_THAT(toasts, testing::AllOf(testing::Not(testing::IsEmpty()),
                                           testing::Each(std::string("Not saved: ") + cause)));
        EXPECT_THAT(Store().Keys(), testing::IsEmpty());
        Services::Shutdown();
        // The thing is still there, so the game neither deleted nor replaced it. For the folder,
        // success also means that nothing was written into it, since remove takes no folder with
        // content.
        EXPECT_TRUE(std::filesystem::remove(at));
    }
}

TEST_F(StorageTest, ASaveOnAReadOnlyDiskSaysSo) {
    const TemporaryFolder folder;
    // A file system of its own can be made read-only without touching the rest of the machine.
    OwnFileSystem disk(folder.path);
    if (!disk.IsMounted()) GTEST_SKIP() << "Mounting a file system needs root";
    mPlatform.SetDataFolder(folder.path);
    Restart();
    StartRun();
    // The store must be closed first: a file system with files open for writing cannot be made
    // read-only.
    Services::Shutdown();
    ASSERT_TRUE(disk.MakeReadOnly());
    Restart();
    std::vector<std::string> toasts;
    CollectToasts(toasts);
    Player().AddCrystal(7);
    Player().SaveGameData();
    Service<FrameLoop>().Step(0.1f);
    EXPECT_THAT(toasts, ElementsAre("Not saved: read-only"));
    // Closes the store before the file system beneath it goes out of scope.
    Services::Shutdown();
}

// Ends the game at question after question while it copies a bad profile. The log may claim that
// the copy is kept exactly when it is in the store.
TEST_F(StorageTest, ACopyIsToldKeptOnlyOnceItIsStored) {
    EndingMachine machine;
    Platform::Use(machine);
    const std::string damaged = "{\"Crystal\": 12";
    const auto damage = [&] {
        // Turns the end off, so that the preparation itself is not cut short.
        machine.endAt = 0;
        // Written, what the last end held back is no longer read in place of the store.
        Player().SaveGameData();
        for (const std::string& key : Store().Keys())
            if (key.starts_with("Unreadable.")) Store().DeleteKey(key);
        ASSERT_TRUE(Store().SetString("GameData", damaged));
        // Drops the earlier log lines, or a claim from the last round would count for this one.
        ClearLines();
    };
    int stopped = 0;
    for (int endAt = 1; endAt <= 20; ++endAt) {
        damage();
        // The count starts again for every round, so endAt means the same question of the load
        // each time.
        machine.questions = 0;
        machine.endAt = endAt;
        Player().LoadGameData();
        // Holds in both directions: no claim without a copy, and no copy without the claim.
        EXPECT_EQ(Logged("it is kept as"), IsKeptAside(damaged)) << endAt;
        stopped += IsKeptAside(damaged) ? 0 : 1;
    }
    // Stopped before the copy began and while it was written, until the end came late enough to let it be stored.
    EXPECT_GE(stopped, 2);
    // Together with the check above this shows that the rounds reached both outcomes. Otherwise
    // the comparison could pass without testing one of them.
    EXPECT_LT(stopped, 20);

    // Here the write fails instead of the game ending, and the log has to say so rather than name
    // a copy.
    damage();
    {
        const FullDisk full;
        Player().LoadGameData();
    }
    EXPECT_TRUE(Logged("it could not be kept aside"));
    EXPECT_FALSE(Logged("it is kept as"));
    // The services must be gone before the machine, a local variable that the platform still
    // points to.
    Services::Shutdown();
}

// A copy that is already there must not keep the next launch from telling of it.
TEST_F(StorageTest, AProfileKeptByAGameThatEndedBeforeReplacingItIsToldAtTheNextLaunch) {
    // As a game leaves the store that is asked to end once the copy is stored: the copy, and the profile still there.
    const std::string damaged = "[[[";
    Store().SetString("GameData", damaged);
    // Builds the key as the store does: the record's key, then the first eight hex digits of the
    // text's MD5.
    Store().SetString("Unreadable.GameData." + Md5Hex(damaged).substr(0, 8), damaged);
    Restart();
    EXPECT_THAT(Player().TakeStoreNotices(), ElementsAre(StartsWith("New profile; old in ")));
    // The launch finishes what the ended game left undone, which is why the one after it has
    // nothing to tell.
    EXPECT_NE(Store().GetString("GameData"), damaged);
    Restart();
    EXPECT_THAT(Player().TakeStoreNotices(), testing::IsEmpty());
}

// Three losses in one launch give three notices, in the order profile, run, collection.
TEST_F(StorageTest, EachRecordThatCouldNotBeReadIsTold) {
    StartRun();
    Player().SaveGameData();
    // A profile that can be read but for one member, whose collection and run cannot be read at all.
    RecordJson::Json profile = RecordJson::Parse(Store().GetString("GameData"));
    profile["Crystal"] = "many";
    profile["TarotPileDataJson"] = "{\"keys\": [1";
    Store().SetString("GameData", RecordJson::Dump(profile));
    // The key comes from the profile in memory, which still names the run.
    Store().SetString(RunKey(), "{\"GameLevel\": 1, \"Gold\"");
    Restart();
    EXPECT_THAT(Player().TakeStoreNotices(), ElementsAre(HasSubstr("Unreadable.GameData."), StartsWith("Run in "),
                                                         HasSubstr("Unreadable.TarotPileDataJson.")));
}

// Covers values that are not readable text at all: empty text, null, an integer, a real number and
// blobs. They must not be taken for a first launch, which would drop the old run without a word.
TEST_F(StorageTest, AProfileStoredEmptyOrOfAnotherKindIsKeptWithItsRunBeforeItIsReplaced) {
    for (const char* value : {"''", "NULL", "42", "2.5", "X'7B00FF'", "X''"}) {
        SCOPED_TRACE(value);
        Store().DeleteAll();
        StartRun();
        const std::string run = Store().GetString(RunKey());
        sqlite3* database = nullptr;
        // A connection of its own, because the store's SetString could not write these types.
        ASSERT_EQ(sqlite3_open(Store().File().c_str(), &database), SQLITE_OK);
        const std::string sql = fmt::format("UPDATE prefs SET value = {} WHERE key = 'GameData'", value);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // Closed before the restart, so that no second connection is left on the file.
        sqlite3_close(database);
        // Read before the restart replaces the value. Where there are no bytes to get, the copy is
        // expected to be empty.
        const std::string bytes = Store().GetBytes("GameData").value_or("");

        Restart();
        EXPECT_TRUE(IsKeptAside(bytes));
        // With the profile replaced nothing names the run any longer, so it is put aside too and
        // told in a second notice.
        EXPECT_TRUE(IsKeptAside(run));
        EXPECT_THAT(Player().TakeStoreNotices(),
                    ElementsAre(StartsWith("New profile; old in "), StartsWith("Its run in ")));
        EXPECT_FALSE(Player().HasStoredRun());
    }
    EXPECT_TRUE(Logged("the stored \"GameData\" is stored as null, not as text; it is kept as"));
    EXPECT_TRUE(Logged("the stored \"GameData\" is stored as empty text; it is kept as"));
}

// When the profile is lost, its run has to be found among the stored values. The whole run that
// began last is chosen, and a broken one does not count even if it began later.
TEST_F(StorageTest, TheRunOfAProfileCutInHalfIsKeptAsideAndToldWithIt) {
    StartRun();
    Player().SaveGameData();
    const std::string key = RunKey();
    // A whole run, but one that began long before the real one, so it must lose against it.
    Store().SetString("00:00:01", StoredRunWith("GameStartTime", R"("2000/01/01 00:00:00")"));
    // Begun later, but not whole.
    RecordJson::Json later = RecordJson::Parse(StoredRunWith("GameStartTime", R"("2099/01/01 00:00:00")"));
    // A text where a list belongs makes this run unreadable, so its later start must not win.
    later["CardPileList"] = "x";
    Store().SetString("00:00:02", RecordJson::Dump(later));
    const std::string run = Store().GetString(key);
    const std::string profile = Store().GetString("GameData");
    // Half of the text can no longer be parsed, so the run's key cannot be read from it.
    Store().SetString("GameData", profile.substr(0, profile.size() / 2));
    Restart();

    EXPECT_THAT(Player().TakeStoreNotices(),
                ElementsAre(StartsWith("New profile; old in "),
                            StartsWith("Its run in " + Store().File().string() + " as Unreadable." + key)));
    EXPECT_TRUE(IsKeptAside(run));
    // The two runs not chosen stay under their own keys and are not copied.
    EXPECT_FALSE(IsKeptAside(Store().GetString("00:00:01")));
    EXPECT_FALSE(IsKeptAside(Store().GetString("00:00:02")));
    EXPECT_FALSE(Player().HasStoredRun());
    Restart();
    EXPECT_THAT(Player().TakeStoreNotices(), testing::IsEmpty());
}

// Memory shows whether the value was read: it has to be moved inside the database and not loaded
// into the game.
TEST_F(StorageTest, ARecordTooLargeToBeRealIsMovedAsideUnreadAndTold) {
    StartRun();
    const std::string huge = HugeText();
    // The run's key is taken before either record is harmed, and the profile comes second because
    // its loss would take the key with it.
    const std::pair<std::string, const char*> records[] = {{RunKey(), "Run in "}, {"GameData", "New profile; old in "}};
    for (const auto& [key, notice] : records) {
        Store().SetString(key, huge);
        // Storing the value has just used much memory itself. This call clears that peak, so the
        // next one sees the restart alone.
        SqlitePeakMemory();
        Restart();
        // The value has a little over 8 MiB, and a peak below half of that cannot include a full
        // copy.
        EXPECT_LT(SqlitePeakMemory(), huge.size() / 2) << key;
        // Emptied after the move, the journal cannot hold the end back.
        EXPECT_LT(std::filesystem::file_size(Store().File().string() + "-wal"), huge.size() / 8) << key;
        // The digits are those of the whole text, so the move must compute the MD5 although the
        // value is not loaded at once.
        const std::string keptAs = "Unreadable." + key + "." + Md5Hex(huge).substr(0, 8);
        EXPECT_THAT(Player().TakeStoreNotices(),
                    ElementsAre(StartsWith(notice + Store().File().string() + " as " + keptAs)));
        // Not compared with EXPECT_EQ, which would print the whole huge value.
        EXPECT_TRUE(Store().GetBytes(keptAs) == huge) << key;
        EXPECT_FALSE(Store().GetBytes(key) == huge) << key;
        EXPECT_FALSE(Player().HasRun());
    }
    // 8 × 1,048,576 letters and two quotes are 8,388,610 bytes.
    EXPECT_TRUE(Logged("is too large to be read (8388610 bytes)"));
}

// Cuts a launch short at many points and checks that the next one tells the full story once,
// whether the end came before, during or after the move.
TEST_F(StorageTest, WhatAGameMovedAsideAndEndedBeforeTellingIsToldAtTheNextLaunch) {
    // Too large to be read, and so moved aside unread, but small enough to be moved in a moment at every try.
    const std::string large(300 << 10, '[');
    EndingMachine machine;
    // A launch whose home screen never told what it found, since it was asked to end at that question. Gives the
    // number of questions that it asked.
    const auto launchEndingAt = [&](bool isProfile, int endAt) {
        // Every call starts from an empty store and a new run, so that no copy of an earlier call
        // is left to be found.
        Store().DeleteAll();
        StartRun();
        const std::string runKey = RunKey(), run = Store().GetString(runKey);
        const std::string key = isProfile ? "GameData" : runKey;
        Store().SetString(key, large);
        machine.questions = 0;
        machine.endAt = endAt;
        Platform::Use(machine);
        // This is the launch that ends early. Its notices are not taken, as if the home screen had
        // not come up.
        Player().LoadGameData();
        Player().LoadPlayerData();
        // Read before the restart, which may ask further questions.
        const int questions = machine.questions;
        Restart();

        SCOPED_TRACE(endAt == INT_MAX ? key + " never ended"
                                      : fmt::format("{} ended at question {} of {}", key, endAt, questions));
        const std::string file = Store().File().string();
        const std::string keptAs = "Unreadable." + key + "." + Md5Hex(large).substr(0, 8);
        // A lost profile takes its run with it and gives two notices, while a lost run leaves the
        // profile good and gives one.
        if (isProfile) {
            EXPECT_THAT(Player().TakeStoreNotices(),
                        ElementsAre("New profile; old in " + file + " as " + keptAs,
                                    StartsWith("Its run in " + file + " as Unreadable." + runKey + ".")));
            EXPECT_TRUE(IsKeptAside(run));
        } else {
            EXPECT_THAT(Player().TakeStoreNotices(), ElementsAre("Run in " + file + " as " + keptAs));
        }
        EXPECT_TRUE(Store().GetBytes(keptAs) == large);
        // Told once, the loss must not come up again at a later launch.
        Restart();
        EXPECT_THAT(Player().TakeStoreNotices(), testing::IsEmpty());
        return questions;
    };
    for (const bool isProfile : {true, false}) {
        // Not ended at all, and then ended at questions spread over the whole launch: in the move, and after it.
        const int questions = launchEndingAt(isProfile, INT_MAX);
        constexpr int kTries = 24;
        // Spreads 24 ends evenly up to the last question. With 100 questions they are 4, 8, 12 and
        // so on up to 100.
        for (int at = 1; at <= kTries; ++at) launchEndingAt(isProfile, at * questions / kTries);
    }
}

// The search has to skip a huge value by its size, without loading it, and still find the real
// run.
TEST_F(StorageTest, TheSearchForTheRunOfALostProfilePassesOverValuesTooLargeToBeRuns) {
    StartRun();
    Player().SaveGameData();
    const std::string run = Store().GetString(RunKey());
    // The key looks like that of a run, so the search does come across this value.
    Store().SetString("00:00:01", HugeText());
    Store().SetString("GameData", "{\"Crystal\": 12");
    SqlitePeakMemory();
    Restart();
    EXPECT_LT(SqlitePeakMemory(), HugeText().size() / 2);
    EXPECT_THAT(Player().TakeStoreNotices(),
                ElementsAre(StartsWith("New profile; old in "), StartsWith("Its run in ")));
    EXPECT_TRUE(IsKeptAside(run));
    // The value was passed over and not moved: it still lies whole under its own key.
    EXPECT_TRUE(Store().GetBytes("00:00:01") == HugeText());
}

// Saving twice with the same won point lists it once, and the next run starts with an empty list.
TEST_F(StorageTest, AWonDungeonPointIsRecordedInItsOwnRunOnly) {
    StartRun();
    Player().DuplicateChallengeWinPoint = 21;
    Player().SaveGameData();
    Player().SaveGameData();
    EXPECT_THAT(Player().ListDuplicateChallengedPoint(), ElementsAre(21));

    Player().CleanPlayerData();
    // After the run is cleaned away there is nothing to load.
    EXPECT_FALSE(Player().LoadPlayerData());
    EXPECT_TRUE(Player().IsCleanOldMapWindow);
    StartRun();
    EXPECT_THAT(Player().ListDuplicateChallengedPoint(), ElementsAre());
}

// A practice run goes through the same save and clean calls as a real one, but neither may touch
// what is stored.
TEST_F(StorageTest, PracticeLeavesTheStoredRunAndTheCountersAlone) {
    StartRun();
    Player().SetGold(777);
    Player().SaveGameData();
    // A run takes its key from the clock, so the practice does not begin at the same moment as the
    // stored run.
    mPlatform.now += std::chrono::minutes(5);

    Player().InitPracticeData(kOccupation);
    EXPECT_EQ(Player().Gold.Value(), 50);
    Player().SaveGameData();
    Player().CleanPlayerData();

    // Loading the profile ends the practice and gives access to the real run again.
    Player().LoadGameData();
    EXPECT_FALSE(Player().IsPractice());
    ASSERT_TRUE(Player().LoadPlayerData());
    EXPECT_EQ(Player().Gold.Value(), 777);
    // The practice was not counted as a game.
    EXPECT_EQ(Player().GameTimes(), 1);
}

TEST_F(StorageTest, AWipeForgetsProfileCollectionAndAccount) {
    StartRun();
    Player().tarotManager().AddIntoTarotCard(1, 101, true);
    Player().SaveGameData();
    // The account is kept by ServerDefine and not in the profile, so the wipe has to reach it
    // separately.
    ServerDefine::SaveAccount("someone");

    Player().CleanLocalData();
    Restart();
    EXPECT_FALSE(Player().HasRun());
    // A wiped profile is not the same as that of a first launch, which has 2 here.
    EXPECT_EQ(Player().NewSoulAwardNum(), 0);
    EXPECT_EQ(Player().LowerTarotCount(), 0);
    // A creation time is set again, so it does not stay at zero.
    EXPECT_GT(Player().CreateAccountTime(), 0);
    EXPECT_EQ(ServerDefine::GetAccount(), "");
}

}  // namespace
}  // namespace dusk
