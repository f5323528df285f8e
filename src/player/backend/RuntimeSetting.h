#pragma once

#include <string>

/// What differs from one deployment to another. The three settings come from the environment and are empty when unset.
namespace dusk::RuntimeSetting {

inline constexpr char Platform[] = "android";
inline constexpr char Channel[] = "tolvar_taptap";

/// The name of the setting that `SSO_url` reads.
inline constexpr char kSSO_url[] = "THREEFOLD_SSO_URL";
/// The sign-on service: scheme, host and port.
std::string SSO_url();
/// Signs the two sign-on messages. Never log it.
std::string AppSecret();
std::string RedeemCode();

}  // namespace dusk::RuntimeSetting
