#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace dusk {

/// The most that a reply's body may hold, in bytes; also once unpacked.
inline constexpr size_t kMaxReplySize = 8 << 20;

struct HttpRequest {
    std::string url;                   ///< https, or plain http to a loopback host.
    std::vector<std::string> headers;  ///< Each "Name: value".
    std::string body;
    std::chrono::milliseconds timeout{15'000};
    size_t maxReplySize = kMaxReplySize;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no reply came.
    std::string body;
    std::string error;  ///< Why the transfer failed; empty when it did not.

    bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
};

/// One HTTP POST, under way on a thread of its own. Certificates are checked and redirects are not followed.
/// Destroying the call abandons it at once; the completion never runs after that.
class HttpCall {
public:
    /// Runs on the call's thread.
    using Completion = std::function<void(HttpResponse)>;

    HttpCall(HttpRequest request, Completion completion);

private:
    std::jthread mThread;
};

/// What keeps an address from being used, to follow "The address": it cannot be read, or it is neither https nor
/// plain http to this machine. None when it can be used.
std::optional<std::string> AddressProblem(const std::string& url);

/// As `AddressProblem`, for an address that paths are appended to, which holds a scheme, a host and a port alone. A
/// path, a query or a fragment there most often comes of a "/", "?" or "#" in a password that was not escaped, which
/// would send the password's start to another host as its name; none of the address is shown then.
std::optional<std::string> BaseAddressProblem(const std::string& url);

/// Escapes all but the characters that are safe anywhere in an address. None when the library cannot, as for a text
/// of more than a few megabytes.
std::optional<std::string> PercentEncode(std::string_view text);

/// All of an address that may be shown: its scheme, host and port as the library reads them. Its user part, and all
/// that follows its authority, can hold a password: a "#", "?" or "/" in one that is not escaped ends the authority.
std::string ShownOrigin(const std::string& url);

}  // namespace dusk
