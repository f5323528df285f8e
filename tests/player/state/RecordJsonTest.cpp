/*
 * Checks that RecordJson gives up on text that is too deep, too long or malformed, and that a
 * single string member can be found without a full parse.
 */
#include "player/state/RecordJson.h"

#include <gtest/gtest.h>

#include <chrono>

namespace dusk {
namespace {

using namespace std::chrono_literals;

// 32 nested arrays are read and 33 are not.
TEST(RecordJsonTest, ReadingStopsAtTheFirstTokenPastTheBounds) {
    const auto nested = [](int depth) { return std::string(depth, '[') + "0" + std::string(depth, ']'); };
    EXPECT_TRUE(RecordJson::Parse(nested(32)).is_array());
    EXPECT_TRUE(RecordJson::Parse(nested(33)).is_discarded());
    // Each zero is a token, and so are the brackets.
    std::string fits = "[";
    // 19,998 zeros and two brackets make 20,000 tokens, the most that is read; one more zero is
    // refused.
    for (int i = 0; i < 19'998; ++i) fits += i ? ",0" : "0";
    EXPECT_TRUE(RecordJson::Parse(fits + "]").is_array());
    EXPECT_TRUE(RecordJson::Parse(fits + ",0]").is_discarded());

    // Read to its end, this text would cost seconds and gigabytes.
    const std::string hostile(64 << 20, '[');
    // The depth limit is passed at the 33rd bracket, so the time must not grow with the 64 MiB of
    // text.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(RecordJson::Parse(hostile).is_discarded());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
}

// A text cut off after the member still gives it. Members of inner objects and plain list entries
// do not count, and broken or too deeply nested text before the member ends the search with
// nothing.
TEST(RecordJsonTest, AStringMemberOfTheOutermostObjectIsFoundWithoutReadingTheRest) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {R"({"A":1,"Start":"noon","B":[)", "noon"},
        {R"({"Inner":{"Start":"dawn"},"List":["Start","dusk"],"Start":"noon"})", "noon"},
        {R"({"Start":{"Start":"dawn"}})", std::nullopt},
        {R"({"Start":7,"B":"noon"})", std::nullopt},
        {R"({"Start":null})", std::nullopt},
        {R"([{"Start":"noon"}])", std::nullopt},
        {R"({"A":[1,}"Start":"noon"})", std::nullopt},
        {R"({"A":)" + std::string(40, '[') + R"(],"Start":"noon"})", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, found] : cases) EXPECT_EQ(RecordJson::FindString(text, "Start"), found) << text;
}

}  // namespace
}  // namespace dusk
