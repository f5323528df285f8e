#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

/// What the packer knows of all packages: which one holds each file and sprite, and which ones each needs.
/// Stored as lines of three tab-separated fields: "file", "sprite" or "needs", then a key and its value.
class AssetManifest {
public:
    static constexpr const char* kPackage = "StreamingAssets";
    static constexpr const char* kFile = "Manifest.txt";

    /// Adds a stored manifest, whose entries replace those already here. Lines that make no sense are skipped.
    void Merge(std::string_view text);
    std::string ToText() const;

    /// All that a package needs, directly or not; each comes after those that it needs itself.
    std::vector<std::string> GetAllDependencies(const std::string& package) const;

    /// The package of each file, by its name with the extension: "MainUI.xml".
    std::map<std::string, std::string, std::less<>> packageOfFile;
    std::map<std::string, std::string, std::less<>> atlasOfSprite;
    /// Direct dependencies. The packer leaves no cycle in them.
    std::multimap<std::string, std::string> needs;
};

}  // namespace dusk
