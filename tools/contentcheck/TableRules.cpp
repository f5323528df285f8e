/*
 * Checks the tables as such, before any question of how their rows work together in play.
 * CheckTables goes through the tables the game loads, compares their columns with each table's
 * _defaults.json when a project folder is set, and demands rows when the content is to be
 * complete. The constants come last and are checked in either case, many of them against a range
 * of their own.
 */
#include "contentcheck/References.h"
#include "contentcheck/Rules.h"
#include "engine/storage/Files.h"
#include "tables/ConstantTable.h"
#include "tables/TableData.h"

namespace dusk::check {
namespace {

/// "Text12" and "Text3" are one family of columns.
std::string Family(std::string column) {
    std::erase_if(column, [](char c) { return c >= '0' && c <= '9'; });
    return column;
}

/// With defaults behind it, a misspelt key or a number that does not parse would silently read as 0.
void CheckColumns(Content& content, std::string_view table) {
    const auto text = ReadFile(content.root / "content/tables" / table / "_defaults.json");
    if (!text) return content.Fail(table, "its folder has no _defaults.json");
    // The file holds one object; the brackets make it a list with one row, which is what ParseAll
    // is given.
    const std::vector<TableRow> defaults = TableRow::ParseAll("[" + *text + "]");
    std::map<std::string, bool> isNumber;
    // Columns of one family share an entry, so the last of them in the file decides whether the
    // family is numeric.
    for (const TableRow::Cell& cell : defaults.at(0).Cells())
        isNumber[Family(cell.key)] = ParseInt(cell.text.value_or("")).has_value();
    if (isNumber.empty()) return;

    for (const Row* row : content.All(table)) {
        for (const auto& [column, value] : row->Cells().Cells()) {
            const auto known = isNumber.find(Family(column));
            // An unknown column is reported and left, as the lines below read the entry that was
            // not found.
            if (!row->Expect(known != isNumber.end(), column, "the table has no such column")) continue;
            // An empty cell passes, and so does a fraction, even where the default is a whole
            // number.
            const bool parses = !value || value->empty() || ParseFloat(*value);
            row->Expect(parses || !known->second, column, "\"{}\" is not a number", value.value_or(""));
        }
    }
}

void CheckConstants(Content& content) {
    const Target constants{"ConstantTable", "ID"};
    content.NeedIds(constants, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    Content::Unique(content.All(constants.table), "ID");
    for (const Row* row : content.All(constants.table)) {
        switch ((*row)["ID"]) {
            case ConstantTable::NightCycleDays: row->Positive("Param"); break;
            case ConstantTable::BaseTarotCount: row->OneOf("Param", {22}); break;
            case ConstantTable::ReviveHP: row->Between("Param", 200, kWhole); break;
            case ConstantTable::DialogueInterval: row->Between("Param", 100, 1000); break;
            case ConstantTable::MusicFadeVolume: row->Between("Param", 0, kWhole); break;
            case ConstantTable::EmptyArtifactGather: {
                const Rows& gather = content.Where(kGather, (*row)["Param"]);
                NeedGather(*row, "Param", (*row)["Param"], std::array{1});
                // NeedGather has already looked for the gather itself; the test for empty keeps
                // front() from reading a row that is not there.
                row->Expect(gather.empty() || (*gather.front())["Count"] == 1, "Param",
                            "the gather must give one outcome");
                break;
            }
            case ConstantTable::AdHourglasses:
                // Counts the digits: 135 has three, enough for a limit of 3 but not of 4.
                row->Expect(std::ssize(std::to_string((*row)["Param"])) >= content.Constant(ConstantTable::AdViewLimit),
                            "Param", "needs a digit for each view that constant 13 allows");
                break;
            default: break;
        }
    }
}

}  // namespace

void CheckTables(Content& content) {
    // The game reads none of these, or reads them to no effect.
    const std::set<std::string_view> optional = {
        "PropertyMapTable",      "InningSkillSetTable",     "InningGameSkillTable",    "AttributeFuncTable",
        "MapRelationMain4Table", "MapRelationBranch1Table", "MapRelationBranch2Table", "MapRelationBranch3Table"};
    for (const std::string_view table : TableData::NeedLoadedTable()) {
        if (!content.root.empty()) CheckColumns(content, table);
        // Content that is not declared complete may leave a table empty.
        if (content.complete && content.All(table).empty() && !optional.contains(table))
            content.Fail(table, "has no rows");
    }
    CheckConstants(content);
}

}  // namespace dusk::check
