#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace dusk {
namespace {

TEST(LogTest, ALineQuotingControlCharactersStaysOneLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Read DID 42\r\n12:00:00.000 error: forged", R"(Read DID 42\r\n12:00:00.000 error: forged)"},
        {"\x1B[2Jcleared\a", R"(\x1B[2Jcleared\x07)"},
        {{"nul\0after\x7F", 10}, R"(nul\x00after\x7F)"},
        {"tab\tand \xC2\x9B"
         "31m",
         R"(tab\tand \u009B31m)"},
        {"黄昏 © ü \\n", "黄昏 © ü \\n"},
        {"\xC2", "\xC2"},
    };
    std::vector<std::string> heard;
    const Log::Listener listener([&](Log::Level, std::string_view line) { heard.emplace_back(line); });
    for (const auto& [text, shown] : cases) {
        heard.clear();
        Log::Write(Log::Level::Debug, text);
        EXPECT_EQ(heard, std::vector<std::string>{std::string(shown)}) << shown;
    }
}

}  // namespace
}  // namespace dusk
