#pragma once

#include <string>
#include <utility>
#include <vector>

namespace dusk {

/// Query parameters in the order in which they travel, not yet escaped.
using QueryParams = std::vector<std::pair<std::string, std::string>>;

/// The identities, stamps and signature that the sign-on messages carry.
namespace ServerDefine {

/// SHA-1 over the values in the order of their keys, followed by the app secret.
std::string GetSign(QueryParams parameters);
/// Unix seconds with their fraction.
std::string GetTimestamp();
/// The same seconds as a number.
double GetTs();
/// A draw from the game's seeded random source.
std::string GetNonce();
inline std::string GetFinger() { return "finger"; }
inline std::string GetVersion() { return "1.0.0"; }
std::string GetLanguage();
/// A number as the back end writes it: at most 15 significant digits.
std::string NumberText(double number);

// Each identity is kept twice, in a file and in the preference store; the file is read first.

/// Empty until the back end has given one.
std::string GetAccount();
void SaveAccount(const std::string& account);
/// The stored id. The first call stores the machine's own, or else a new GUID.
std::string GetDeviceID();

}  // namespace ServerDefine
}  // namespace dusk
