/*
 * Drives the windows that open from the home screen, namely the shop with its videos, the gift,
 * the codes, the mail and the update gate, and checks what they pay, send and open. Machine()
 * stands for the device: tests move its clock, set its settings and read the links it was asked to
 * open. Where the back end matters, a LoopbackBackEnd is built before Launch(), because the game
 * signs on as it starts. Requests wait in NetManager's queue, so UntilSent() has to come before a
 * test reads what the server received.
 */
#include "engine/input/HitTest.h"
#include "engine/text/Text.h"
#include "player/ads/ADManager.h"
#include "player/backend/NetManager.h"
#include "player/windows/services/AnnouncementDetailUICtrl.h"
#include "player/windows/services/AnnouncementUICtrl.h"
#include "player/windows/services/CDKEYUICtrl.h"
#include "player/windows/services/RechargeShopUICtrl.h"
#include "support/driver/HomeTest.h"
#include "support/models/LoopbackBackEnd.h"
#include "tables/ConstantTable.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;

class ServiceWindowsTest : public HomeTest {
protected:
    static int Constant(ConstantTable::Id id) { return Table<ConstantTable>().GetParam(id); }
    // Reads one decimal digit of the constant, counted from the left: were it 532, view 0 would
    // pay 5 and view 1 would pay 3. The view must be smaller than the number of digits.
    static int Payout(int view) { return std::to_string(Constant(ConstantTable::AdHourglasses))[view] - '0'; }
    static int Hourglasses() { return Player().GameData().Hourglass; }

    /// The back end answers in real time, which the game's clock outruns.
    void UntilSent() {
        // Each poll gives up a real millisecond, so that the answer can arrive while game time
        // runs on. That is also why the limit below is so generous.
        const auto sent = [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return NetManager::Instance().PendingCount() == 0;
        };
        Until(sent, "an empty queue", 600);
    }
    /// Waits until the player has so many hourglasses, confirms them, and waits until `node` can be tapped.
    void Collect(int total, std::string_view node) {
        // The total is the whole balance and not the gain, so a second payment is awaited with the
        // sum of both.
        Until([total] { return Hourglasses() == total; }, "the payment");
        Tap("AwardTarotUI/BtnConfirm");
        Reach(node);
    }
};

TEST_F(ServiceWindowsTest, AVideoPaysOnceAndStartsTheCoolDown) {
    Launch();
    BaseUI::ShowPage<RechargeShopUICtrl>();
    Tap("BtnAddHourglass");
    Collect(Payout(0), "BtnAddHourglass");
    // The first video has started the cool-down, so this press gets a toast. The ten seconds that
    // follow leave time for a video to run and pay, which must not happen.
    Tap("BtnAddHourglass");
    UntilText("still running");
    EXPECT_THAT(TextOf("TxtFreeTimeDown"), HasSubstr(" : "));
    Wait(10);
    EXPECT_EQ(Hourglasses(), Payout(0));

    Machine().now += std::chrono::hours(1);
    // Lets the countdown refresh and clear its text after the clock's jump.
    Wait(1.1f);
    EXPECT_EQ(TextOf("TxtFreeTimeDown"), "");
    ADManager::Instance().LoadAd(ADType::Hourglass);
    Wait(1);
    Tap("BtnAddHourglass");  // Shows the video that is loaded already.
    Collect(2 * Payout(0), "BtnAddHourglass");
    Launch();
    EXPECT_EQ(Hourglasses(), 2 * Payout(0));
}

TEST_F(ServiceWindowsTest, QuittingWhileThePayoutIsRevealedKeepsIt) {
    Launch();
    BaseUI::ShowPage<RechargeShopUICtrl>();
    Tap("BtnAddHourglass");
    UntilWindow("AwardTarotUI");
    // The game ends before the payout is confirmed. Both the hourglasses and the cool-down must
    // have been stored by then, or quitting would lose the one or get round the other.
    Launch();
    EXPECT_EQ(Hourglasses(), Payout(0));
    EXPECT_GT(Player().AdFreeDiffTime(), 0);
}

TEST_F(ServiceWindowsTest, AVideoPaysWhatWasShownThoughTheViewsLeftFall) {
    LoopbackBackEnd server(Machine());
    Launch();
    // Finishes the sign-on first, so that the shop opens with the server's answers in place.
    UntilSent();
    BaseUI::ShowPage<RechargeShopUICtrl>();
    Reach("BtnAddHourglass");
    // Read before the video starts. The views left drop while it plays, and the payment must still
    // match this text and not the amount for the new count.
    const std::string shown = TextOf("TxtHourglassCount");
    Tap("BtnAddHourglass");
    UntilText("stands in");
    UntilSent();
    EXPECT_EQ(Player().AdRemainTimes(), 3);
    Until([] { return Hourglasses() > 0; }, "a payment");
    UntilSent();

    EXPECT_EQ(std::to_string(Hourglasses()), shown);
    EXPECT_THAT(server.Bodies("ad/click"),
                ElementsAre(R"({"ad_type":1,"cur_progress":0,"cur_gold":0,"cur_hourglass":0,"ad_req_id":1})"));
    // The closing report, matched to its end. It is expected twice, after one for the request and
    // one for the loaded video, and its req_id is the ad_req_id of the click above.
    const auto finished = HasSubstr(R"("ad_return":1,"ad_show":1,"ad_time":5,"ad_click":0,"step":3,"req_id":1})");
    EXPECT_THAT(server.Bodies("ad/analyze"),
                ElementsAre(HasSubstr(R"("ad_return":0,"ad_show":0)"), HasSubstr(R"("ad_return":1,"ad_show":0)"),
                            finished, finished));
}

TEST_F(ServiceWindowsTest, TheGiftCountsDownAndPaysOnce) {
    Launch();
    const int souls = Player().NewSoulAwardNum();
    EXPECT_TRUE(FindNode("ObjAwardRedPoint"));
    // Leaves two hours less the moments the game has been running, hence a countdown that begins
    // with 01:59.
    Machine().now += std::chrono::hours(Constant(ConstantTable::GiftHours) - 2);
    Tap("BtnAward");
    Tap("BtnOpen");
    UntilText("not faded");
    EXPECT_THAT(TextOf("TxtTime"), testing::StartsWith("01:59:"));

    Machine().now += std::chrono::hours(2);
    UntilText("00:00:00");
    Tap("BtnOpen");
    Wait(1);
    Launch();  // Quitting before the payment leaves the gift whole.
    Tap("BtnAward");
    Tap("BtnOpen");
    // The hourglasses are confirmed first, and the page with the soul blessings follows. Its own
    // button must be pressed before the gift window can be reached again.
    Collect(Constant(ConstantTable::GiftHourglasses), "AwardPropertyPage/OKBtn");
    EXPECT_TRUE(IsTextShown("Soul blessings"));
    Tap("AwardPropertyPage/OKBtn");
    Reach("BtnOpen");

    // After a relaunch the gift has to be known as taken: no red point, a refusal on opening, and
    // the same totals as after the one payment.
    Launch();
    EXPECT_FALSE(FindNode("ObjAwardRedPoint"));
    Tap("BtnAward");
    Tap("BtnOpen");
    UntilText("already taken");
    EXPECT_EQ(Hourglasses(), Constant(ConstantTable::GiftHourglasses));
    EXPECT_EQ(Player().NewSoulAwardNum(), souls + Constant(ConstantTable::GiftSoulAwards));
}

TEST_F(ServiceWindowsTest, OnlyTheCodeThatIsSetPays) {
    Launch();
    Tap("BtnSetting");
    Tap("CDKEY");
    // Pressed before a code is set or typed, the button must find no match.
    Tap("OKBtn_Award");
    UntilText("no such code");

    // Set while the game runs, so the code is looked up when the button is pressed and not at
    // launch.
    Machine().settings["THREEFOLD_REDEEM_CODE"] = "314";
    Tap("InputFieldname");
    // A mere beginning of the code must not pay. The field keeps its text, so moving to the end
    // and adding the 4 makes it 314.
    Type("31");
    Tap("OKBtn_Award");
    Tap("InputFieldname");
    PressKey(Key::End);
    Type("4");
    Tap("OKBtn_Award");
    Collect(10, "OKBtn_Award");
}

TEST_F(ServiceWindowsTest, TheGameSignsOnAndItsMailIsReadAndClaimedByTaps) {
    LoopbackBackEnd server(Machine());
    Launch();
    UntilSent();
    Tap("BtnSetting");
    UntilText("123456789012345");

    NetManager::Instance().RequestEMailList(false);
    UntilSent();
    Reach("TrsfADItem#2");
    // Of the mails listed, one carries a reward, and that is the one whose detail window offers
    // the claim button below.
    EXPECT_THAT(FindNodes("ImgReward"), SizeIs(1));
    Tap("TrsfADItem#1");
    Tap("BtnGainAward");
    Tap("AnnouncementDetailUI/BtnClose");
    Tap("TrsfADItem#2");
    Reach("AnnouncementDetailUI/BtnClose");
    EXPECT_FALSE(FindNode("BtnGainAward"));
    UntilSent();
    // Opening a mail reports it as read, in the order of the taps, whether or not it has a reward.
    // Only the one claimed appears in the claims.
    EXPECT_THAT(server.Bodies("mail/read-sys-mail"), ElementsAre(HasSubstr("m9"), HasSubstr("m2")));
    EXPECT_THAT(server.Bodies("mail/claim-sys-mail"), ElementsAre(HasSubstr("m9")));
}

TEST_F(ServiceWindowsTest, AMailLongerThanItsLineIsCutBetweenWords) {
    Launch();
    // The tags and the line break test the flattening: in the excerpt the tags are gone and the
    // break has become a space. In the Chinese text below, the break goes without leaving one.
    std::string spaced = "<color=#FF0000>Dear</color> wayfarer,\n";
    std::string unspaced = "先行者为你留下了沙漏。\n";
    for (int word = 0; word < 40; ++word) spaced += "hourglass ";
    for (int word = 0; word < 8; ++word) unspaced += "祝福";  // Leaves the line full inside the address.
    unspaced += "example.org";
    BaseUI::ShowPage<AnnouncementUICtrl>(MailList{{"1", "0", "Spaced", spaced, "2025-06-01"},
                                                  {"2", "0", "Unspaced", unspaced, "2025-06-01"},
                                                  {"3", "0", "Short", "Tell us.", "2025-05-20"}});
    Reach("TrsfADItem#3");
    const auto excerpt = [](int row) {
        return FindNode(fmt::format("TrsfADItem#{}/TxtDesc", row))->GetComponent<Text>();
    };
    EXPECT_THAT(excerpt(1)->GetText(), testing::StartsWith("Dear wayfarer, hourglass hourglass"));
    EXPECT_THAT(excerpt(1)->GetText(), EndsWith("hourglass..."));
    EXPECT_THAT(excerpt(2)->GetText(), testing::StartsWith("先行者为你留下了沙漏。祝福"));
    // The cut falls back to before the address, because a word in Latin letters is not split,
    // while the Chinese text may end after any character that fits.
    EXPECT_THAT(excerpt(2)->GetText(), EndsWith("福..."));
    for (const int row : {1, 2}) EXPECT_FALSE(excerpt(row)->Overflows()) << row;
    EXPECT_EQ(excerpt(3)->GetText(), "Tell us.");
}

TEST_F(ServiceWindowsTest, TheGameKeepsItsHeartbeatThroughAnExpiredToken) {
    LoopbackBackEnd server(Machine());
    server.compress = true;
    Launch();
    UntilSent();

    server.ExpireToken();
    // Waits for the queue to fill, because it is empty until the next heartbeat is due, and
    // UntilSent() would return at once.
    Until([] { return NetManager::Instance().PendingCount() > 0; }, "the next heartbeat", 61);
    UntilSent();
    // The first four are the sign-on and a heartbeat. The next heartbeat meets the expired token,
    // so the game fetches a new token, logs in again and repeats that heartbeat.
    EXPECT_THAT(server.Acts(), ElementsAre("sso/do", "access-token/get", "user-info/login", "log/heartbeat",
                                           "log/heartbeat", "access-token/get", "user-info/login", "log/heartbeat"));
}

TEST_F(ServiceWindowsTest, OnlyWebLinksInMailAreOpened) {
    Launch();
    for (const char* link : {"file:///etc/passwd", "https://example.org/news"}) {
        // Sixty letters make the link wide enough for a tap on the text to land on it.
        BaseUI::ShowPage<AnnouncementDetailUICtrl>(
            {.content = fmt::format("<link=\"{}\">{}</link>", link, std::string(60, 'w'))});
        Tap("TxtContent");
        Tap("AnnouncementDetailUI/BtnClose");
        UntilClosed("AnnouncementDetailUI");
    }
    EXPECT_THAT(Machine().openedUrls, ElementsAre("https://example.org/news"));
}

// A toast stands, then rises 100 px as it fades. All the way, it must keep off the title of the window that it answers.
TEST_F(ServiceWindowsTest, AToastKeepsOffTheTitleOfItsWindow) {
    Launch();
    using Opener = std::function<void()>;
    // Each entry has a window, the way to open it, and a button that is answered by a toast: the
    // gift isn't ripe yet, the video is cooling down, and no code is set.
    const std::tuple<const char*, Opener, const char*> windows[] = {
        {"HomePageGiftUI", [this] { Tap("BtnAward"); }, "BtnOpen"},
        {"RechargeShopUI",
         [] {
             Player().AdFreeTime.Set(60);  // So that a press is answered by a toast.
             BaseUI::ShowPage<RechargeShopUICtrl>();
         },
         "BtnAddHourglass"},
        {"CDKEYUI", [] { BaseUI::ShowPage<CDKEYUICtrl>(); }, "OKBtn_Award"},
    };
    for (const auto& [window, open, button] : windows) {
        SCOPED_TRACE(window);
        open();
        Tap(button);
        UntilNode("TipsItem/Backing");
        const Ref<Node> title = FindNode(fmt::format("{}/KitTitle", window));
        // The last moment at which the toast was still there. Without the check after the loop, a
        // toast that vanished at once would pass with hardly a distance measured.
        float highest = 0;
        for (float time = 0; time < 3; time += 0.1f) {
            const Ref<Node> toast = FindNode("TipsItem/Backing");
            if (!toast) break;
            const float gap = std::abs(ScreenCenterOf(*toast).y - ScreenCenterOf(*title).y);
            // Two boxes stay clear of each other when their centres are at least half the sum of
            // their heights apart, with one pixel of tolerance: heights of 60 and 40 need 49.
            EXPECT_GE(gap, (toast->Size().y + title->Size().y) / 2 - 1) << time;
            highest = std::max(highest, time);
            Wait(0.1f);
        }
        EXPECT_GT(highest, 1.5f);
        Tap(fmt::format("{}/BtnClose", window));
        UntilClosed(window);
    }
}

TEST_F(ServiceWindowsTest, TheUpdateGateOffersTheDownloadOrQuits) {
    LoopbackBackEnd server(Machine());
    // Has to be queued before Launch(), since this is the first request the game sends.
    server.AnswerNext(
        "sso/do", {R"({"errcode":0,"val":{"pre_cond":{"errcode":1},"udcfg":{"jump_url":"https://example.org/new"}}})"});
    Launch();
    UntilSent();
    ASSERT_TRUE(NetManager::Instance().CheckNetStatus());
    Tap("BtnConfirm");
    EXPECT_THAT(Machine().openedUrls, ElementsAre("https://example.org/new"));
    // The gate is still up after the download was opened, and its other button quits.
    Tap("BtnCancle");
    EXPECT_TRUE(Machine().QuitRequested());
}

}  // namespace
}  // namespace dusk
