/*
 * Holds the parsed tables and the asset manifest, answers the rules' lookups and gathers the
 * problems they find. AddTable fills the tables; the rules then reach rows through All, Groups and
 * Where, and a failed check on a row ends in Content::Fail, which drops repeated lines until
 * TakeProblems hands the rest over. Rows are passed around as pointers into the tables, so tables
 * are to be added before rules run. Language keys are looked up in the game's own LanguageTable,
 * which must be loaded by then as well.
 */
#include "contentcheck/Content.h"

#include <fmt/format.h>

#include <regex>

#include "engine/core/Log.h"
#include "framework/core/TextUtil.h"
#include "tables/LanguageTable.h"
#include "tables/TableData.h"

namespace dusk::check {
namespace {

// Indexed by the value of Asset, so the order must follow the enum: Asset::Item is 3 and gives
// "item picture". A new kind needs its name at the same place.
constexpr std::array kAssetNames = {"language key", "sprite", "picture", "item picture", "template",
                                    "scene",        "model",  "effect",  "sound"};

std::string Missing(Asset kind, std::string_view name) {
    return fmt::format("there is no {} \"{}\"", kAssetNames[static_cast<size_t>(kind)], name);
}

}  // namespace

std::string Row::Text(std::string_view column) const {
    // A column that is absent and a cell without text both give an empty string, which the index
    // operator then reads as 0.
    const auto cell = std::ranges::find(mCells.Cells(), column, &TableRow::Cell::key);
    return cell == mCells.Cells().end() ? "" : cell->text.value_or("");
}

void Row::Fail(std::string_view column, std::string_view problem) const {
    // A row's ids come first as a rule, and are the thing to search the fragments for.
    std::vector<std::string> ids;
    // Takes the first cell whatever it holds, and the second only if it reads as a number. Cells
    // ID 7, Day 2, Name x give "ID 7, Day 2"; cells ID 7, Name x give "ID 7".
    for (const auto& [key, text] : mCells.Cells()) {
        if (ids.size() == 2 || (ids.size() == 1 && !ParseInt(text.value_or("")))) break;
        ids.push_back(key + " " + text.value_or(""));
    }
    mContent.Fail(fmt::format("{} row {} ({}), column {}", mTable, mCells.Position() + 1, fmt::join(ids, ", "), column),
                  problem);
}

bool Row::OneOf(std::string_view column, std::span<const int> allowed) const {
    // An absent or unreadable cell counts as 0 here, so it passes only if 0 is among the allowed
    // values.
    const int value = (*this)[column];
    return Expect(std::ranges::count(allowed, value) > 0, column, "{} is none of {}", value, fmt::join(allowed, ", "));
}

bool Row::Between(std::string_view column, int low, int high) const {
    const int value = (*this)[column];
    return Expect(value >= low && value <= high, column, "{} is not from {} to {}", value, low, high);
}

bool Row::Positive(std::string_view column) const { return Expect((*this)[column] > 0, column, "must be above 0"); }

// Null means that the problem is already reported, so a caller need only skip its further checks.
// If several rows match, the first in table order is given.
const Row* Row::Need(std::string_view column, Target target, int id) const {
    const Rows& found = mContent.Where(target, id);
    Expect(!found.empty(), column, "{} has no row with {} {}", target.table, target.column, id);
    return found.empty() ? nullptr : found.front();
}

void Row::Need(std::string_view column, Asset kind, std::string_view form) const {
    if (!Expect(!Text(column).empty(), column, "is empty")) return;
    // With the form "{}_line", a cell "wolf" asks for "wolf_line". An empty cell is reported for
    // its own row, but a missing name only for the first row that asks for it.
    const std::string name = ComUtil::Replace(form, "{}", Text(column));
    if (mContent.IsNewlyMissed(kind, name)) Fail(column, Missing(kind, name));
}

void Row::May(std::string_view column, Asset kind) const {
    if (!Text(column).empty()) Need(column, kind);
}

// With a count of 2, {0} and {1} pass and {2} is reported. An unknown key has no texts and so
// passes; reporting it is left to Need.
void Row::TakesValues(std::string_view column, int count) const {
    for (const std::string& text : mContent.Texts(Text(column))) {
        for (const int number : Placeholders(text)) {
            Expect(number < count, column, "nothing fills {{{}}} in \"{}\"", number, Text(column));
        }
    }
}

void Row::NoTags(std::string_view column, const char* allowed) const {
    for (const std::string& text : mContent.Texts(Text(column))) {
        if (!ComUtil::Contains(text, "<")) continue;
        // What is allowed is cut out first, so any "<" still left counts as a tag, whether it is
        // closed or not.
        const std::string rest = std::regex_replace(text, std::regex(allowed), "");
        Expect(!ComUtil::Contains(rest, "<"), column, "\"{}\" holds a tag, which would be cut apart", Text(column));
    }
}

Content::Content(AssetManifest manifest) : mManifest(std::move(manifest)) {
    // Reads the member, because the parameter has been moved from by now.
    for (const auto& [file, package] : mManifest.packageOfFile) mPackages.insert(package);
}

void Content::AddTable(std::string_view name, std::string_view text) {
    // Lives until the function returns, so that lines logged while the game's reader works become
    // problems under the table's name.
    const Log::Listener listener([&](Log::Level, std::string_view line) { Fail(name, line); });
    if (!TableData::Instance().LoadTable(name, text)) return;
    // Each row keeps only a view of its table's name, so it must get the key stored in the map and
    // not the caller's text. Adding a table again replaces its rows and cached groups, and
    // pointers to the old rows are dead from then on.
    auto& [storedName, table] = *mTables.insert_or_assign(std::string(name), Table{}).first;
    for (TableRow& cells : TableRow::ParseAll(text)) table.rows.emplace_back(*this, storedName, std::move(cells));
    // A second loop, since a growing vector moves its rows and would leave earlier pointers
    // dangling.
    for (const Row& row : table.rows) table.pointers.push_back(&row);
}

Content::Table& Content::TableNamed(std::string_view name) {
    if (const auto found = mTables.find(name); found != mTables.end()) return found->second;
    // A misspelt name in a rule must not pass for an empty table, so it throws. A table that the
    // game knows but that was not added gets an empty entry; map entries do not move, so
    // references given out before stay valid.
    if (std::ranges::count(TableData::NeedLoadedTable(), name) == 0) {
        throw std::invalid_argument(fmt::format("a rule asks for the unknown table {}", name));
    }
    return mTables[std::string(name)];
}

const Rows& Content::All(std::string_view table) { return TableNamed(table).pointers; }

const std::map<int, Rows>& Content::Groups(Target target) {
    Table& table = TableNamed(target.table);
    // The index for a column is built when it is first asked for and kept with the table. Each
    // group keeps the table's row order, and rows without a value in the column fall under 0.
    const auto [groups, isNew] = table.groups.try_emplace(std::string(target.column));
    if (isNew) {
        for (const Row& row : table.rows) groups->second[row[target.column]].push_back(&row);
    }
    return groups->second;
}

const Rows& Content::Where(Target target, int value) {
    // Results are returned by reference, so the empty one has to outlive the call.
    static const Rows none;
    const std::map<int, Rows>& groups = Groups(target);
    const auto found = groups.find(value);
    return found == groups.end() ? none : found->second;
}

int Content::Constant(int id) {
    const Rows& rows = Where({"ConstantTable", "ID"}, id);
    return rows.empty() ? 0 : (*rows.front())["Param"];
}

bool Content::Has(Asset kind, std::string_view name) const {
    const auto packed = [&](const char* prefix, std::string_view own) {
        // Packages are looked up by prefix and lowercased name: the template "CardTipUI" needs the
        // package "ui_cardtipui". Sprites, in contrast, are looked up exactly as written.
        return mPackages.contains(prefix + ComUtil::ToLower(own));
    };
    switch (kind) {
        case Asset::Key: return !Texts(name).empty();
        case Asset::Sprite: return mManifest.atlasOfSprite.contains(name);
        case Asset::Picture: return packed("indival_", name);
        case Asset::Item: return packed("item_", name);
        case Asset::Template: return packed("ui_", name);
        case Asset::Scene: return packed("scenes_", name);
        // Drops the folders: "hero/Knight" becomes "model_knight". Without a slash, rfind gives
        // npos, and adding 1 wraps to 0, which keeps the whole name.
        case Asset::Model: return packed("model_", name.substr(name.rfind('/') + 1));
        case Asset::Effect: return packed("effect_", name);
        case Asset::Sound: return packed("uisound_", name);
    }
    return false;
}

bool Content::IsNewlyMissed(Asset kind, std::string_view name) {
    // Asking changes the state: the second call for the same missing name gives false. A caller
    // that gets true has to report it, or nobody will.
    return !Has(kind, name) && mMissed.emplace(kind, name).second;
}

std::vector<std::string> Content::Texts(std::string_view key) const {
    const auto& texts = dusk::Table<LanguageTable>().languageData;
    const auto found = texts.find(TrimBlanks(key));
    if (found == texts.end()) return {};
    // Both texts are returned even when they are empty, so a known key never gives an empty list.
    // Has relies on that.
    return {found->second.chinese, found->second.eng};
}

void Content::Fail(std::string_view where, std::string_view problem) {
    std::string line = where.empty() ? std::string(problem) : fmt::format("{}: {}", where, problem);
    if (mReported.insert(line).second) mProblems.push_back(std::move(line));
}

void Content::Need(std::string_view where, Asset kind, std::string_view name) {
    if (IsNewlyMissed(kind, name)) Fail(where, Missing(kind, name));
}

void Content::NeedIds(Target target, std::initializer_list<int> ids) {
    if (!IsWritten(target.table)) return;
    for (const int id : ids) {
        if (Where(target, id).empty())
            Fail(target.table, fmt::format("the game needs a row with {} {}", target.column, id));
    }
}

void Content::Unique(const Rows& rows, std::string_view column) {
    std::set<int> seen;
    // The later row gets the blame. Blank cells read as 0, so two of them clash.
    for (const Row* row : rows)
        row->Expect(seen.insert((*row)[column]).second, column, "an earlier row has {} too", (*row)[column]);
}

// Values 1, 2, 4 report the row with 4, since 3 is missing, and give 3, the number of distinct
// values rather than the highest. Repeats pass; use Unique as well to forbid them.
int Content::Gapless(const Rows& rows, std::string_view column) {
    const std::set<int> values = Values(rows, column);
    for (const Row* row : rows) {
        const int value = (*row)[column];
        row->Expect(value == 1 || (value > 1 && values.contains(value - 1)), column,
                    "{} leaves a gap: they count from 1", value);
    }
    return static_cast<int>(values.size());
}

// Empties only the list. The reported lines stay remembered, so a problem already taken does not
// come back.
std::vector<std::string> Content::TakeProblems() { return std::exchange(mProblems, {}); }

Rows Where(const Rows& rows, std::string_view column, int value) {
    Rows found;
    std::ranges::copy_if(rows, std::back_inserter(found), [&](const Row* row) { return (*row)[column] == value; });
    return found;
}

std::set<int> Values(const Rows& rows, std::string_view column) {
    std::set<int> values;
    for (const Row* row : rows) values.insert((*row)[column]);
    return values;
}

int Sum(const Rows& rows, std::string_view column) {
    int sum = 0;
    for (const Row* row : rows) sum += (*row)[column];
    return sum;
}

std::set<int> Placeholders(const std::string& text) {
    // Three digits at most keep stoi within range. A format after a colon is allowed, so "{0} of
    // {1:N0}" gives 0 and 1, while "{name}" is passed over.
    static const std::regex placeholder(R"(\{(\d{1,3})(:[^}]*)?\})");
    std::set<int> numbers;
    for (std::sregex_iterator match(text.begin(), text.end(), placeholder), end; match != end; ++match) {
        numbers.insert(std::stoi((*match)[1]));
    }
    return numbers;
}

}  // namespace dusk::check
