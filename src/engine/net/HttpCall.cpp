/*
 * Sends one HTTP POST on a thread of its own and calls the completion on that same thread. Post
 * checks the address, sets up the transfer and lets Perform drive it until it finishes or the stop
 * token fires; a call stopped before its end does not reach the completion. The address helpers
 * serve that check and can also be called on their own. Their messages name an address by
 * ShownOrigin, which leaves out user, password and path.
 */
#include "engine/net/HttpCall.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <climits>
#include <memory>
#include <mutex>
#include <optional>

namespace dusk {
namespace {

template <auto Free>
struct Releaser {
    void operator()(auto* handle) const { Free(handle); }
};
template <class Handle, auto Free>
using Owned = std::unique_ptr<Handle, Releaser<Free>>;

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    // curl allocates the text and `owner` frees it once it has been copied. A part that the
    // address lacks leaves `text` null, which std::string must not be given.
    Owned<char, curl_free> owner(text);
    return text ? text : "";
}

bool IsLoopback(CURLU* url) {
    const std::string host = UrlPart(url, CURLUPART_HOST);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

/// Plain HTTP would show the access token to the whole network.
bool IsAllowed(CURLU* url) {
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

struct ReplyBuffer {
    std::string text;
    size_t limit;

    /// Taking less than was offered aborts the transfer.
    static size_t Append(char* bytes, size_t, size_t count, void* self) {
        auto& buffer = *static_cast<ReplyBuffer*>(self);
        // With a limit of 100 and 90 bytes held, 10 more are taken but 11 are refused.
        if (buffer.text.size() + count > buffer.limit) return 0;
        buffer.text.append(bytes, count);
        return count;
    }
};

/// Drives a transfer to its end. None when it was stopped first.
std::optional<CURLcode> Perform(CURL* transfer, const std::stop_token& stop) {
    Owned<CURLM, curl_multi_cleanup> driver(curl_multi_init());
    // The callback runs on the thread that asks for the stop, from where curl_multi_wakeup may be
    // called. It is declared after `driver` and so destroyed first; its destructor waits for a
    // callback in progress, which therefore cannot meet a freed driver.
    std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
    curl_multi_add_handle(driver.get(), transfer);

    std::optional<CURLcode> result;
    // A wake-up that comes just before the poll makes that poll return at once, so a stop does not
    // wait out the full second.
    while (!result && !stop.stop_requested()) {
        int count = 0;
        if (curl_multi_perform(driver.get(), &count) != CURLM_OK)
            result = CURLE_FAILED_INIT;
        else if (const CURLMsg* done = curl_multi_info_read(driver.get(), &count))
            result = done->data.result;
        else
            curl_multi_poll(driver.get(), nullptr, 0, 1000, nullptr);
    }
    // curl wants the transfer taken out before either handle is freed.
    curl_multi_remove_handle(driver.get(), transfer);
    return result;
}

std::optional<HttpResponse> Post(const HttpRequest& request, const std::stop_token& stop) {
    static std::once_flag libraryReady;
    std::call_once(libraryReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    HttpResponse response;
    if (const std::optional<std::string> problem = AddressProblem(request.url)) {
        response.error = "The address " + *problem;
        return response;
    }
    Owned<CURLU, curl_url_cleanup> url(curl_url());
    curl_url_set(url.get(), CURLUPART_URL, request.url.c_str(), 0);

    // Without an empty "Expect", a large body would wait for the server's leave.
    Owned<curl_slist, curl_slist_free_all> headers(curl_slist_append(nullptr, "Expect:"));
    // The list already has a first entry, so curl appends behind it and the head that `headers`
    // owns stays the same.
    for (const std::string& header : request.headers) curl_slist_append(headers.get(), header.c_str());

    ReplyBuffer reply{"", request.maxReplySize};
    // Declared after the address, the headers and the reply buffer, which curl uses by pointer, so
    // that it is destroyed before them.
    Owned<CURL, curl_easy_cleanup> owner(curl_easy_init());
    CURL* transfer = owner.get();
    curl_easy_setopt(transfer, CURLOPT_CURLU, url.get());
    curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    // curl does not copy the body but reads it from `request`, which must live until the transfer
    // ends. The size set above lets the body contain zero bytes.
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    // curl takes 0 to mean no time limit.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &ReplyBuffer::Append);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a slow name lookup when stopped.
    if (IsLoopback(url.get())) curl_easy_setopt(transfer, CURLOPT_PROXY, "");

    const std::optional<CURLcode> result = Perform(transfer, stop);
    if (!result) return std::nullopt;

    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.body = std::move(reply.text);
    // Status and body are filled in even beside an error, so a reply that broke the limit still
    // shows the part received before. A status such as 404 is no error here; the caller must look
    // at `status`.
    if (*result != CURLE_OK) response.error = curl_easy_strerror(*result);
    return response;
}

}  // namespace

HttpCall::HttpCall(HttpRequest request, Completion completion)
    : mThread([request = std::move(request), completion = std::move(completion)](const std::stop_token& stop) {
          // The lambda owns the request, which keeps it alive for the whole of Post. The
          // completion must be fit to run on this thread.
          if (std::optional<HttpResponse> response = Post(request, stop)) completion(std::move(*response));
      }) {}

std::optional<std::string> AddressProblem(const std::string& url) {
    Owned<CURLU, curl_url_cleanup> parts(curl_url());
    if (const CURLUcode code = curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0); code != CURLUE_OK)
        return fmt::format("cannot be read ({})", curl_url_strerror(code));
    if (!IsAllowed(parts.get()))
        return fmt::format("uses {}, which is neither https nor plain http to this machine", ShownOrigin(url));
    return std::nullopt;
}

std::optional<std::string> BaseAddressProblem(const std::string& url) {
    Owned<CURLU, curl_url_cleanup> parts(curl_url());
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        // curl gives "/" as the path of a bare host. An unescaped "/" in a password ends the host
        // part early, so the rest of the password turns up here as a path.
        const std::string path = UrlPart(parts.get(), CURLUPART_PATH);
        if ((!path.empty() && path != "/") || !UrlPart(parts.get(), CURLUPART_QUERY).empty() ||
            !UrlPart(parts.get(), CURLUPART_FRAGMENT).empty())
            return "holds more than a scheme, a host and a port (a \"/\", \"?\" or \"#\" in a password is written "
                   "%2F, %3F or %23)";
    }
    // An address that could not be parsed also comes here, to get its reason.
    return AddressProblem(url);
}

std::optional<std::string> PercentEncode(std::string_view text) {
    if (text.empty()) return "";  // A length of 0 would ask the library to measure the text itself.
    if (text.size() > INT_MAX) return std::nullopt;
    // Turns "a&b" into "a%26b". The length is passed because a string_view need not end in a zero;
    // the check against INT_MAX keeps the cast from changing it.
    Owned<char, curl_free> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    if (!escaped) return std::nullopt;
    return escaped.get();
}

std::string ShownOrigin(const std::string& url) {
    // The flag in the next call lets an address be named even when curl does not support its
    // scheme.
    Owned<CURLU, curl_url_cleanup> parts(curl_url());
    // An address that cannot be read cannot be sent either; its text might still hold a password.
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return "(an address that cannot be read)";
    // Found only when the address itself names a port; curl is not asked to fill in the scheme's
    // default.
    const std::string port = UrlPart(parts.get(), CURLUPART_PORT);
    return fmt::format("{}://{}{}{}", UrlPart(parts.get(), CURLUPART_SCHEME), UrlPart(parts.get(), CURLUPART_HOST),
                       port.empty() ? "" : ":", port);
}

}  // namespace dusk
