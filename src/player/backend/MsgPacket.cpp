/*
 * Builds a message's address from its service, act and query, and gives none if any value cannot
 * be escaped.
 */
#include "player/backend/MsgPacket.h"

#include "engine/net/HttpCall.h"

#include <fmt/core.h>

namespace dusk {

std::optional<std::string> MsgPacket::GetUri(const std::string& baseAddress, const std::string& accessToken) const {
    const std::optional<std::string> target = Target(accessToken);
    return target ? std::optional(baseAddress + *target) : std::nullopt;
}

std::optional<std::string> MsgPacket::Target(const std::string& accessToken) const {
    // Works on a copy, so a repeated message takes the token current at that time.
    QueryParams query = GetParam;
    if (needAccessToken) query.emplace(query.begin(), "token", accessToken);

    std::string uri = fmt::format("/service/{}/v1/{}", Service, Act);
    // The first pair takes '?' and later ones '&', as in "?token=a&id=7"; keys are not escaped.
    char separator = '?';
    for (const auto& [key, value] : query) {
        const std::optional<std::string> escaped = PercentEncode(value);
        if (!escaped) return std::nullopt;
        uri += fmt::format("{}{}={}", std::exchange(separator, '&'), key, *escaped);
    }
    return uri;
}

}  // namespace dusk
