#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dusk {

/// A whole file; none if it cannot be read. Logs nothing, since a missing file is often no error.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces a whole file in one step, making its folder if need be: a reader finds the old bytes or the new ones.
/// On failure the old file stays and the result is false.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace dusk
