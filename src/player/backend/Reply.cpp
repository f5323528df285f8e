#include "player/backend/Reply.h"

#include "engine/core/Log.h"
#include "engine/net/HttpCall.h"
#include "engine/storage/Encoding.h"
#include "player/state/RecordJson.h"

#include <charconv>

namespace dusk {
namespace {

using RecordJson::Json;

/// Null when `object` is no object or lacks the member.
const Json& Member(const Json& object, const char* name) {
    static const Json absent;
    const auto found = object.find(name);
    return found == object.end() ? absent : *found;
}

std::string TextOf(const Json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : RecordJson::Dump(value);
}

Mail ReadMail(const std::string& id, const Json& mail) {
    const Json& detail = Member(mail, "detail");
    return {
        .id = id,
        .state = TextOf(Member(mail, "state")),
        .title = TextOf(Member(detail, "title")),
        .content = TextOf(Member(detail, "content")),
        .startTime = TextOf(Member(detail, "start_time")),
        .picture = Base64Decode(TextOf(Member(detail, "pic_res"))).value_or(""),
        .hasReward = detail.contains("reward"),
    };
}

}  // namespace

Reply::Reply(std::string_view text) : mTree(std::make_shared<Json>(RecordJson::Parse(text))) {}

std::optional<std::string> Reply::DecodeResponseData(std::string_view body) {
    // The transfer asks for no encoding, so a gzip body is a peer's mistake rather than ours to unpack. Its bytes hold
    // a "{" more often than not, and no JSON text begins with them.
    if (body.starts_with("\x1F\x8B")) {
        Log::Error("Reply: a reply of {} bytes is dropped, since it is gzip", body.size());
        return std::nullopt;
    }
    if (body.find('{') != body.npos) return std::string(body);
    const std::optional<std::string> bytes = Base64Decode(body);
    if (!bytes) {
        Log::Error("Reply: a reply of {} bytes is dropped, since it is neither JSON nor base64", body.size());
        return std::nullopt;
    }
    // Plain text also begins with what reads as a length, so only a whole valid block counts as compressed.
    if (!IsBlock(*bytes)) return bytes;
    std::optional<std::string> text = DecompressBlock(*bytes, kMaxReplySize);
    if (!text) {
        Log::Error("Reply: a compressed reply is dropped, since it claims {} bytes, more than the {} allowed",
                   StatedBlockLength(*bytes).value_or(0), kMaxReplySize);
    }
    return text;
}

std::optional<int> Reply::Code() const {
    const std::string text = TextOf(Member(*mTree, "errcode"));
    int code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return code;
}

std::string Reply::Message() const { return TextOf(Member(*mTree, "errmsg")); }

template <class Record>
Record Reply::Value() const {
    Record record;
    RecordJson::Read(Member(*mTree, "val"), record);
    return record;
}
template SSORespData Reply::Value() const;
template TokenRespData Reply::Value() const;
template LoginRespData Reply::Value() const;
template AdClickRespData Reply::Value() const;

std::optional<MailList> Reply::Mails() const {
    const Json& payload = Member(*mTree, "val");
    if (payload.is_null() || payload == "") return std::nullopt;
    MailList mails;
    if (payload.is_object())
        for (const auto& entry : payload.items()) mails.push_back(ReadMail(entry.key(), entry.value()));
    return mails;
}

std::string Reply::Summary() const {
    if (!mTree->is_object()) return "(not a JSON object)";
    Json shown = *mTree;
    if (Member(shown, "val").contains("access_token")) shown["val"]["access_token"] = "";
    // The services' address may name a user and a password.
    if (const Json& address = Member(Member(shown, "val"), "instance_prefix"); address.is_string())
        shown["val"]["instance_prefix"] = ShownOrigin(address.get<std::string>());
    constexpr size_t MaxLength = 400;
    return RecordJson::Dump(shown).substr(0, MaxLength);
}

}  // namespace dusk
