#include "player/backend/NetManager.h"

#include <atomic>

#include "engine/overlay/LogViewer.h"
#include "engine/storage/Encoding.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "support/models/LoopbackBackEnd.h"
#include "support/models/PlayerTest.h"

namespace dusk {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using testing::ElementsAre;

class NetManagerTest : public PlayerTest {
protected:
    NetManagerTest() { StartRun(); }
    static NetManager& Net() { return NetManager::Instance(); }

    /// Runs frames of `delta` seconds until the condition holds.
    static void RunUntil(const std::function<bool()>& done, float delta) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            Service<FrameLoop>().Step(delta);
            std::this_thread::sleep_for(200us);
        }
    }
    /// Game time stands still by default, so that no heartbeat comes in between.
    static void Drain(float delta = 0) {
        RunUntil([] { return Net().PendingCount() == 0; }, delta);
    }
    static void SignOn() {
        Net().RequestSSO();
        Drain();
    }
    void RunUntilLogged(std::string_view text) {
        ClearLines();
        RunUntil([&] { return Logged(text); }, 0);
    }

    LoopbackBackEnd mServer{mPlatform};
};

TEST_F(NetManagerTest, SignsOnReportsAndKeepsItsHeartbeat) {
    SignOn();
    EXPECT_THAT(mServer.Acts(), ElementsAre("sso/do", "access-token/get", "user-info/login", "log/heartbeat"));
    EXPECT_THAT(mServer.Bodies("user-info/login"),
                ElementsAre(R"({"channel":"","venture_total":1,"tarot_total":0,"tarot_plus_total":0,"best_progress":0,)"
                            R"("ad_times_total":0,"login_channel":"tolvar_taptap"})"));
    EXPECT_EQ(Net().UKey(), "123456789012345");
    EXPECT_EQ(Net().Expiresin(), "7200");
    EXPECT_EQ(ServerDefine::GetAccount(), LoopbackBackEnd::kAccount);
    EXPECT_EQ(Player().AdRemainTimes(), 4);

    Net().RequestStartGame(NetManager::StartGameType::Restart, 0);
    Net().RequestStartGame(NetManager::StartGameType::Continue, 7);
    Net().RequestEndGame(NetManager::EndGameType::Finished, 34);
    StepSeconds(130);
    Drain();
    EXPECT_THAT(mServer.Bodies("log/start-venture"),
                ElementsAre(R"({"select_type":2})", R"({"select_type":1,"progress":7})"));
    EXPECT_THAT(mServer.Bodies("log/end-venture"),
                ElementsAre(R"({"result":2,"venture_total":1,"progress":34,"time_cost":45})"));
    EXPECT_GE(mServer.Bodies("log/heartbeat").size(), 2);
    EXPECT_FALSE(Logged("key+/") || Logged("key%2B") || Logged(LoopbackBackEnd::kSecret));
}

TEST_F(NetManagerTest, RenewsAnExpiredTokenOnceAndRepeatsTheMessage) {
    SignOn();
    mServer.ExpireToken();
    mServer.AnswerNext("access-token/get", {R"({"errcode":"600"})"});
    Net().RequestCollectTarot();
    Drain(0.01f);
    const std::vector<std::string> acts = mServer.Acts();
    EXPECT_THAT(std::vector(acts.begin() + 4, acts.begin() + 9),
                ElementsAre("log/collect-tarot", "access-token/get", "access-token/get", "user-info/login",
                            "log/collect-tarot"));
}

TEST_F(NetManagerTest, ListsReadsAndClaimsMailFromCompressedReplies) {
    mServer.compress = true;
    std::vector<MailList> shown;
    Service<NetHooks>().showMail = [&](const MailList& mails) { shown.push_back(mails); };
    SignOn();
    for (bool showEmpty : {false, true}) {
        mServer.AnswerNext("mail/get-sys-mail", {R"({"errcode":0,"val":""})"});
        Net().RequestEMailList(showEmpty);
    }
    Net().RequestEMailList(false);
    Net().RequestEMailReaded("m9");
    Net().RequestEMailReward("m9");
    Drain();

    ASSERT_THAT(shown, ElementsAre(testing::IsEmpty(), testing::SizeIs(3)));
    EXPECT_THAT(shown[1][0], testing::FieldsAre("m9", "0", "Welcome", "Hello", "today", "", true));
    EXPECT_THAT(shown[1][1], testing::FieldsAre("m2", "1", "News", "", "", "", false));
    for (const char* act : {"mail/read-sys-mail", "mail/claim-sys-mail"})
        EXPECT_THAT(mServer.Bodies(act), ElementsAre(R"({"ukey":"123456789012345","mail_id":"m9"})"));
}

TEST_F(NetManagerTest, ARefusedMessageWaitsLongerEachTime) {
    SignOn();
    for (int tries = 0; tries < 3; ++tries) mServer.AnswerNext("log/collect-tarot", {R"({"errcode":500})"});
    Net().RequestCollectTarot();
    RunUntilLogged(R"("errcode":500)");
    for (float pause : {1.f, 2.f}) {
        ClearLines();
        StepSeconds(pause - 0.1f);
        EXPECT_FALSE(Logged("collect-tarot"));
        Service<FrameLoop>().Step(0.2f);
        RunUntilLogged(R"("errcode":500)");
    }
}

TEST_F(NetManagerTest, NonsenseNeverChangesTheStoredAccount) {
    ServerDefine::SaveAccount("mine");
    const std::vector<LoopbackBackEnd::Answer> answers = {
        {R"({"errcode":"fine","val":{"account":"theirs"}})"},
        {R"({"errcode":0,"val":{"account":"theirs"}})", 500},
        {R"({"val":{"account":"theirs"}})"},
        {"<html>"},
        {""},
        {"/////w8AAAA="},
        {"{\"errcode\":0,\"val\":" + std::string(200'000, '[')},
        {R"({"errcode":0,"val":{"account":7,"pre_cond":[]}})"},
    };
    for (const auto& answer : answers) mServer.AnswerNext("sso/do", answer);
    Net().RequestSSO();
    Net().RequestCollectTarot();
    Drain(1);

    EXPECT_EQ(mServer.Acts(), std::vector<std::string>(answers.size(), "sso/do"));
    EXPECT_EQ(ServerDefine::GetAccount(), "mine");
    EXPECT_FALSE(Net().IsNetting());
}

TEST_F(NetManagerTest, OnlyReportsAndSignOnShowThatTheBackEndIsThere) {
    SignOn();
    struct Case {
        const char* act;
        std::function<void()> request;
        bool proves;
    };
    const std::vector<Case> cases = {
        {"mail/get-sys-mail", [] { Net().RequestEMailList(false); }, false},
        {"mail/read-sys-mail", [] { Net().RequestEMailReaded("m9"); }, false},
        {"ad/analyze", [] { Net().ad_analyze({.step = ADAnalyzeStep::Request, .type = ADType::Hourglass}); }, false},
        {"ad/click", [] { Net().ad_click(ADType::Hourglass, 1); }, true},
        {"log/collect-tarot", [] { Net().RequestCollectTarot(); }, true},
    };
    for (const Case& test : cases) {
        // A report first, then a failed transfer, which the repeated message must or must not make good. Game time
        // moves only for the pause, so that no heartbeat comes in between.
        Net().RequestCollectTarot();
        Drain();
        ASSERT_TRUE(Net().IsNetting());
        mServer.AnswerNext(test.act, {"", 502});
        test.request();
        RunUntil([] { return !Net().IsNetting(); }, 0);
        Service<FrameLoop>().Step(1.5f);
        Drain();
        EXPECT_EQ(Net().IsNetting(), test.proves) << test.act;
    }
}

TEST_F(NetManagerTest, ARefusedClientMeetsTheUpdateGate) {
    std::string gate;
    Service<NetHooks>().showUpdateGate = [&](const std::string& message) { gate = message; };
    EXPECT_FALSE(Net().CheckNetStatus());
    mServer.AnswerNext(
        "sso/do",
        {R"({"errcode":0,"val":{"account":"a","pre_cond":{"errcode":2},"udcfg":{"jump_url":"https://example.org"}}})"});
    SignOn();
    EXPECT_TRUE(Net().CheckNetStatus());
    EXPECT_EQ(gate, Localize("update_version_too_low"));
    EXPECT_EQ(Net().GetDynamicParam("jump_url"), "https://example.org");
}

TEST_F(NetManagerTest, ASilentServerHoldsUpNeitherFramesNorQuitting) {
    mServer.AnswerNext("sso/do", {.held = true});
    Net().RequestSSO();
    RunUntil([&] { return !mServer.Acts().empty(); }, 0);

    const auto start = std::chrono::steady_clock::now();
    Step(100);
    Services::Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, HttpRequest().timeout / 3);
}

TEST_F(NetManagerTest, WithNoAddressNothingIsSent) {
    mPlatform.settings.clear();
    mPlatform.reachable = false;
    Net().RequestSSO();
    Net().RequestCollectTarot();
    EXPECT_EQ(Net().PendingCount(), 0);
    EXPECT_TRUE(NetManager::IsNetConnectting());
}

TEST_F(NetManagerTest, AnIdFileWritesNoLineOfItsOwnIntoTheLog) {
    ASSERT_TRUE(WriteFile(mPlatform.DataFolder() / "dvid.bin", "42\r\n12:00:00.000 error: forged"));
    ClearLines();
    ServerDefine::GetDeviceID();
    EXPECT_THAT(LoggedLines(), ElementsAre(R"(Read DID 42\r\n12:00:00.000 error: forged)"));
}

TEST_F(NetManagerTest, IdentitiesComeFromTheFileFirstAndThenTheStore) {
    const std::filesystem::path file = mPlatform.DataFolder() / "dvid.bin";
    const std::string made = ServerDefine::GetDeviceID();
    EXPECT_EQ(ReadFile(file), made);
    Service<Preferences>().SetString("DeviceId", "stored");
    ClearLines();
    EXPECT_EQ(ServerDefine::GetDeviceID(), made);
    EXPECT_TRUE(Logged("Read DID " + made));
    std::filesystem::remove(file);
    ClearLines();
    EXPECT_EQ(ServerDefine::GetDeviceID(), "stored");
    EXPECT_FALSE(Logged("Read DID"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(NetManagerTest, NoNameOrPasswordOfAnAddressIsLoggedShownOrKept) {
    std::string& signOn = mPlatform.settings["THREEFOLD_SSO_URL"];
    const std::string plain = signOn;
    std::string services = plain;
    signOn.insert(signOn.find("//") + 2, "sso-user:sso-secret@");
    // The services' address comes with the sign-on reply, and may carry its own.
    services.insert(services.find("//") + 2, "svc-user:svc-secret@");
    mServer.AnswerNext("sso/do", {fmt::format(R"({{"errcode":0,"val":{{"account":"{}","instance_prefix":"{}"}}}})",
                                              LoopbackBackEnd::kAccount, services)});
    const Ref<LogViewer> viewer = LogViewer::Create();
    viewer->SetOpen(true);
    SignOn();
    Step();

    EXPECT_TRUE(Logged("NetManager: " + plain + "/service/sso/v1/do?"));
    EXPECT_TRUE(Logged("NetManager: " + plain + "/service/user-info/v1/login"));
    const std::string shown = viewer->GetNode()->GetComponentInChildren<Text>()->GetText();
    EXPECT_THAT(shown, testing::HasSubstr(plain + "/service/log/v1/heartbeat"));
    std::string kept;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(mPlatform.DataFolder()))
        kept += ReadFile(entry.path()).value_or("");
    for (const char* secret : {"sso-user", "sso-secret", "svc-user", "svc-secret"}) {
        EXPECT_FALSE(Logged(secret)) << secret;
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr(secret)));
        EXPECT_THAT(kept, testing::Not(testing::HasSubstr(secret)));
    }
}

TEST_F(NetManagerTest, ASignOnAddressIsLoggedAsItsSchemeHostAndPortAlone) {
    const std::string server = mPlatform.settings["THREEFOLD_SSO_URL"];
    const std::string port = server.substr(server.rfind(':'));
    // Each password holds "Winter"; the last address is the only one that reaches the back end. One shown as empty
    // is refused unsent: it cannot be read, or an unescaped "#", "?" or "/" would make "admin" its host and "2024"
    // its port.
    const std::pair<std::string, std::string> cases[] = {
        {"http://admin:2024#Winter@127.0.0.1" + port, ""},
        {"https://admin:2024?Winter@127.0.0.1" + port, ""},
        {"http://admin:2024/Winter@127.0.0.1" + port, ""},
        {"http://admin:Win@ter@127.0.0.1" + port, ""},
        {"http://admin:Winter@[::1]" + port, "http://[::1]" + port},
        {"http://admin:Winter@localhost:1", "http://localhost:1"},
        {"http://admin:2024%23Winter@127.0.0.1" + port, "http://127.0.0.1" + port},
    };
    // Logged on the thread of each call, or on this one for an address refused unsent.
    const auto refusals = [this] {
        return std::ranges::count_if(LoggedLines(), [](const std::string& line) {
            return line.find("the transfer failed (status 0) The address ") != line.npos;
        });
    };
    Net().RequestSSO();
    for (const auto& [address, shown] : cases) {
        mPlatform.settings["THREEFOLD_SSO_URL"] = address;
        // A refused sign-on is sent again, and each try reads the setting anew.
        ClearLines();
        if (shown.empty()) {
            RunUntil([&] { return refusals() > 1; }, 1);
        } else {
            RunUntil([&] { return Logged("NetManager: " + shown + "/service/sso/v1/do?deviceid="); }, 1);
        }
        const std::string secret = address.substr(address.find("//") + 2, address.rfind('@') - address.find("//") - 2);
        for (const std::string& form : {std::string("Winter"), std::string("2024"), secret, Base64Encode(secret)})
            EXPECT_FALSE(Logged(form)) << address << " shows " << form;
    }
    Drain();
    EXPECT_THAT(mServer.Acts(), ElementsAre("sso/do", "access-token/get", "user-info/login", "log/heartbeat"));
}

TEST_F(NetManagerTest, AnIdFileTooLargeToHoldAnIdIsDiscarded) {
    const std::filesystem::path folder = mPlatform.DataFolder();
    // Sparse, so that they take no room on the disk: reading either whole would take gigabytes.
    for (const char* file : {"dvid.bin", "uvid.bin"}) {
        ASSERT_TRUE(WriteFile(folder / file, ""));
        std::filesystem::resize_file(folder / file, (std::uintmax_t{1} << 31) + 1);
    }
    ClearLines();
    SignOn();
    EXPECT_THAT(mServer.Acts(), ElementsAre("sso/do", "access-token/get", "user-info/login", "log/heartbeat"));
    EXPECT_EQ(std::ranges::count_if(LoggedLines(),
                                    [](const std::string& line) { return line.find("which is no id") != line.npos; }),
              2);
    const std::string device = ServerDefine::GetDeviceID();
    EXPECT_EQ(device.size(), 36);
    EXPECT_EQ(ReadFile(folder / "dvid.bin"), device);
    EXPECT_EQ(ReadFile(folder / "uvid.bin"), LoopbackBackEnd::kAccount);
}

TEST_F(NetManagerTest, AStoredIdTooLongToBeOneIsDiscarded) {
    for (const char* file : {"dvid.bin", "uvid.bin"}) std::filesystem::remove(mPlatform.DataFolder() / file);
    Service<Preferences>().SetString("UserAccount", std::string(1025, 'a'));
    Service<Preferences>().SetString("DeviceId", std::string(1025, 'd'));
    ClearLines();
    EXPECT_EQ(ServerDefine::GetAccount(), "");
    EXPECT_EQ(ServerDefine::GetDeviceID().size(), 36);
    EXPECT_TRUE(Logged(R"(the stored "UserAccount" holds 1025 bytes, which is no id)"));
    EXPECT_TRUE(Logged(R"(the stored "DeviceId" holds 1025 bytes, which is no id)"));
    EXPECT_FALSE(Service<Preferences>().HasKey("UserAccount"));
}

TEST_F(NetManagerTest, AnUnusableSignOnAddressIsToldOnceByItsSetting) {
    mPlatform.settings["THREEFOLD_SSO_URL"] = "http://exa mple.org";
    std::vector<std::string> printed;  // what is shown without --verbose; all of it is logged on this thread
    std::atomic<int> failures = 0;     // logged on the thread of each call
    const Log::Listener listener([&](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Error) printed.emplace_back(line);
        if (line.find("the transfer failed") != line.npos) ++failures;
    });
    Net().RequestSSO();
    RunUntil([&] { return failures >= 3; }, 1);  // each try, in game seconds
    ASSERT_EQ(printed.size(), 1);
    EXPECT_THAT(printed[0], testing::StartsWith("NetManager: the setting THREEFOLD_SSO_URL cannot be read ("));
    EXPECT_TRUE(mServer.Acts().empty());
}

class ReplyTest : public EngineTest {};

/// What gzip -n -9 makes of a mail list of 310 bytes. Like most such bodies, it holds a "{".
constexpr std::string_view kGzipReply =
    "\x1F\x8B\x08\x00\x00\x00\x00\x00\x02\x03\x6D\x8E\xB1\x6E\xC3\x40\x08\x86\x5F\x05\x31\x9F\xAC\x7A"
    "\xAC\xB7\x6C\x99\x32\x55\xEA\x58\x21\x1F\xB2\xAD\xDE\x1D\x11\x87\xED\x44\x91\xDF\x3D\xD8\x59\x52"
    "\xA9\x0C\xF0\xF3\x03\xE2\x7B\x20\xAB\xF6\x12\x19\xBB\x8F\xB0\xEB\x5C\x07\xEC\x10\x03\x2E\x94\xB0"
    "\x7B\x60\xFE\xDC\x73\x35\xB2\xD7\x4A\x64\xA3\xE9\x98\xD8\x64\xC9\x3D\xFC\xE6\xD4\x4B\x66\x3F\xE9"
    "\xA5\x18\x17\x73\xEF\xCC\x29\x49\x00\x53\x5A\x5C\xB1\x36\xF0\x35\x32\xC4\xB9\xFE\xC2\x54\x21\x49"
    "\x19\x02\x50\x89\x60\xEE\xAA\x90\x0B\x39\xB4\xC9\xCA\x0A\x3A\x97\xEA\xAD\xCA\x3C\x8C\x7B\x65\x86"
    "\xE4\xDB\xB5\xF1\x1F\x4E\xA2\xF6\x63\x53\xDE\x5F\x9B\x44\xBA\xBB\xA9\xBC\x92\x46\xEC\xDA\x6D\x0B"
    "\x98\xDB\x37\x62\x6C\xF1\x3F\xE6\x0B\xAF\xF5\x0F\xF0\x09\x0A\xAF\xD0\x8F\x74\x35\x07\x90\x2B\x3B"
    "\x01\xD9\xC1\x54\xF8\x66\xC7\x34\x8B\x94\x06\x37\x8F\x27\x9E\xE2\x39\x33\x36\x01\x00\x00"sv;

TEST_F(ReplyTest, UncompressedBase64IsReadAsItStands) {
    EXPECT_EQ(Reply::DecodeResponseData(Base64Encode(R"({"errcode":0})")), R"({"errcode":0})");
    const std::string full(kMaxReplySize, '[');
    EXPECT_EQ(Reply::DecodeResponseData(Base64Encode(CompressBlock(full))), full);
}

TEST_F(ReplyTest, ItsSummaryShowsNeitherTheTokenNorThePasswordOfTheServicesAddress) {
    const Reply reply(R"({"errcode":0,"val":{"access_token":"key+/1","instance_prefix":"http://a:2024#Winter@h:5"}})");
    EXPECT_EQ(reply.Summary(), R"({"errcode":0,"val":{"access_token":"","instance_prefix":"http://a:2024"}})");
}

TEST_F(ReplyTest, WhatCannotBeReadIsDroppedWithOneLine) {
    ASSERT_NE(kGzipReply.find('{'), kGzipReply.npos);
    const std::pair<std::string, std::string> cases[] = {
        {Base64Encode(CompressBlock(std::string(kMaxReplySize + 1, '['))), "claims 8388609 bytes, more than the"},
        {std::string(kGzipReply), "it is gzip"},
        {"<html>", "it is neither JSON nor base64"},
    };
    for (const auto& [body, told] : cases) {
        ClearLines();
        EXPECT_EQ(Reply::DecodeResponseData(body), std::nullopt) << told;
        EXPECT_THAT(LoggedLines(), ElementsAre(testing::HasSubstr(told)));
    }
}

}  // namespace
}  // namespace dusk
