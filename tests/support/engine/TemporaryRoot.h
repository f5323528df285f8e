#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace dusk {

/// Makes `folder` the system's temporary folder for as long as this lives. It is made where it can be.
class TemporaryRoot {
public:
    explicit TemporaryRoot(const std::filesystem::path& folder) {
        std::error_code unusable;
        std::filesystem::create_directories(folder, unusable);
        setenv("TMPDIR", folder.c_str(), 1);
    }
    TemporaryRoot(const TemporaryRoot&) = delete;
    TemporaryRoot& operator=(const TemporaryRoot&) = delete;
    ~TemporaryRoot() { mUsual ? setenv("TMPDIR", mUsual->c_str(), 1) : unsetenv("TMPDIR"); }

private:
    std::optional<std::string> mUsual =
        std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
};

}  // namespace dusk
