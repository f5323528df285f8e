/*
 * Keeps both languages of each text under a trimmed key and picks one at look-up, so changing the
 * language needs no reload. Both public look-ups share `FindText` and differ only in their answer
 * to a null.
 */
#include "tables/LanguageTable.h"

#include "engine/core/Log.h"
#include "framework/core/Localize.h"
#include "tables/TableRow.h"

namespace dusk {

void LanguageTable::AddRow(const TableRow& row) {
    LanguageKey texts{row.Text("language_des_Chinese"), row.Text("language_des_English")};
    const std::string key(TrimBlanks(row.Text("language_Index")));
    // `try_emplace` leaves an existing entry untouched, so the first row of a repeated key wins.
    if (!languageData.try_emplace(key, std::move(texts)).second) {
        Log::Error("dumplicate Language Key[{}]", key);
    }
}

const std::string* LanguageTable::FindText(std::string_view key) const {
    const auto found = languageData.find(TrimBlanks(key));
    if (found == languageData.end()) {
        return nullptr;
    }
    return UtilExtension::IsChinese() ? &found->second.chinese : &found->second.eng;
}

std::string LanguageTable::GetDescByKey(std::string_view key) const {
    const std::string* text = FindText(key);
    return text ? *text : "无关键字段";
}

std::string LanguageTable::GetDescByKeyForEmpty(std::string_view key) const {
    const std::string* text = FindText(key);
    return text ? *text : "";
}

}  // namespace dusk
