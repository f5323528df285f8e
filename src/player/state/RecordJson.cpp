#include "player/state/RecordJson.h"

namespace dusk::RecordJson {
namespace {

/// Reads a text without keeping it, and stops at the first token past the bounds, so that a text of a million `[`
/// costs no more than one of a few.
class BoundsCheck final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Take(); }
    bool boolean(bool) override { return Take(); }
    bool number_integer(number_integer_t) override { return Take(); }
    bool number_unsigned(number_unsigned_t) override { return Take(); }
    bool number_float(number_float_t, const string_t&) override { return Take(); }
    bool string(string_t&) override { return Take(); }
    bool binary(binary_t&) override { return Take(); }
    bool key(string_t&) override { return Take(); }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Copying and printing a tree recurse, and an ordered object finds its keys linearly: so both are bounded.
    static constexpr int kMaxDepth = 32;

    bool Take() { return --mTokensLeft >= 0; }
    bool Open() { return ++mDepth <= kMaxDepth && Take(); }
    bool Close() {
        --mDepth;
        return Take();
    }

    int mDepth = 0;
    int mTokensLeft = 20'000;
};

}  // namespace

Json Parse(std::string_view text) {
    BoundsCheck check;
    if (!Json::sax_parse(text, &check)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace dusk::RecordJson
