#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tablegen/JsonDBTypes.h"

namespace dusk {

/// Writes the two headers of a generated table: the reader, which is rewritten at each export, and the table class
/// that extends it, which is written once and then belongs to its author.
struct JsonDBExporter {
    static constexpr std::string_view GeneratePath = "Generated/";
    static constexpr std::string_view ExtendPath = "Extend/";
    /// Relative to the project's root.
    static constexpr std::string_view ParentPath = "src/tables/";

    static void Export(const JsonDBTypes& db, const std::filesystem::path& root);
    /// Whether the reader in the tree is what `Export` would write.
    static bool IsCurrent(const JsonDBTypes& db, const std::filesystem::path& root);

    static std::string GenerateDBFile(const JsonDBTypes& db);
    static std::string GenerateExtendFile(const JsonDBTypes& db);

    /// Throws when the file cannot be written.
    static void WriteDB(const std::filesystem::path& path, std::string_view content);
    /// Empty when the file cannot be read.
    static std::string ReadDB(const std::filesystem::path& path);
};

}  // namespace dusk
