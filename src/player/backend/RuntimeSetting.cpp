/*
 * Asks the platform anew at each call and keeps no copy here; an unset setting becomes empty text,
 * on which `RequestSSO` gives up.
 */
#include "player/backend/RuntimeSetting.h"

#include "engine/platform/Platform.h"

namespace dusk {
namespace {

std::string Setting(const std::string& name) { return Platform::Current().Setting(name).value_or(""); }

}  // namespace

std::string RuntimeSetting::SSO_url() { return Setting(kSSO_url); }
std::string RuntimeSetting::AppSecret() { return Setting("THREEFOLD_APP_SECRET"); }
std::string RuntimeSetting::RedeemCode() { return Setting("THREEFOLD_REDEEM_CODE"); }

}  // namespace dusk
