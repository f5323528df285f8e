/*
 * Covers the text helpers: display width, number formats, localized labels, the marked-up
 * difference of two texts, and unpacking. The localization test works through the hooks of a
 * shared service and has to clear them at its end, while the other tests only compare results with
 * fixed text.
 */
#include "engine/core/Services.h"
#include "engine/storage/Encoding.h"
#include "framework/core/Localize.h"
#include "framework/core/Util.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

TEST(TextUtil, WidthCountsWideCharactersTwice) {
    // Three wide characters count 2 each and two digits 1 each: 3 * 2 + 2 = 8.
    EXPECT_EQ(ComUtil::Length("暮行者12"), 8);
    EXPECT_EQ(ComUtil::InputRevise("暮行者12", 6), "暮行者");
    // The widths add up to 1, 3, 5; the third character would pass 4, so the text ends there. The
    // narrow 1 behind it would fit but is not pulled forward.
    EXPECT_EQ(ComUtil::InputRevise("a暮行1", 4), "a暮");
    EXPECT_TRUE(ComUtil::HasChinese("a暮"));
    // A full-width punctuation mark does not count as Chinese.
    EXPECT_FALSE(ComUtil::HasChinese("a！"));
    EXPECT_EQ(ComUtil::RemoverSpecificChar("《暮》 a-b！'"), "暮ab'");
}

TEST(TextUtil, FormatsAndParsesNumbers) {
    // Placeholders may repeat and come in any order. There is no fourth argument, so {3} stays as
    // written, and the unused 2.5 is ignored.
    EXPECT_EQ(ComUtil::ToFormat("{1}{0}{1} {3}", 4, "x", 2.5f), "x4x {3}");
    EXPECT_EQ(ComUtil::numberToThousands(-123456), "-123,456");
    EXPECT_EQ(ComUtil::numberToThousands(1234567), "1,234,567");
    EXPECT_EQ(ComUtil::thousandthToNumber("-1,234.00"), -1234);
    EXPECT_EQ(ComUtil::thousandthToNumber(""), 0);
    // Zero decimals are accepted above, but a real fraction, a non-number and a value beyond 32
    // bits throw.
    for (const char* bad : {"1.5", "x", "9,999,999,999"})
        EXPECT_THROW(ComUtil::thousandthToNumber(bad), std::invalid_argument) << bad;
}

TEST(Localize, GivesTheKeyUntilATableIsLoaded) {
    auto& hooks = Service<LanguageHooks>();
    EXPECT_EQ(Localize("gold"), "gold");
    hooks.text = [](std::string_view) { return "{0} 金币"; };
    hooks.language = [] { return "Chinese"; };
    EXPECT_EQ(Localize("gold", 5), "5 金币");
    EXPECT_EQ(Localize(""), "");
    EXPECT_EQ(UtilExtension::AppendLanguage("Logo"), "chinese_Logo");
    EXPECT_EQ(UtilExtension::LabelAndValue("免费次数", "1"), "免费次数：1");
    hooks.language = [] { return "English"; };
    EXPECT_EQ(UtilExtension::LabelAndValue("Free uses", "1"), "Free uses: 1");
    // Clears the lambdas, which would otherwise go on answering for later users of the service.
    hooks = {};
}

TEST(MinEdit, ColoursNewTextAndStrikesDroppedText) {
    const struct {
        const char *before, *after, *marked;
    } cases[] = {
        {"abc", "abc", "abc"},
        {"abc", "ac", "a<s color=#FF0000>b</s>c"},
        {"xabz", "ab", "<s color=#FF0000>x</s>ab<s color=#FF0000>z</s>"},
        {"造成6点", "造成9点", "造成<color=#EF3C00>9</color>点"},
        {"6 HP", "9 HP!", "<color=#EF3C00>9</color> HP<color=#EF3C00>!</color>"},
        {"a", "aa", "a<color=#EF3C00>a</color>"},
        {"abc", "xyz", ""},
    };
    // New text is coloured and dropped text struck through. Where text is replaced, as 6 by 9,
    // only the new part is shown.
    for (const auto& [before, after, marked] : cases) EXPECT_EQ(Util::MinEdit(before, after), marked);
}

TEST(UnCompress, RefusesABlockThatLiesAboutItsLength) {
    const std::string plain(300, 'x');
    EXPECT_EQ(Util::UnCompress(CompressBlock(plain)), plain);

    // The explicit length is needed because a C string would end at the leading zero byte.
    const std::string stored("\0abc", 4);
    EXPECT_EQ(Util::UnCompress(stored), stored);
    EXPECT_THROW(Util::UnCompress("\xFF\xFF\xFF\xFF\x0Fjunk"), std::runtime_error);
}

}  // namespace
}  // namespace dusk
