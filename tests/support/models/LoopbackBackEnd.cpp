/*
 * Runs an HTTP server on a thread of its own and answers service calls with planned answers or
 * standard payloads. `Serve` notes and checks a request under the lock; the handler then waits if
 * the answer is held, and writes it out. The test plans and reads from its own thread, so the
 * requests, the plans and the token number are guarded by `mMutex`, and the two flags are atomic.
 */
#include "support/models/LoopbackBackEnd.h"

#include "engine/storage/Encoding.h"

#include <httplib.h>
#include <openssl/sha.h>

#include <nlohmann/json.hpp>

namespace dusk {
namespace {

void CheckSignedQuery(const httplib::Request& request, const std::string& keys) {
    // Without a '?', `find` gives npos, adding 1 wraps to 0, and the whole target is compared and
    // fails.
    const std::string query = request.target.substr(request.target.find('?') + 1);
    // The raw target is used because it keeps the order of the keys and the escapes.
    // "account=x&nonce=1" becomes "account&nonce". An '&' left unescaped in a value would show up
    // as one more key.
    EXPECT_EQ(std::regex_replace(query, std::regex("=[^&]*"), ""), keys + "&nonce&ts&sign");
    EXPECT_EQ(request.body, "");

    std::string text;
    // The signature covers the decoded values in the order of `params`, which is sorted by key and
    // not as sent. Values a, b, c and d for account, login-token, nonce and ts give "abcd", then
    // the secret.
    for (const auto& [key, value] : request.params)
        if (key != "sign") text += value;
    text += LoopbackBackEnd::kSecret;
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    std::string sign;
    for (unsigned char byte : digest) sign += fmt::format("{:02x}", byte);
    EXPECT_EQ(request.get_param_value("sign"), sign);
}

}  // namespace

LoopbackBackEnd::LoopbackBackEnd(HeadlessPlatform& machine) : mServer(std::make_unique<httplib::Server>()) {
    mServer->Post(
        "/service/([a-z-]+)/v1/([a-z-]+)", [this](const httplib::Request& request, httplib::Response& response) {
            // `Serve` has let go of the lock by the time an answer is held, so other requests are
            // still served meanwhile. `mReleased` is not reset: after `Release`, later held
            // answers go out at once.
            const Answer answer = Serve(request.matches[1].str() + "/" + request.matches[2].str(), request);
            while (answer.held && !mReleased) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            response.status = answer.status;
            response.set_content(compress ? Base64Encode(CompressBlock(answer.body)) : answer.body, "text/plain");
        });
    // Binding comes before listening, so the free port that the system picks is known for the
    // address.
    mAddress = fmt::format("http://127.0.0.1:{}", mServer->bind_to_any_port("127.0.0.1"));
    // The wait below keeps the constructor from returning before the server runs, so `stop` cannot
    // come too early either.
    mThread = std::jthread([this] { mServer->listen_after_bind(); });
    while (!mServer->is_running()) std::this_thread::yield();

    machine.settings["THREEFOLD_SSO_URL"] = mAddress;
    machine.settings["THREEFOLD_APP_SECRET"] = kSecret;
    machine.reachable = true;
}

LoopbackBackEnd::~LoopbackBackEnd() {
    // A held handler would otherwise loop on and keep the server from finishing. The thread is the
    // last member, so it is joined before the server is destroyed.
    Release();
    mServer->stop();
}

LoopbackBackEnd::Answer LoopbackBackEnd::Serve(const std::string& act, const httplib::Request& request) {
    const std::scoped_lock lock(mMutex);
    mRequests.emplace_back(act, request.body);
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
    if (act == "sso/do") {
        CheckSignedQuery(request, "deviceid&platform&version&account&lang&finger&channel");
    } else if (act == "access-token/get") {
        CheckSignedQuery(request, "account&login-token");
        EXPECT_EQ(request.get_param_value("account"), kAccount);
    } else if (request.get_param_value("token") != Token()) {
        // A stale token is answered with an error code and does not fail the test. The planned
        // answers stay untouched, so a retry with a new token gets them.
        return {R"({"errcode":600})"};
    }

    std::deque<Answer>& planned = mAnswers[act];
    if (planned.empty()) return {R"({"errcode":0,"errmsg":"","val":)" + Payload(act) + "}"};
    const Answer answer = planned.front();
    planned.pop_front();
    return answer;
}

// Gives the JSON text for "val". `Serve` calls it with the lock held, which the token number
// needs.
std::string LoopbackBackEnd::Payload(const std::string& act) const {
    using Json = nlohmann::json;
    if (act == "sso/do")
        return Json{{"account", kAccount}, {"ukey", 123456789012345.0}, {"zone", 3}, {"instance_prefix", mAddress}}
            .dump();
    if (act == "access-token/get") return Json{{"access_token", Token()}, {"expiresin", 7200}}.dump();
    if (act == "user-info/login") return R"({"ad_limits":[{"type":1,"remain_count":4},{"type":2,"remain_count":1}]})";
    if (act == "ad/click") return R"({"limit":{"type":1,"remain_count":3}})";
    if (act == "mail/get-sys-mail")
        return R"({"m9":{"state":0,"detail":{"title":"Welcome","content":"Hello","start_time":"today","reward":1}},
                   "m2":{"state":"1","detail":{"title":"News","pic_res":"not base64!"}},"m3":7})";
    return R"("")";
}

void LoopbackBackEnd::AnswerNext(const std::string& act, Answer answer) {
    const std::scoped_lock lock(mMutex);
    mAnswers[act].push_back(std::move(answer));
}

void LoopbackBackEnd::ExpireToken() {
    const std::scoped_lock lock(mMutex);
    // "key+/1" becomes "key+/2", which the next "access-token/get" hands out.
    ++mTokenNumber;
}

std::vector<std::string> LoopbackBackEnd::Acts() const {
    const std::scoped_lock lock(mMutex);
    std::vector<std::string> acts;
    for (const auto& [act, body] : mRequests) acts.push_back(act);
    return acts;
}

std::vector<std::string> LoopbackBackEnd::Bodies(const std::string& act) const {
    const std::scoped_lock lock(mMutex);
    std::vector<std::string> bodies;
    for (const auto& [requested, body] : mRequests)
        if (requested == act) bodies.push_back(body);
    return bodies;
}

}  // namespace dusk
