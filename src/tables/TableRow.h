#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

/// The whole text as a decimal integer, with an optional sign and surrounding blanks.
std::optional<int> ParseInt(std::string_view text);
/// The whole text as a real number, whatever the locale. Thousands separators are allowed.
std::optional<float> ParseFloat(std::string_view text);
/// As `ParseInt`, and 0 when the text is not an integer.
inline int IntOrZero(std::string_view text) { return ParseInt(text).value_or(0); }
/// The text without the Unicode white space around it.
std::string_view TrimBlanks(std::string_view text);

/// One element of a table's JSON array. Every value is held as text, so `5` and `"5"` read alike.
/// Reading a key that is absent or null throws.
class TableRow {
public:
    struct Cell {
        std::string key;
        std::optional<std::string> text;  ///< None for a JSON null.
    };

    /// The rows of a table's text. Throws when it is not a JSON array.
    /// Rows of a named table log the number cells that hold no number; `table` must outlive them.
    static std::vector<TableRow> ParseAll(std::string_view json, std::string_view table = {});

    /// The row's place in its table, from 0.
    int Position() const { return mPosition; }
    /// In file order.
    const std::vector<Cell>& Cells() const;
    bool Has(std::string_view key) const;

    const std::string& Text(std::string_view key) const;
    /// 0 when the text is not an integer.
    int Int(std::string_view key) const;
    /// As `Int`, and 0 when the key is absent.
    int OptionalInt(std::string_view key) const;
    /// Throws when the text is not an integer.
    int StrictInt(std::string_view key) const;
    /// 0 when the text is not a number.
    float Float(std::string_view key) const;
    /// True only for the integer 1.
    bool Bool(std::string_view key) const;

    /// Ends the reading of this row with an error that names it and the column.
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;
    /// Logs that the row is left out of its table, and why.
    void LogSkipped(std::string_view why) const;
    /// Logs a cell of a number column whose text is no number. It still reads as its default, as contentcheck warns.
    void CheckNumber(std::string_view key, std::string_view text) const;

private:
    std::optional<std::vector<Cell>> mCells;  ///< None when the element is not an object.
    int mPosition = 0;
    std::string_view mTable;
};

}  // namespace dusk
