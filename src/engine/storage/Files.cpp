/*
 * Reads and replaces whole files, reporting failure through the result and not by logging.
 */
#include "engine/storage/Files.h"

#include <fstream>
#include <random>

namespace dusk {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank since it was measured fails here; one that grew is read only up to the
    // measured size.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    // Several processes may write the same file at once, so each has a draft of its own.
    const std::string draft = file.string() + ".draft" + std::to_string(std::random_device()());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.close();
    // The stream is closed first, so that a failed flush shows in its state and a partial draft
    // never replaces the old file.
    if (stream) std::filesystem::rename(draft, file, error);
    if (stream && !error) return true;
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace dusk
