#pragma once

#include "engine/platform/HeadlessPlatform.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace dusk {

/// A back end on this machine. It checks the form and signature of each request, and fails the test on a bad one.
class LoopbackBackEnd {
public:
    static constexpr char kSecret[] = "00112233445566778899aabbccddeeff00112233";
    static constexpr char kAccount[] = "an account&more=1";

    /// An answer out of the ordinary.
    struct Answer {
        std::string body;
        int status = 200;
        bool held = false;  ///< Waits for `Release`.
    };

    /// Points the machine's settings at this back end.
    explicit LoopbackBackEnd(HeadlessPlatform& machine);
    ~LoopbackBackEnd();

    /// Answers the next request of an act, such as "log/heartbeat", this way. Several are used in turn.
    void AnswerNext(const std::string& act, Answer answer);
    void Release() { mReleased = true; }
    /// The token given last stops being accepted.
    void ExpireToken();

    /// The acts requested so far.
    std::vector<std::string> Acts() const;
    /// The bodies sent with one act.
    std::vector<std::string> Bodies(const std::string& act) const;

    std::atomic<bool> compress = false;

private:
    Answer Serve(const std::string& act, const httplib::Request& request);
    std::string Payload(const std::string& act) const;
    std::string Token() const { return "key+/" + std::to_string(mTokenNumber); }

    std::unique_ptr<httplib::Server> mServer;
    std::string mAddress;
    mutable std::mutex mMutex;
    std::vector<std::pair<std::string, std::string>> mRequests;
    std::map<std::string, std::deque<Answer>> mAnswers;
    int mTokenNumber = 1;
    std::atomic<bool> mReleased = false;
    std::jthread mThread;
};

}  // namespace dusk
