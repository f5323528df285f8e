#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dusk {

/// Describes the columns of one generated table. Stored as `<DBName>.json`, one column a line.
struct JsonDBTypes {
    enum class DBPropertyType : int { INT = 0, FLOAT = 1, STRING = 2 };

    struct DBConfig {
        std::string Key;  ///< The field's name.
        std::string JsonKey;
        DBPropertyType type = DBPropertyType::INT;
        std::string deft;  ///< The value of a cell that does not parse; empty for none.

        bool operator==(const DBConfig&) const = default;
    };

    /// A table's JSON text, named after the table's class.
    struct TextAsset {
        std::string name;
        std::string text;
    };

    std::optional<TextAsset> JsonDBFile;
    std::vector<DBConfig> PoppertyConfig;

    /// Reads a stored description. The table is named after the file, and has no rows until it is given a text.
    static JsonDBTypes Load(const std::filesystem::path& file);
    /// The stored form.
    std::string Serialize() const;

    std::string DBName() const { return JsonDBFile ? JsonDBFile->name : "None"; }
    /// Adds an integer column for each new key of the table's first row.
    void ReBuild();
    void AppendDBConfig(DBConfig config) { PoppertyConfig.push_back(std::move(config)); }
};

}  // namespace dusk
