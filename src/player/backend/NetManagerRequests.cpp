/*
 * Queues requests to the back end and takes in the replies. Sign-on is a chain in which each
 * accepted reply starts the next step: `RequestSSO`, `OnSignOn`, `RequestAccessToken`,
 * `OnAccessToken`, then the heartbeat and `RequestLogin`. The first replies leave the user key,
 * zone, service address and token in members for later requests. What follows the token goes
 * through `SendRequest`, which turns its JSON into text at once, so a body shows the player's
 * state when it was queued.
 */
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "player/backend/NetManager.h"
#include "player/backend/RuntimeSetting.h"
#include "player/state/GamePlayer.h"
#include "player/state/RecordJson.h"

namespace dusk {
namespace {

using RecordJson::Json;

// The nonce and the time must be in the list before `GetSign` runs, so that the signature covers
// them. It works on its own copy, so its sorting leaves the travelling order alone.
QueryParams Signed(QueryParams parameters) {
    const std::string timestamp = ServerDefine::GetTimestamp();
    parameters.emplace_back("nonce", ServerDefine::GetNonce());
    parameters.emplace_back("ts", timestamp);
    parameters.emplace_back("sign", ServerDefine::GetSign(parameters));
    return parameters;
}

// Shared by the login and heartbeat replies. A payload without "ad_limits" reads as an empty list
// and changes no limit.
void TakeAdLimits(const Reply& reply) {
    for (const AdLimit& limit : reply.Value<LoginRespData>().ad_limits) GamePlayer::Instance().UpdateAdLimit(limit);
}

}  // namespace

void NetManager::SendRequest(std::string service, std::string act, const Json& data,
                             std::function<void(const Reply&)> listener) {
    // Decided before `service` is moved from below. A "user-info" request, such as the login, goes
    // ahead of what already waits.
    const Place place = service == "user-info" ? Place::Head : Place::Tail;
    Enqueue({.Service = std::move(service),
             .Act = std::move(act),
             .body = data.is_null() ? "" : RecordJson::Dump(data),
             .callback = std::move(listener)},
            place);
}

void NetManager::RequestSSO() {
    // Without an address nothing is queued, and so none of the later steps starts.
    if (RuntimeSetting::SSO_url().empty()) return;
    const QueryParams query = Signed({
        {"deviceid", ServerDefine::GetDeviceID()},
        {"platform", RuntimeSetting::Platform},
        {"version", ServerDefine::GetVersion()},
        {"account", ServerDefine::GetAccount()},
        {"lang", ServerDefine::GetLanguage()},
        {"finger", ServerDefine::GetFinger()},
        {"channel", RuntimeSetting::Channel},
    });
    Enqueue({.Service = "sso",
             .Act = "do",
             .needAccessToken = false,
             .GetParam = query,
             .callback = [this](const Reply& reply) { OnSignOn(reply); }});
}

void NetManager::OnSignOn(const Reply& reply) {
    const auto data = reply.Value<SSORespData>();
    // The download address is wanted most when this client is refused.
    mDynamicParams["maintain"] = std::to_string(data.udcfg.maintain);
    mDynamicParams["jump_url"] = data.udcfg.jump_url;
    // `IsGameMsgOK` comes first because it also records the reason for a refusal in
    // `mLoginStatus`. A reply without a payload reads as error code 0 and passes it; the empty
    // account then stops the chain here.
    if (!IsGameMsgOK(data.pre_cond) || data.account.empty()) {
        mIsNetting = false;
        Log::Error("接收SSO消息不成功，原因：{}", reply.Message());
        return;
    }

    // Saved before the token request, which reads the account back through `GetAccount` to sign
    // it.
    ServerDefine::SaveAccount(data.account);
    // The key arrives as a double. `NumberText` gives 123456789 as "123456789", where
    // `std::to_string` would add ".000000".
    mUKey = ServerDefine::NumberText(data.ukey);
    mZone = std::to_string(data.zone);
    mInstancePrefix = data.instance_prefix;
    RequestAccessToken();
}

// Only codes 2 (version) and 1 (finger) refuse. Any other code passes and leaves `mLoginStatus` as
// it was.
bool NetManager::IsGameMsgOK(const SSORespData::PreCond& condition) {
    switch (condition.errcode) {
        case SSORespData::PreCond::VersionTooLow:
            Log::Error("版本过低，当前版本：{}", condition.lowest_version);
            mLoginStatus = LoginStaus::LowestVersion;
            return false;
        case SSORespData::PreCond::FingerRefused:
            Log::Error("指纹不对，当前指纹：{}", condition.verify_finger);
            mLoginStatus = LoginStaus::VerfyFinger;
            return false;
        default: return true;
    }
}

void NetManager::RequestAccessToken() {
    // One waiting request is enough, since its reply starts the login and the heartbeat.
    if (IsQueued("access-token", "get")) return;
    const QueryParams query = Signed({{"account", ServerDefine::GetAccount()}, {"login-token", ""}});
    Enqueue({.Service = "access-token",
             .Act = "get",
             .needAccessToken = false,
             .GetParam = query,
             .callback = [this](const Reply& reply) { OnAccessToken(reply); }},
            Place::Head);
}

void NetManager::OnAccessToken(const Reply& reply) {
    const TokenRespData token = reply.Value<TokenRespData>();
    mAccessToken = token.access_token;
    mExpiresin = ServerDefine::NumberText(token.expiresin);
    mLoginStatus = LoginStaus::Success;
    // This runs again for each new token, so the old loop is stopped before its handle is
    // replaced.
    mHeartBeat.Stop();
    mHeartBeat = StartRoutine(HeartBeat());
    // The login is queued at the head, and so passes a heartbeat that may be waiting at the tail.
    RequestLogin();
}

void NetManager::RequestLogin() {
    if (IsQueued("user-info", "login")) return;
    const GamePlayer& player = GamePlayer::Instance();
    // The counts read 0 without a profile, except the two tarot counts, which come from the
    // collection.
    const Json data = {
        {"channel", Channel()},
        {"venture_total", player.GameTimes()},
        {"tarot_total", player.LowerTarotCount()},
        {"tarot_plus_total", player.HighTarotCount()},
        {"best_progress", player.BestProgress()},
        {"ad_times_total", player.AdTotalTimes()},
        {"login_channel", RuntimeSetting::Channel},
    };
    SendRequest("user-info", "login", data, TakeAdLimits);
}

// Never returns by itself; it runs until `mHeartBeat` is stopped. The first beat goes out before
// the first wait.
Routine NetManager::HeartBeat() {
    for (;;) {
        RequestHeartBeat();
        co_await Seconds(60);
    }
}

void NetManager::RequestHeartBeat() {
    // A beat still queued after 60 seconds is not doubled: that turn is skipped and the next one
    // tries again. The null data makes an empty body.
    if (!IsQueued("log", "heartbeat")) SendRequest("log", "heartbeat", nullptr, TakeAdLimits);
}

void NetManager::RequestStartGame(StartGameType startGameType, int mapPointIndex) {
    Json data = {{"select_type", startGameType}};
    // An index of 0 or less leaves "progress" out altogether, while `RequestEndGame` sends
    // whatever index it gets.
    if (mapPointIndex > 0) data["progress"] = mapPointIndex;
    SendRequest("log", "start-venture", data);
}

void NetManager::RequestEndGame(EndGameType endGameType, int mapPointIndex) {
    const Json data = {
        {"result", endGameType},
        {"venture_total", GamePlayer::Instance().GameTimes()},
        {"progress", mapPointIndex},
        {"time_cost", 45},
    };
    SendRequest("log", "end-venture", data);
}

void NetManager::RequestCollectTarot() {
    const GamePlayer& player = GamePlayer::Instance();
    SendRequest("log", "collect-tarot",
                {{"tarot_total", player.LowerTarotCount()}, {"tarot_plus_total", player.HighTarotCount()}});
}

void NetManager::RequestEMailList(bool isNullStillShow) {
    SendRequest("mail", "get-sys-mail", {{"ukey", mUKey}}, [isNullStillShow](const Reply& reply) {
        const std::optional<MailList> mails = reply.Mails();
        const auto& showMail = Service<NetHooks>().showMail;
        // A missing, null or empty-text payload gives no list, and the hook is then called, with
        // an empty one, only if `isNullStillShow` is set. An empty object counts as a list, so it
        // calls the hook either way.
        if (showMail && (mails || isNullStillShow)) showMail(mails.value_or(MailList()));
    });
}

void NetManager::RequestEMailReaded(const std::string& emailID) {
    SendRequest("mail", "read-sys-mail", {{"ukey", mUKey}, {"mail_id", emailID}},
                [](const Reply&) { Log::Debug("已阅读"); });
}

void NetManager::RequestEMailReward(const std::string& emailID) {
    SendRequest("mail", "claim-sys-mail", {{"ukey", mUKey}, {"mail_id", emailID}});
}

void NetManager::ad_analyze(const AdReport& report) {
    constexpr int RewardedVideo = 1;
    // The two `>=` tests rest on the order of `ADAnalyzeStep`: a later step implies the earlier
    // ones. "ad_click" is set for `Click` alone. `int{...}` makes the flags travel as 0 or 1
    // rather than false or true.
    const Json data = {
        {"ad_platform", report.platformID},
        {"ad_model", RewardedVideo},
        {"ad_type", report.type},
        {"ad_pos_mark", report.codeID},
        {"ad_pos_id", report.codeID},
        {"ad_id", report.codeID},
        {"ad_return", int{report.step >= ADAnalyzeStep::RequestResult}},
        {"ad_show", int{report.step >= ADAnalyzeStep::ShowResult}},
        {"ad_time", report.viewingSeconds},
        {"ad_click", int{report.step == ADAnalyzeStep::Click}},
        {"step", report.step},
        {"req_id", report.requestID},
    };
    SendRequest("ad", "analyze", data);
}

void NetManager::ad_click(ADType adType, int requestID) {
    GamePlayer& player = GamePlayer::Instance();
    // Gold and hourglasses are the values last pushed to the observables. Unlike `PlayerData()`,
    // these can be read without a run.
    const Json data = {
        {"ad_type", adType},
        {"cur_progress", player.CurMapTotalCount()},
        {"cur_gold", player.Gold.Value()},
        {"cur_hourglass", player.Hourglass.Value()},
        {"ad_req_id", requestID},
    };
    // This reply carries a single limit, not the list that login and heartbeat replies bring.
    SendRequest("ad", "click", data,
                [](const Reply& reply) { GamePlayer::Instance().UpdateAdLimit(reply.Value<AdClickRespData>().limit); });
}

}  // namespace dusk
