#include "player/backend/MsgPacket.h"

#include "engine/net/HttpCall.h"

#include <fmt/core.h>

namespace dusk {

std::string MsgPacket::GetUri(const std::string& baseAddress, const std::string& accessToken) const {
    QueryParams query = GetParam;
    if (needAccessToken) query.emplace(query.begin(), "token", accessToken);

    std::string uri = fmt::format("{}/service/{}/v1/{}", baseAddress, Service, Act);
    char separator = '?';
    for (const auto& [key, value] : query)
        uri += fmt::format("{}{}={}", std::exchange(separator, '&'), key, PercentEncode(value));
    return uri;
}

}  // namespace dusk
