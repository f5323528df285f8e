#pragma once

#include "player/backend/ServerDefine.h"

#include <functional>
#include <optional>
#include <string>

namespace dusk {

class Reply;

/// One message to the back end.
struct MsgPacket {
    std::string Service;
    std::string Act;
    bool needAccessToken = true;
    QueryParams GetParam;
    std::string body;  ///< JSON, or empty.
    /// Hears the reply that accepts the message. May be empty.
    std::function<void(const Reply&)> callback;

    /// The whole address, with its query escaped. None when a value cannot be escaped.
    std::optional<std::string> GetUri(const std::string& baseAddress, const std::string& accessToken) const;
    /// The path and the query that follow the base address.
    std::optional<std::string> Target(const std::string& accessToken) const;
};

}  // namespace dusk
