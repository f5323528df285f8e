#include "fuzz/Fuzz.h"
#include "player/backend/Reply.h"

namespace dusk {

/// The body of a back end's reply, read as each kind of payload, mail among them.
void Fuzz(std::string_view input) {
    const std::optional<std::string> text = Reply::DecodeResponseData(input);
    if (!text) return;
    const Reply reply(*text);
    reply.Code();
    reply.Message();
    reply.Value<SSORespData>();
    reply.Value<TokenRespData>();
    reply.Value<LoginRespData>();
    reply.Value<AdClickRespData>();
    reply.Mails();
}

}  // namespace dusk
