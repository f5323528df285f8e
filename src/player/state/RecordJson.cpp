#include "player/state/RecordJson.h"

namespace dusk::RecordJson {
namespace {

/// Reads a text without keeping it, and stops at the first token past the bounds, so that a text of a million `[`
/// costs no more than one of a few.
class BoundsCheck : public nlohmann::json_sax<Json> {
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

protected:
    int Depth() const { return mDepth; }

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

/// Reads a text as `BoundsCheck` does, up to the string that a member of the outermost object holds.
class MemberFinder final : public BoundsCheck {
public:
    explicit MemberFinder(std::string_view name) : mName(name) {}

    bool key(string_t& name) override {
        mIsNext = Depth() == 1 && name == mName;
        return BoundsCheck::key(name);
    }
    bool string(string_t& value) override {
        if (!mIsNext || Depth() != 1) return BoundsCheck::string(value);
        mFound = std::move(value);
        return false;
    }
    std::optional<std::string>& Found() { return mFound; }

private:
    std::string_view mName;
    bool mIsNext = false;
    std::optional<std::string> mFound;
};

}  // namespace

std::optional<std::string> FindString(std::string_view text, std::string_view name) {
    MemberFinder finder(name);
    Json::sax_parse(text, &finder);
    return std::move(finder.Found());
}

Json Parse(std::string_view text) {
    BoundsCheck check;
    if (!Json::sax_parse(text, &check)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace dusk::RecordJson
