#include <fstream>

#include "engine/assets/AssetCache.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Services.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/text/Font.h"
#include "fuzz/Fuzz.h"

namespace dusk {

/// A package file, each of whose members is loaded as every kind of asset.
void Fuzz(std::string_view input) {
    static HeadlessPlatform machine;
    Platform::Use(machine);
    const std::filesystem::path file = machine.DataFolder() / "fuzzed";
    std::ofstream(file, std::ios::binary) << input;

    const auto cache = std::make_shared<AssetCache>();
    AssetPackagePtr package;
    try {
        package = std::make_shared<AssetPackage>("fuzzed", file, cache);
    } catch (const std::runtime_error&) {
        return;  // This is how it refuses a file.
    }
    for (const std::filesystem::path member : package->Files()) {
        const std::string name = member.stem().string();
        package->Load<Template>(name);
        package->Load<SpriteAtlas>(name);
        package->Load<Sprite>(name);
        package->Load<Font>(name);
    }
}

}  // namespace dusk
