#pragma once

#include <functional>
#include <map>

#include "tables/TableLoadListener.h"

namespace dusk {

/// Every visible text, under its key, in Chinese and English. Most code goes through `Localize`.
class LanguageTable : public RowTable {
public:
    using RowTable::RowTable;

    struct LanguageKey {
        std::string chinese;
        std::string eng;
    };

    /// The text in the language in use, or a fixed notice for an unknown key. Blanks around the key are ignored.
    std::string GetDescByKey(std::string_view key) const;
    /// As `GetDescByKey`, but an unknown key gives the empty text.
    std::string GetDescByKeyForEmpty(std::string_view key) const;
    int TableDataCount() const { return static_cast<int>(languageData.size()); }

    std::map<std::string, LanguageKey, std::less<>> languageData;

private:
    void AddRow(const TableRow& row) override;
    const std::string* FindText(std::string_view key) const;
};

}  // namespace dusk
