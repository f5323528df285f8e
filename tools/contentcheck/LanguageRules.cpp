/*
 * Checks each row of LanguageTable for a key, for text in both languages or in neither, and for
 * matching placeholders. Keys of the gain and loss messages are also checked for the number of
 * values they are given. When the content is complete, the keys that the game builds from a stem
 * and an ending are demanded too, since no row or literal names them whole.
 */
#include "contentcheck/Rules.h"

namespace dusk::check {
namespace {

/// The keys that the code puts together or hands on, so that no search of it finds them.
void CheckComposedKeys(Content& content) {
    // Joins stem and ending into one key, so the stem "00" with "101" asks for "00101", and an
    // empty stem asks for the endings as they stand.
    const auto need = [&](std::string_view stem, std::initializer_list<std::string_view> endings) {
        for (const std::string_view ending : endings)
            content.Need("the game", Asset::Key, fmt::format("{}{}", stem, ending));
    };
    need("USE_CARD_", {"NULL", "NOT_IN_HAND", "NOT_IN_GAME", "PLAYER_DEAD", "TARGET_DEAD", "NOT_GOD", "NOT_SKILL",
                       "NOT_ATTACK", "NOT_ENOUGH_ENERG"});
    need("USE_CARD_CONDITION_", {"CANNOTPLAY", "FIRST", "WITHOUT_OTHERS", "OUT_OF_RANG", "AT_INDEX"});
    need("ROUND_BOARD_", {"PLAYER", "ENEMY"});
    need("tipstext_", {"1", "2", "3"});
    need("00", {"101", "102", "201", "202", "203", "204", "205", "206"});
    need("1000", {"0", "1", "2", "3", "4", "5", "6"});
    need("guide_ui_", {"1_1", "2_1", "3_1", "4_1", "5_1", "next", "iknow"});
    need("", {"gold_is_not_enough", "blood_is_not_enough", "strength_is_not_enough", "agility_is_not_enough",
              "intelligence_is_not_enough", "unknown_error", "Simpleness_01", "Difficulty_02", "Nightmare_03",
              "Infernal_04"});
}

}  // namespace

void CheckLanguage(Content& content) {
    constexpr std::string_view kChinese = "language_des_Chinese";
    constexpr std::string_view kEnglish = "language_des_English";
    for (const Row* row : content.All("LanguageTable")) {
        const std::string chinese = row->Text(kChinese);
        const std::string english = row->Text(kEnglish);
        row->Expect(!TrimBlanks(row->Text("language_Index")).empty(), "language_Index", "is empty");
        // Both texts may be empty together. If only one is, the failure is put on the column that
        // lacks its text.
        row->Expect(chinese.empty() == english.empty(), chinese.empty() ? kChinese : kEnglish, "is empty");
        row->Expect(Placeholders(chinese) == Placeholders(english), kEnglish,
                    "its placeholders differ from the Chinese text's");
        // The messages of gains and losses are given one value, but those of attributes two.
        const std::string key = row->Text("language_Index");
        // With the length and the first four characters fixed, the text comparison weighs only the
        // last character: "10006" passes, "10007" does not.
        if (key.size() == 5 && key.starts_with("1000") && key <= "10006") {
            row->TakesValues("language_Index", key == "10003" || key == "10004" ? 2 : 1);
        }
    }
    if (content.complete) CheckComposedKeys(content);
}

}  // namespace dusk::check
