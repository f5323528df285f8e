#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"

namespace dusk {

/// Where tests/content is packed.
inline std::filesystem::path FixturePackages() { return ProgramFolder().parent_path() / "test-packages"; }

/// Makes the fixtures loadable, on top of the game's own content.
inline void UseFixtures() { Service<Assets>().AddFolder(FixturePackages()); }

/// An empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "dusk-test-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot make " + pattern);
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

}  // namespace dusk
