#include "player/backend/NetManager.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/Platform.h"
#include "framework/core/Localize.h"
#include "player/backend/RuntimeSetting.h"

#include <algorithm>

namespace dusk {
namespace {

std::optional<Reply> ReplyOf(const HttpResponse& response) {
    if (!response.IsSuccess()) {
        Log::Warn("NetManager: the transfer failed (status {}) {}", response.status, response.error);
        return std::nullopt;
    }
    const std::optional<std::string> text = Reply::DecodeResponseData(response.body);
    return text ? std::optional(Reply(*text)) : std::nullopt;
}

/// Whether an accepted reply to the message shows that the back end is there. Login, mail and ad steps do not count.
bool ProvesTheLink(const MsgPacket& message) {
    return message.Service == "sso" || message.Service == "access-token" || message.Service == "log" ||
           (message.Service == "ad" && message.Act == "click");
}

}  // namespace

bool NetManager::IsNetConnectting() {
    return RuntimeSetting::SSO_url().empty() || Platform::Current().IsNetworkReachable();
}

std::string NetManager::GetDynamicParam(const std::string& key) const {
    const auto found = mDynamicParams.find(key);
    return found == mDynamicParams.end() ? std::string() : found->second;
}

bool NetManager::CheckNetStatus() const {
    const bool wrongFinger = mLoginStatus == LoginStaus::VerfyFinger;
    if (!wrongFinger && mLoginStatus != LoginStaus::LowestVersion) return false;
    if (const auto& showUpdateGate = Service<NetHooks>().showUpdateGate)
        showUpdateGate(Localize(wrongFinger ? "update_wrong_fingerprint" : "update_version_too_low"));
    return true;
}

void NetManager::Update() {
    if (!mInFlight) {
        if (!mQueue.empty() && Time::Now() >= mResumeTime) SendHead();
    } else if (mReply.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        mCall.reset();
        Receive(std::exchange(mInFlight, nullptr), mReply.get());
    }
}

void NetManager::Enqueue(MsgPacket message, Place place) {
    if (RuntimeSetting::SSO_url().empty()) return;
    mQueue.insert(place == Place::Head ? mQueue.begin() : mQueue.end(),
                  std::make_shared<MsgPacket>(std::move(message)));
}

bool NetManager::IsQueued(std::string_view service, std::string_view act) const {
    return std::ranges::any_of(mQueue,
                               [&](const Message& queued) { return queued->Service == service && queued->Act == act; });
}

void NetManager::SendHead() {
    const Message head = mQueue.front();
    const std::string base = head->Service == "sso" ? RuntimeSetting::SSO_url() : mInstancePrefix;
    if (base.empty()) {
        Log::Warn("NetManager: {}/{} is dropped, since sign-on gave no address", head->Service, head->Act);
        mQueue.pop_front();
        return;
    }

    // The setting is the player's to mend, so it is told even without --verbose, though only once: it cannot change.
    const std::optional<std::string> problem = head->Service == "sso" ? BaseAddressProblem(base) : std::nullopt;
    if (problem && !mIsBadAddressTold) {
        Log::Error("NetManager: the setting {} {}; the game cannot sign on", RuntimeSetting::kSSO_url, *problem);
        mIsBadAddressTold = true;
    }

    const std::optional<std::string> uri = head->GetUri(base, mAccessToken);
    if (!uri) {
        Log::Error("NetManager: {}/{} is dropped, since a value of its query cannot be put in an address",
                   head->Service, head->Act);
        mQueue.pop_front();
        return;
    }

    auto promise = std::make_shared<std::promise<std::optional<Reply>>>();
    mReply = promise->get_future();
    mInFlight = head;
    // Refused as the call would refuse it, without showing any of the address.
    if (problem) {
        promise->set_value(ReplyOf(HttpResponse{.error = "The address " + *problem}));
        return;
    }
    // The base address may name a user and a password, and the log may be shown or kept.
    Log::Debug("NetManager: {}{}", ShownOrigin(base), head->Target("").value_or(""));
    mCall.emplace(HttpRequest{*uri, {"Content-Type: application/json"}, head->body},
                  [promise](const HttpResponse& response) { promise->set_value(ReplyOf(response)); });
}

void NetManager::Receive(const Message& sent, const std::optional<Reply>& reply) {
    if (!reply) {
        mIsNetting = false;
        Pause();
        return;
    }

    Log::Debug("NetManager: {}", reply->Summary());
    if (reply->Code() != RespCode::OK) {
        if (reply->Code() == RespCode::TokenExpired) RequestAccessToken();
        Pause();
        return;
    }

    // A fresh token proves nothing yet: the back end may refuse it again.
    if (sent->Service != "access-token") mNextPause = FirstPause;
    // A message that another has displaced meanwhile is sent again in its turn.
    if (mQueue.empty() || mQueue.front() != sent) return;
    mQueue.pop_front();
    if (ProvesTheLink(*sent)) mIsNetting = true;
    if (sent->callback) sent->callback(*reply);
}

void NetManager::Pause() {
    mResumeTime = Time::Now() + mNextPause;
    mNextPause = std::min(2 * mNextPause, LongestPause);
}

}  // namespace dusk
