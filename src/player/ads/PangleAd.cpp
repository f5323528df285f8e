/*
 * Keeps one shared entry per ad slot and takes it from request through loading to playing. Load
 * callbacks update the entry before they tell the receiver, and display callbacks go through
 * Report, which works on the entry last shown. A video that closes, completes or fails to play
 * leaves the table, so the next request starts a new load.
 */
#include "player/ads/PangleAd.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "player/state/GamePlayer.h"

#include <algorithm>

namespace dusk {

const ADConfig* PangleAd::GetRewardConfigByType(ADType type) const {
    const auto& rows = mConfig.configs;
    // The search runs from the back, so when two rows share a type the later one wins.
    const auto last = std::ranges::find(rows.rbegin(), rows.rend(), static_cast<int>(type), &ADConfig::type);
    if (last == rows.rend()) {
        LogError("广告类型未找到");
        return nullptr;
    }
    LogInfo("curConfig.id=" + last->id);
    // Points into mConfig, so the rows must not be changed while a caller holds it.
    return &*last;
}

PangleAd::Entry PangleAd::LoadedEntry(ADType type) const {
    const ADConfig* row = GetRewardConfigByType(type);
    const auto found = row ? mRewardAds.find(row->id) : mRewardAds.end();
    return found != mRewardAds.end() && found->second->rewardAd ? found->second : nullptr;
}

const ADInfo* PangleAd::LoadRewardAd(ADType type) {
    const ADConfig* row = GetRewardConfigByType(type);
    if (!row) return nullptr;

    Entry& entry = mRewardAds[row->id];
    // The ID is drawn once per entry: a retry after a failed load keeps it, while a load after a
    // finished video gets a new one.
    if (!entry) entry = std::make_shared<ADClosure>(ADInfo{row->id, type, GamePlayer::Instance().generateADID()});
    if (entry->loading)
        LogInfo("广告加载中");
    else if (entry->rewardAd)
        LogInfo("广告已加载");
    else
        StartLoad(entry, *row);
    return &entry->info;
}

void PangleAd::StartLoad(const Entry& entry, const ADConfig& row) {
    // The callbacks hold the entry by shared pointer, so it outlives the call however late the
    // answer comes.
    const auto onError = [this, entry](int, const std::string& message) {
        entry->loading = false;
        LogError("OnRewardError: " + message);
        mReceiver.LoadComplete(*this, entry->info, LoadState::Error);
    };
    const auto onLoaded = [this, entry](std::shared_ptr<RewardVideoAd> video) {
        LogInfo("OnRewardVideoAdLoad");
        entry->loading = false;
        // Stored before the receiver is told, because a window may show the video from inside that
        // call.
        entry->rewardAd = std::move(video);
        mReceiver.LoadComplete(*this, entry->info, LoadState::Sucess);
    };
    const auto onCached = [this] { LogInfo("OnRewardVideoCached"); };

    entry->loading = true;
    const AdSlot slot{.codeID = row.id, .rewardName = row.name, .userID = GamePlayer::Instance().GameData().UUID};
    Service<IAdNetwork>().LoadRewardVideoAd(slot, {{this, onError}, {this, onLoaded}, {this, onCached}});
}

void PangleAd::ShowReward(ADType type) {
    const Entry entry = LoadedEntry(type);
    if (!entry) {
        LogError("请先加载广告");
        return;
    }

    mCurrentAD = entry;
    entry->showStartTime = Time::Now();
    const auto reporting = [this](DisplayState state) { return Delegate<>(this, [this, state] { Report(state); }); };
    const auto onRewardVerify = [this](bool verified, int amount, const std::string& name) {
        LogInfo(fmt::format("reward={},{},{}", verified, amount, name));
    };
    entry->rewardAd->Show({
        .onShow = reporting(DisplayState::Show),
        .onBarClick = reporting(DisplayState::Click),
        .onClose = reporting(DisplayState::Close),
        .onComplete = reporting(DisplayState::Complete),
        .onError = reporting(DisplayState::Error),
        .onRewardVerify = {this, onRewardVerify},
    });
}

void PangleAd::Report(DisplayState state) {
    // Whole seconds, cut and not rounded: 12.9 seconds of play are reported as 12.
    mCurrentAD->info.showTimeSeconds = static_cast<int>(Time::Now() - mCurrentAD->showStartTime);
    mReceiver.DisplayComplete(*this, mCurrentAD->info, state);
    // Close and Complete may both arrive; the first removes the entry, and the second still finds
    // it through mCurrentAD and erases nothing.
    if (state != DisplayState::Show && state != DisplayState::Click)
        std::erase_if(mRewardAds, [this](const auto& held) { return held.second == mCurrentAD; });
}

void PangleAd::LogInfo(std::string_view message) const {
    Log::Debug("[ADManager][platform={}]{}", platformID(), message);
}

void PangleAd::LogError(std::string_view message) const {
    Log::Error("[ADManager][platform={}]{}", platformID(), message);
}

}  // namespace dusk
