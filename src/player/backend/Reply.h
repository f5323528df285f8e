#pragma once

#include "player/backend/Mail.h"
#include "player/state/AdLimit.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

struct RespCode {
    static constexpr int OK = 0;
    static constexpr int Fail = -1;
    static constexpr int NotFound = 400;
    static constexpr int SystemBusy = 500;
    static constexpr int TokenExpired = 600;
    static constexpr int AccessDenied = 700;
    static constexpr int UnknownService = 800;
};

struct SSORespData {
    struct PreCond {
        static constexpr int FingerRefused = 1;
        static constexpr int VersionTooLow = 2;

        int errcode = 0;
        std::string lowest_version;
        int verify_finger = 0;
    };
    struct Udcfg {
        int maintain = 0;
        std::string jump_url;  ///< Where to download a client that the back end accepts.
    };

    std::string account;
    double ukey = 0;
    int zone = 0;
    std::string instance_prefix;  ///< The base address of every service but sign-on.
    PreCond pre_cond;
    Udcfg udcfg;
};
BOOST_DESCRIBE_STRUCT(SSORespData::PreCond, (), (errcode, lowest_version, verify_finger))
BOOST_DESCRIBE_STRUCT(SSORespData::Udcfg, (), (maintain, jump_url))
BOOST_DESCRIBE_STRUCT(SSORespData, (), (account, ukey, zone, instance_prefix, pre_cond, udcfg))

struct TokenRespData {
    std::string access_token;
    double expiresin = 0;
};
BOOST_DESCRIBE_STRUCT(TokenRespData, (), (access_token, expiresin))

struct LoginRespData {
    std::vector<AdLimit> ad_limits;
};
BOOST_DESCRIBE_STRUCT(LoginRespData, (), (ad_limits))

struct AdClickRespData {
    AdLimit limit;
};
BOOST_DESCRIBE_STRUCT(AdClickRespData, (), (limit))

/// The back end's envelope of "errcode", "errmsg" and "val". Any text makes a reply, though perhaps one without a code.
class Reply {
public:
    explicit Reply(std::string_view text);

    /// The text of a body, which is JSON, or base64 of a text that may be compressed. None, and a line in the log, for
    /// anything else and for a block that claims more than a reply may hold.
    static std::optional<std::string> DecodeResponseData(std::string_view body);

    /// None unless "errcode" is a whole number, or a text of one.
    std::optional<int> Code() const;
    std::string Message() const;
    /// The payload as one of the records above. What is missing or mistyped keeps its default.
    template <class Record>
    Record Value() const;
    /// The payload as mail. None when it is empty text.
    std::optional<MailList> Mails() const;
    /// A short form for the log, without the access token.
    std::string Summary() const;

private:
    std::shared_ptr<const nlohmann::ordered_json> mTree;
};

}  // namespace dusk
