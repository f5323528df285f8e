/*
 * Turns the description of a table into C++ headers, by filling two text templates with the
 * table's name and columns. Each table gets a generated header, which is replaced on every export,
 * and an extension header for hand-written additions, which is written once and then left alone.
 * The generated text depends only on the description, so a header on disk can be checked by
 * generating it again and comparing the two.
 */
#include "tablegen/JsonDBExporter.h"

#include <fmt/format.h>

#include <fstream>
#include <iomanip>
#include <sstream>

namespace dusk {
namespace {

namespace fs = std::filesystem;
using Type = JsonDBTypes::DBPropertyType;

// A `fmt` format string: doubled braces come out as single ones, and only `name`, `fields` and
// `bindings` are filled in. The brace after `bindings` stands on the same line because each
// binding already ends with a line break. A change here makes all headers exported earlier count
// as out of date.
constexpr std::string_view kGeneratedFile = R"(//自动生成的代码，切勿修改
#pragma once

#include <string>
#include <vector>

#include "tables/JsonConvert.h"
#include "tables/TableLoadListener.h"

namespace dusk::generated {{

struct {name}Columns {{
{fields}
    void Bind([[maybe_unused]] const JsonConvert::Mapper& map) {{
{bindings}    }}
}};

/// Listing the table in tables/TableList.h makes it the field `TableData::m{name}`.
template <class Record = {name}Columns>
class {name} : public TableLoadListener {{
public:
    using Line = Record;

    explicit {name}(std::string assetName) : TableLoadListener(std::move(assetName)) {{}}

    std::vector<Line> table;

protected:
    void ExtractRes(std::string_view text) override {{ table = JsonConvert::ConvertJsonToTypeList<Line>(text, m_assetName); }}
}};

}} // namespace dusk::generated
)";

// Derives from the generated class and takes over its constructor, so additions made here survive
// when the columns change.
constexpr std::string_view kExtendFile = R"(#pragma once

#include "tables/Generated/{name}.Generated.h"

namespace dusk {{

class {name} : public generated::{name}<> {{
public:
    using generated::{name}<>::{name};

    //在这里添加自定义的功能
}};

}} // namespace dusk
)";

// Makes a C++ string literal: quotes and backslashes inside the text are escaped, so a"b becomes
// "a\"b".
std::string Quoted(const std::string& text) {
    std::ostringstream out;
    out << std::quoted(text);
    return out.str();
}

std::string Field(const JsonDBTypes::DBConfig& column) {
    switch (column.type) {
        case Type::INT: return fmt::format("int {} = 0;", column.Key);
        case Type::FLOAT: return fmt::format("float {} = 0;", column.Key);
        case Type::STRING: return fmt::format("std::string {};", column.Key);
    }
    // A type outside the three does not stop the export: it is reported on stderr, and the bare
    // key is written as the field.
    fmt::print(stderr, "not supportted!!!\n");
    return column.Key + ";";
}

/// The arguments of the column's `JsonPropertyAttribute`.
std::string Attribute(const JsonDBTypes::DBConfig& column) {
    const std::string key = Quoted(column.JsonKey);
    if (column.deft.empty()) {
        return key;
    }
    // A default such as 0.5 would be a double in the generated code, so it is written as
    // static_cast<float>(0.5). Text is quoted, and whole numbers go in as they stand.
    if (column.type == Type::FLOAT) {
        return fmt::format("{}, static_cast<float>({})", key, column.deft);
    }
    return fmt::format("{}, {}", key, column.type == Type::STRING ? Quoted(column.deft) : column.deft);
}

// Used for both writing and checking, so the two cannot disagree about where the header lies.
fs::path GeneratedPath(const JsonDBTypes& db, const fs::path& root) {
    return root / JsonDBExporter::ParentPath / JsonDBExporter::GeneratePath / (db.DBName() + ".Generated.h");
}

}  // namespace

void JsonDBExporter::Export(const JsonDBTypes& db, const fs::path& root) {
    const fs::path generated = GeneratedPath(db, root);
    // Removing a header that does not exist yet is no error, so a first export takes the same
    // path.
    fs::remove(generated);
    WriteDB(generated, GenerateDBFile(db));

    const fs::path extension = root / ParentPath / ExtendPath / (db.DBName() + ".Extend.h");
    // An existing extension may hold hand-written code and must never be overwritten.
    if (!fs::exists(extension)) {
        WriteDB(extension, GenerateExtendFile(db));
    }
}

bool JsonDBExporter::IsCurrent(const JsonDBTypes& db, const fs::path& root) {
    // A missing header reads as empty text, which never equals the generated one, so it counts as
    // out of date.
    return ReadDB(GeneratedPath(db, root)) == GenerateDBFile(db);
}

std::string JsonDBExporter::GenerateDBFile(const JsonDBTypes& db) {
    std::string fields;
    std::string bindings;
    for (const JsonDBTypes::DBConfig& column : db.PoppertyConfig) {
        fields += fmt::format("    {}\n", Field(column));
        // The outer braces are escaped and the inner pair takes the arguments: column hp with JSON
        // key HP and default 5 gives map(hp, {"HP", 5});
        bindings += fmt::format("        map({}, {{{}}});\n", column.Key, Attribute(column));
    }
    return fmt::format(kGeneratedFile, fmt::arg("name", db.DBName()), fmt::arg("fields", fields),
                       fmt::arg("bindings", bindings));
}

std::string JsonDBExporter::GenerateExtendFile(const JsonDBTypes& db) {
    return fmt::format(kExtendFile, fmt::arg("name", db.DBName()));
}

void JsonDBExporter::WriteDB(const fs::path& path, std::string_view content) {
    // Binary mode keeps line breaks as they are, here and in `ReadDB`, so the comparison in
    // `IsCurrent` holds on every platform. The file stream creates no folders; the target folder
    // must exist.
    std::ofstream file(path, std::ios::binary);
    // The flush brings out write errors before the check, and a file that could not be opened
    // fails here as well.
    if (!(file << content << std::flush)) {
        throw fs::filesystem_error("cannot write", path, std::error_code(errno, std::generic_category()));
    }
}

std::string JsonDBExporter::ReadDB(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace dusk
