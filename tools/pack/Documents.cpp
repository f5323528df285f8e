/*
 * Plans the packages for text and XML sources and works out which other packages each XML package
 * needs. PlanDocuments first adds the files and notes the names that their attributes mention,
 * then looks those names up in the manifest. The order matters, because a document may mention one
 * that is added after it. Sprites, pictures and sounds are found only if the manifest holds them
 * by then.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <pugixml.hpp>

#include "pack/Plan.h"

namespace dusk::pack {

namespace {

struct Folder {
    const char* name;
    const char* packagePrefix;
};

constexpr std::array kFolders{
    Folder{"ui", "ui_"},          Folder{"scenes", "scenes_"},          Folder{"models", "model_"},
    Folder{"effects", "effect_"}, Folder{"cardeffects", "cardeffect_"}, Folder{"assets", "sobjs_"},
};

std::string AssetName(const Source& source) {
    // Scenes keep their subfolders: scenes/town/gate.xml becomes "town/gate".
    if (!source.IsIn("scenes")) return source.Name();
    return source.path.lexically_relative("scenes").replace_extension().generic_string();
}

/// The values of all attributes that might name an asset.
std::set<std::string> MentionedNames(const Source& source) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(source.bytes.data(), source.bytes.size()); !result) {
        const std::string before = source.bytes.substr(0, result.offset);
        const auto line = std::ranges::count(before, '\n') + 1;
        throw std::runtime_error(source.origin + ':' + std::to_string(line) + ": " + result.description());
    }
    std::set<std::string> names;
    for (const auto& match : document.select_nodes("//@*[name() != 'name']")) {
        const std::string value = match.attribute().value();
        // Empty values and bare digits are not taken for names: "120" is dropped, "icon_12" kept.
        if (value.find_first_not_of("0123456789") != std::string::npos) names.insert(value);
    }
    return names;
}

std::optional<std::string> PackageHolding(const AssetManifest& manifest, const std::string& name) {
    if (const auto atlas = manifest.atlasOfSprite.find(name); atlas != manifest.atlasOfSprite.end()) {
        return manifest.packageOfFile.at(atlas->second + ".atlas");
    }
    for (const char* extension : {".picture", ".xml", ".ogg"}) {
        const auto file = manifest.packageOfFile.find(name + extension);
        if (file != manifest.packageOfFile.end()) return file->second;
    }
    return std::nullopt;
}

/// Dependencies are loaded first, recursively, so one that would close a cycle is left to be loaded on use.
void AddDependency(AssetManifest& manifest, const std::string& package, const std::string& needed) {
    const auto closure = manifest.GetAllDependencies(needed);
    // When a and b mention each other, a comes first in the sorted map and gets its need of b; b
    // then finds itself among a's dependencies and gets none.
    if (needed != package && std::ranges::count(closure, package) == 0) manifest.needs.emplace(package, needed);
}

}  // namespace

void PlanDocuments(Plan& plan) {
    for (const Source* source : plan.Take("assets", {".json", ".txt"})) {
        if (!plan.Claim("text", source->Name(), *source)) continue;
        plan.AddFile("sobjs_" + source->Name(), {source->Name() + ".txt", source->origin, source->bytes});
    }

    std::map<std::string, std::set<std::string>> mentions;
    for (const Folder& folder : kFolders) {
        for (const Source* source : plan.Take(folder.name, {".xml"})) {
            const std::string name = AssetName(*source);
            if (!plan.Claim("XML file", name, *source)) continue;
            // A document that does not parse throws before AddFile, so only its own package is
            // lost.
            plan.problems.Guard([&] {
                const std::string package = LowerCase(folder.packagePrefix + name);
                mentions[package] = MentionedNames(*source);
                plan.AddFile(package, {name + ".xml", source->origin, source->bytes});
            });
        }
    }

    for (const auto& [package, names] : mentions) {
        // A set, as many sprites may share one atlas package.
        std::set<std::string> needed;
        for (const std::string& name : names) {
            // Values that name nothing in the manifest are dropped without complaint, as
            // attributes hold much else.
            if (auto holder = PackageHolding(plan.manifest, name)) needed.insert(std::move(*holder));
        }
        for (const std::string& other : needed) AddDependency(plan.manifest, package, other);
    }
}

}  // namespace dusk::pack
