#include "engine/text/LineBreaks.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

// The breaking library aborts the process on a code point it cannot take, so finishing is the test.
TEST(LineBreaks, EveryCodePointIsTakenAloneAndBesideOthers) {
    for (const bool chinese : {false, true}) {
        for (char32_t c = 0; c <= kLastCodePoint; ++c) {
            ASSERT_EQ(FindLineBreaks(std::u32string(1, c), chinese).back(), LineBreak::Must)
                << std::hex << static_cast<unsigned>(c);
            FindLineBreaks(std::u32string(2, c), chinese);
            FindLineBreaks(std::u32string{U'a', c, U'中', c, U'1'}, chinese);
        }
    }
}

TEST(LineBreaks, AFlagIsNeverParted) {
    for (const bool chinese : {false, true}) {
        const std::vector<LineBreak> breaks = FindLineBreaks(U"中🇨🇳中", chinese);
        EXPECT_EQ(breaks[1], LineBreak::Never) << chinese;
        EXPECT_EQ(breaks[2], LineBreak::Allow) << chinese;
    }
}

}  // namespace
}  // namespace dusk
