#pragma once

#include "engine/net/HttpCall.h"
#include "engine/routine/Routine.h"
#include "framework/core/MonoSingleton.h"
#include "player/backend/MsgPacket.h"
#include "player/backend/Reply.h"

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace dusk {

/// The windows that the client opens; `app` fills them in. An unset hook does nothing.
struct NetHooks {
    std::function<void(const MailList&)> showMail;
    std::function<void(const std::string& message)> showUpdateGate;
};

enum class ADAnalyzeStep { Request = 1, RequestResult = 2, ShowResult = 3, Click = 4 };

/// One step in the life of a rewarded video.
struct AdReport {
    ADAnalyzeStep step{};
    int requestID = 0;
    int platformID = 0;
    ADType type{};
    std::string codeID;
    int viewingSeconds = 0;
};

/// The back end's client. Messages go out one at a time, in order, and each is repeated until it is accepted. Nothing
/// waits for a reply, and with no sign-on address set nothing is sent.
class NetManager : public MonoSingleton<NetManager> {
public:
    enum class LoginStaus { OffLine = 0, Success = 1, LowestVersion = 2, VerfyFinger = 3 };
    enum class StartGameType { Continue = 1, Restart = 2 };
    enum class EndGameType { Fail = 1, Finished = 2 };

    /// Signs on, fetches a token, logs in and starts the heartbeat.
    void RequestSSO();
    void RequestStartGame(StartGameType startGameType, int mapPointIndex);
    void RequestEndGame(EndGameType endGameType, int mapPointIndex);
    void RequestCollectTarot();
    /// The reply opens the mail window; an empty one only when `isNullStillShow`.
    void RequestEMailList(bool isNullStillShow);
    void RequestEMailReaded(const std::string& emailID);
    void RequestEMailReward(const std::string& emailID);
    void ad_analyze(const AdReport& report);
    void ad_click(ADType adType, int requestID);

    /// Whether the device can reach the network. Always true with no sign-on address, since nothing then needs it.
    static bool IsNetConnectting();
    /// Whether the back end last accepted a sign-on, a token, a report or an ad click. False after a failed transfer
    /// or a refused sign-on.
    bool IsNetting() const { return mIsNetting; }
    LoginStaus CurLoginStaus() const { return mLoginStatus; }
    /// The player's key; empty until sign-on has answered.
    const std::string& UKey() const { return mUKey; }
    const std::string& Zone() const { return mZone; }
    /// The token's lifetime as the back end gave it. The client renews a token only when a message is refused.
    const std::string& Expiresin() const { return mExpiresin; }
    // Always empty: this client has no login token, and its login names no channel.
    static std::string LoginToken() { return {}; }
    static std::string Channel() { return {}; }
    /// "maintain" or "jump_url" from sign-on; empty when unknown.
    std::string GetDynamicParam(const std::string& key) const;
    /// Opens the update gate and answers true when sign-on refused this client.
    bool CheckNetStatus() const;
    /// Messages not accepted yet, the one under way included.
    int PendingCount() const { return static_cast<int>(mQueue.size()); }

private:
    using Message = std::shared_ptr<const MsgPacket>;
    enum class Place { Head, Tail };
    static constexpr float FirstPause = 1;
    static constexpr float LongestPause = 60;

    // The queue (NetManager.cpp).
    void Update() override;
    void Enqueue(MsgPacket message, Place place = Place::Tail);
    bool IsQueued(std::string_view service, std::string_view act) const;
    void SendHead();
    void Receive(const Message& sent, const std::optional<Reply>& reply);
    void Pause();

    // The messages (NetManagerRequests.cpp).
    void SendRequest(std::string service, std::string act, const nlohmann::ordered_json& data,
                     std::function<void(const Reply&)> listener = {});
    void RequestAccessToken();
    void RequestLogin();
    void RequestHeartBeat();
    Routine HeartBeat();
    void OnSignOn(const Reply& reply);
    bool IsGameMsgOK(const SSORespData::PreCond& condition);
    void OnAccessToken(const Reply& reply);

    std::deque<Message> mQueue;
    Message mInFlight;
    std::future<std::optional<Reply>> mReply;  ///< Set on the call's thread; none for a failed transfer.
    std::optional<HttpCall> mCall;
    double mResumeTime = 0;
    float mNextPause = FirstPause;
    bool mIsBadAddressTold = false;

    bool mIsNetting = false;
    LoginStaus mLoginStatus = LoginStaus::OffLine;
    std::string mUKey;
    std::string mZone;
    std::string mInstancePrefix;
    std::string mAccessToken;
    std::string mExpiresin;
    std::map<std::string, std::string> mDynamicParams;
    RoutineHandle mHeartBeat;
};

}  // namespace dusk
