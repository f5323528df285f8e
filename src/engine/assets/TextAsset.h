#pragma once

#include "engine/assets/AssetPackage.h"

namespace dusk {

/// A table, or any .json or .txt source.
struct TextAsset {
    static constexpr std::string_view kAssetExtension = ".txt";
    static std::shared_ptr<TextAsset> FromAsset(AssetFile file) {
        return std::make_shared<TextAsset>(TextAsset{std::move(file.name), std::move(file.bytes)});
    }

    std::string name;
    std::string text;
};

/// The unparsed text of a template, scene or other .xml source.
struct XmlAsset {
    static constexpr std::string_view kAssetExtension = ".xml";
    static std::shared_ptr<XmlAsset> FromAsset(AssetFile file) {
        return std::make_shared<XmlAsset>(
            XmlAsset{std::move(file.name), std::move(file.origin), std::move(file.bytes)});
    }

    std::string name;
    std::string origin;
    std::string text;
};

}  // namespace dusk
