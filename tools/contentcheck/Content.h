#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetManifest.h"
#include "tables/TableRow.h"

/// The content check: rules over the packed content, one file for each area.
namespace dusk::check {

class Content;

/// Where a name is looked for.
enum class Asset { Key, Sprite, Picture, Item, Template, Scene, Model, Effect, Sound };

/// A column that other rows point at.
struct Target {
    std::string_view table;
    std::string_view column;
};

/// A row as its author wrote it. Whatever fails here is reported with table, row and column.
/// A `Need` fails on a cell that is 0 or empty; a `May` lets it pass.
class Row {
public:
    Row(Content& content, std::string_view table, TableRow cells)
        : mContent(content), mTable(table), mCells(std::move(cells)) {}

    /// 0 when absent.
    int operator[](std::string_view column) const { return ParseInt(Text(column)).value_or(0); }
    /// Empty when absent.
    std::string Text(std::string_view column) const;
    const TableRow& Cells() const { return mCells; }
    Content& Owner() const { return mContent; }

    void Fail(std::string_view column, std::string_view problem) const;
    template <class... Args>
    bool Expect(bool holds, std::string_view column, fmt::format_string<Args...> problem, Args&&... args) const {
        if (!holds) Fail(column, fmt::format(problem, std::forward<Args>(args)...));
        return holds;
    }
    bool OneOf(std::string_view column, std::span<const int> allowed) const;
    bool OneOf(std::string_view column, std::initializer_list<int> allowed) const {
        return OneOf(column, std::span(allowed));
    }
    bool Between(std::string_view column, int low, int high) const;
    bool Positive(std::string_view column) const;

    /// The first row that the cell, or else `id`, points at.
    const Row* Need(std::string_view column, Target target) const { return Need(column, target, (*this)[column]); }
    const Row* Need(std::string_view column, Target target, int id) const;
    const Row* May(std::string_view column, Target target) const {
        return (*this)[column] > 0 ? Need(column, target) : nullptr;
    }

    /// The cell names an asset or language key. In `form`, "{}" stands for the cell: "{}_little".
    void Need(std::string_view column, Asset kind, std::string_view form = "{}") const;
    void May(std::string_view column, Asset kind) const;
    /// If the cell is a language key, its texts use no placeholder from `{count}` on.
    void TakesValues(std::string_view column, int count) const;
    /// If the cell is a language key, its texts hold no tags but those that `allowed`, a regular expression, matches.
    void NoTags(std::string_view column, const char* allowed = "") const;

private:
    Content& mContent;
    std::string_view mTable;
    TableRow mCells;
};

using Rows = std::vector<const Row*>;

/// What is checked, and the problems found in it.
class Content {
public:
    explicit Content(AssetManifest manifest);
    Content(const Content&) = delete;

    /// Also reads the text with the game's own reader, and reports what that refuses.
    void AddTable(std::string_view name, std::string_view text);

    const Rows& All(std::string_view table);
    /// The rows by their value in a column.
    const std::map<int, Rows>& Groups(Target target);
    const Rows& Where(Target target, int value);
    /// A row of `ConstantTable`; 0 when absent.
    int Constant(int id);

    bool Has(Asset kind, std::string_view name) const;
    /// True the first time that a missing name is asked for, since hundreds of rows may share it.
    bool IsNewlyMissed(Asset kind, std::string_view name);
    /// A key's Chinese and English text; none for an unknown key.
    std::vector<std::string> Texts(std::string_view key) const;
    const AssetManifest& Manifest() const { return mManifest; }

    void Fail(std::string_view where, std::string_view problem);
    void Need(std::string_view where, Asset kind, std::string_view name);
    /// Whether a rule about what a table must hold applies: an empty table is spared unless the game must be complete.
    bool IsWritten(std::string_view table) { return complete || !All(table).empty(); }
    /// Ids that the code asks for.
    void NeedIds(Target target, std::initializer_list<int> ids);
    /// No two of the rows agree in this column.
    static void Unique(const Rows& rows, std::string_view column);
    /// The column's values are 1 to n, each once or more. Gives n.
    static int Gapless(const Rows& rows, std::string_view column);

    /// In the order found, each once.
    std::vector<std::string> TakeProblems();

    /// The project's folder, for the rules that read sources; empty skips them.
    std::filesystem::path root;
    /// Also demand everything that a finished game has.
    bool complete = false;

private:
    struct Table {
        std::vector<Row> rows;
        Rows pointers;
        std::map<std::string, std::map<int, Rows>, std::less<>> groups;
    };
    Table& TableNamed(std::string_view name);

    AssetManifest mManifest;
    std::set<std::string, std::less<>> mPackages;
    std::map<std::string, Table, std::less<>> mTables;
    std::vector<std::string> mProblems;
    std::set<std::string> mReported;
    std::set<std::pair<Asset, std::string>> mMissed;
};

/// The rows whose column has that value.
Rows Where(const Rows& rows, std::string_view column, int value);
/// The distinct values of a column.
std::set<int> Values(const Rows& rows, std::string_view column);
int Sum(const Rows& rows, std::string_view column);
/// The numbers in "{0}", "{1}", ...
std::set<int> Placeholders(const std::string& text);

}  // namespace dusk::check
