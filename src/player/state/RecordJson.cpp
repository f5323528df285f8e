#include "player/state/RecordJson.h"

namespace dusk::RecordJson {

Json Parse(std::string_view text) {
    // Copying and printing a tree recurse, and an ordered object finds its keys linearly: so both are bounded here.
    constexpr int MaxDepth = 32;
    int tokensLeft = 20'000;
    bool excessive = false;
    const auto keep = [&](int depth, Json::parse_event_t, Json&) {
        excessive = excessive || depth > MaxDepth || --tokensLeft < 0;
        return !excessive;
    };
    Json json = Json::parse(text, keep, false);
    return excessive ? Json(Json::value_t::discarded) : json;
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace dusk::RecordJson
