/*
 * Stands between the windows and the ad platform. Requests go down to the platform made in Init,
 * which must therefore run before any other call. Results come back through LoadComplete and
 * DisplayComplete, which turn them into window messages and reports to the back end.
 */
#include "player/ads/ADManager.h"

#include "engine/assets/Assets.h"
#include "framework/core/UIMsgMgr.h"
#include "player/ads/PangleAd.h"
#include "player/backend/NetManager.h"
#include "player/state/RecordJson.h"

namespace dusk {
namespace {

ADPlatformConfig LoadConfig() {
    ADPlatformConfig config;
    // Without the asset the list of slots stays empty, so every load returns null and reports
    // nothing.
    if (const auto asset = Service<Assets>().Find<TextAsset>("ChuanShanJiaPlatformConfig"))
        RecordJson::Read(RecordJson::Parse(asset->text), config);
    return config;
}

void Analyze(ADAnalyzeStep step, const IADPlatformInterface& platform, const ADInfo& ad) {
    NetManager::Instance().ad_analyze({step, ad.uniqueID, platform.platformID(), ad.type, ad.ID, ad.showTimeSeconds});
}

}  // namespace

void ADManager::Init() { mPlatform = std::make_unique<PangleAd>(*this, LoadConfig()); }

void ADManager::LoadAd(ADType type) {
    // An ad also comes back while its load is under way or done, so asking twice reports Request
    // twice with the same uniqueID.
    if (const ADInfo* ad = mPlatform->LoadRewardAd(type)) Analyze(ADAnalyzeStep::Request, *mPlatform, *ad);
}

void ADManager::ShowOrLoadAd(ADType type) {
    if (IsAdCached(type))
        ShowRewardAd(type);
    else
        LoadAd(type);
}

void ADManager::LoadComplete(const IADPlatformInterface& platform, const ADInfo& ad, LoadState state) {
    if (state != LoadState::Sucess) return;
    Analyze(ADAnalyzeStep::RequestResult, platform, ad);
    UIMsgMgr::Instance().DispatchMessage(MsgDef::MSG_ADS_PREPARED);
}

void ADManager::DisplayComplete(const IADPlatformInterface& platform, const ADInfo& ad, DisplayState state) {
    if (state == DisplayState::Error) return;
    if (state == DisplayState::Show) {
        NetManager::Instance().ad_click(ad.type, ad.uniqueID);
        return;
    }
    UIMsgMgr::Instance().DispatchMessage(MsgDef::MSG_ADS_COMPLETE);
    Analyze(state == DisplayState::Click ? ADAnalyzeStep::Click : ADAnalyzeStep::ShowResult, platform, ad);
}

}  // namespace dusk
