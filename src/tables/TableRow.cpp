/*
 * Turns a table's JSON text into rows of text cells, and converts a cell to a number only when it
 * is asked for. `ParseAll` builds the rows; the typed readers all go through `Text`, which throws
 * by way of `Fail` when a key is absent or null. `RowTable` catches that and skips the row,
 * whereas a bad number in a lenient column is only logged by `CheckNumber` and read as 0.
 */
#include "tables/TableRow.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"

namespace dusk {
namespace {

using Json = nlohmann::ordered_json;

constexpr auto kBlanks = std::to_array<std::string_view>(
    {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
     "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
     "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"});

// False for every byte of a multi-byte UTF-8 character, whether `char` is signed or not, so such
// text goes through the full comparison in `TrimBlanks`.
bool IsPlainCharacter(char c) { return c > ' ' && c < '\x7F'; }

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = TrimBlanks(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The whole text must be used up: as an int, "12" gives 12, but "12.5" stops at the point and
    // gives none. Empty and out-of-range texts give none too.
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

std::optional<std::string> TextOf(const Json& value) {
    switch (value.type()) {
        // Null stays apart from an empty string, so that `Text` can refuse the one and return the
        // other.
        case Json::value_t::null: return std::nullopt;
        case Json::value_t::string: return value.get<std::string>();
        case Json::value_t::boolean: return value.get<bool>() ? "True" : "False";
        case Json::value_t::number_integer: return std::to_string(value.get<int64_t>());
        case Json::value_t::number_unsigned: return std::to_string(value.get<uint64_t>());
        case Json::value_t::number_float: return fmt::format("{}", value.get<double>());
        default: return value.dump();
    }
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    // One pass tries each blank once, in list order, so mixed blanks need more passes: "\t 5"
    // loses the tab in the first and the space in the second. A pass that removes nothing ends the
    // loop, as with text that begins with a non-ASCII letter.
    while (!text.empty() && !(IsPlainCharacter(text.front()) && IsPlainCharacter(text.back()))) {
        const size_t before = text.size();
        for (const std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
            }
        }
        if (text.size() == before) {
            break;
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    std::string digits(text);
    // Commas go wherever they stand: "1,234.5" reads as 1234.5, and "1,5" as 15.
    std::erase(digits, ',');
    return ParseNumber<float>(digits);
}

std::vector<TableRow> TableRow::ParseAll(std::string_view json, std::string_view table) {
    const Json elements = Json::parse(TrimBlanks(json));
    if (!elements.is_array()) {
        throw std::runtime_error("To Get List Must Param With Array!!!");
    }
    std::vector<TableRow> rows;
    rows.reserve(elements.size());
    for (const Json& element : elements) {
        TableRow& row = rows.emplace_back();
        row.mPosition = static_cast<int>(rows.size()) - 1;
        row.mTable = table;
        // Another kind of element still becomes a row, but without cells. It throws only when
        // read, so it costs one row and not the table. An empty object does get its empty cell
        // list.
        if (element.is_object()) {
            row.mCells.emplace().reserve(element.size());
            for (const auto& member : element.items()) {
                row.mCells->push_back({member.key(), TextOf(member.value())});
            }
        }
    }
    return rows;
}

const std::vector<TableRow::Cell>& TableRow::Cells() const {
    if (!mCells) {
        throw std::runtime_error(fmt::format("row {} is not an object", mPosition + 1));
    }
    return *mCells;
}

bool TableRow::Has(std::string_view key) const { return std::ranges::find(Cells(), key, &Cell::key) != Cells().end(); }

const std::string& TableRow::Text(std::string_view key) const {
    const auto cell = std::ranges::find(Cells(), key, &Cell::key);
    if (cell == Cells().end()) {
        Fail(key, "the key is missing");
    }
    if (!cell->text) {
        Fail(key, "the value is null");
    }
    return *cell->text;
}

// "7.5" gives 0 without a log, because the check asks for any number, not for an integer.
int TableRow::Int(std::string_view key) const {
    const std::string& text = Text(key);
    CheckNumber(key, text);
    return ParseInt(text).value_or(0);
}

// A key that is present but null still throws, since `Has` looks only at the key.
int TableRow::OptionalInt(std::string_view key) const { return Has(key) ? Int(key) : 0; }

// Unlike `Int`, this refuses an empty cell as well.
int TableRow::StrictInt(std::string_view key) const {
    const std::optional<int> value = ParseInt(Text(key));
    if (!value) {
        Fail(key, fmt::format("\"{}\" is not an integer", Text(key)));
    }
    return *value;
}

float TableRow::Float(std::string_view key) const {
    const std::string& text = Text(key);
    CheckNumber(key, text);
    return ParseFloat(text).value_or(0);
}

bool TableRow::Bool(std::string_view key) const { return Int(key) == 1; }

void TableRow::LogSkipped(std::string_view why) const {
    Log::Error("table[TableData+{}] {}; the row is skipped", mTable, why);
}

// Rows parsed without a table name log nothing here.
void TableRow::CheckNumber(std::string_view key, std::string_view text) const {
    // An empty cell and a fraction in an integer column are the data's way of writing 0.
    if (mTable.empty() || TrimBlanks(text).empty() || ParseFloat(text)) return;
    Log::Error("table[TableData+{}] row {}, column {}: \"{}\" is not a number", mTable, mPosition + 1, key, text);
}

void TableRow::Fail(std::string_view key, std::string_view problem) const {
    throw std::runtime_error(fmt::format("row {}, column {}: {}", mPosition + 1, key, problem));
}

}  // namespace dusk
