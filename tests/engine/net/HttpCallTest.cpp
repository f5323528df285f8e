#include "engine/net/HttpCall.h"

#include <httplib.h>
#include <openssl/x509.h>
#include <sys/mman.h>

#include <climits>
#include <future>

namespace dusk {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

HttpResponse Post(HttpRequest request) {
    std::promise<HttpResponse> response;
    const HttpCall call(std::move(request), [&](HttpResponse reply) { response.set_value(std::move(reply)); });
    return response.get_future().get();
}

/// Runs a server that echoes what is posted to it, for as long as this lives.
class Echo {
public:
    explicit Echo(httplib::Server& server) : mServer(server), mPort(server.bind_to_any_port("127.0.0.1")) {
        server.Post("/", [](const httplib::Request& request, httplib::Response& response) {
            if (request.body == "wait") std::this_thread::sleep_for(300ms);
            response.set_content(request.body, "text/plain");
        });
        mThread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Echo() { mServer.stop(); }

    std::string Url(std::string_view scheme) const { return fmt::format("{}://127.0.0.1:{}/", scheme, mPort); }

private:
    httplib::Server& mServer;
    int mPort;
    std::jthread mThread;
};

TEST(HttpCallTest, RepliesAreBoundedInSizeAndTime) {
    httplib::Server server;
    const Echo echo(server);
    EXPECT_EQ(Post({.url = echo.Url("http"), .body = "黄昏"}).body, "黄昏");
    EXPECT_FALSE(Post({.url = echo.Url("http"), .body = "too long", .maxReplySize = 4}).IsSuccess());
    EXPECT_FALSE(Post({.url = echo.Url("http"), .body = "wait", .timeout = 50ms}).IsSuccess());
    EXPECT_FALSE(Post({.url = "http://127.0.0.1:1/"}).IsSuccess());
}

TEST(HttpCallTest, OnlyHttpsLeavesThisMachine) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://example.org/", "The address uses http://example.org, which is neither https nor plain http to"},
        {"http://127.0.0.1@example.org/", "uses http://example.org, which"},
        {"file:///etc/passwd", "uses file://, which"},
        {"ftp://localhost/", "uses ftp://localhost, which"},
        {"/service", "The address cannot be read ("},
        {"http://exa mple.org/", "The address cannot be read ("},
    };
    for (const auto& [url, told] : cases) EXPECT_THAT(Post({.url = url}).error, HasSubstr(told)) << url;
    for (const char* url : {"https://example.org/", "http://[::1]:5/", "http://localhost/"})
        EXPECT_EQ(AddressProblem(url), std::nullopt) << url;
}

TEST(HttpCallTest, ASelfSignedCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    const Echo echo(server);
    EXPECT_THAT(Post({.url = echo.Url("https")}).error, HasSubstr("certificate"));
}

TEST(HttpCallTest, AValueIsEscapedWholeOrNotAtAll) {
    EXPECT_EQ(PercentEncode("a b&c=d/暮"), "a%20b%26c%3Dd%2F%E6%9A%AE");
    EXPECT_EQ(PercentEncode(""), "");
    // The library refuses a result of more than some megabytes, and takes no length beyond an int. The second is
    // address space only: nothing of it is read.
    EXPECT_EQ(PercentEncode(std::string(9 << 20, ' ')), std::nullopt);
    const std::size_t size = std::size_t{INT_MAX} + 2;
    void* reserved = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(reserved, MAP_FAILED);
    EXPECT_EQ(PercentEncode({static_cast<const char*>(reserved), size}), std::nullopt);
    munmap(reserved, size);
}

TEST(HttpCallTest, AnAddressIsShownAsItsSchemeHostAndPortAlone) {
    // Each password holds "Winter". An unescaped "#", "?" or "/" ends the authority before it, and the rest of the
    // text, the password's tail among it, is then a fragment, a query or a path.
    const std::pair<const char*, const char*> cases[] = {
        {"http://admin:2024#Winter@127.0.0.1:18401", "http://admin:2024"},
        {"http://admin:2024?Winter@127.0.0.1:18401", "http://admin:2024"},
        {"http://admin:2024/Winter@127.0.0.1:18401", "http://admin:2024"},
        {"http://admin:2024%23Winter@127.0.0.1:18401", "http://127.0.0.1:18401"},
        {"http://admin:20@24Winter@127.0.0.1:18401", "(an address that cannot be read)"},
        {"http://admin:Winter#2024@127.0.0.1", "(an address that cannot be read)"},
        {"http://admin:Win ter@127.0.0.1", "(an address that cannot be read)"},
        {"https://admin:Winter@[::1]:3018/service?a=Winter#Winter", "https://[::1]:3018"},
        {"https://Winter@example.org", "https://example.org"},
        {"https://:Winter@example.org:3018/", "https://example.org:3018"},
        {"example.org:3018", "(an address that cannot be read)"},
    };
    for (const auto& [url, shown] : cases) EXPECT_EQ(ShownOrigin(url), shown) << url;
}

}  // namespace
}  // namespace dusk
