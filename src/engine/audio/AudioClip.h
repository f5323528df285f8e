#pragma once

#include "engine/assets/AssetPackage.h"

namespace dusk {

/// A sound or a piece of music. It stays compressed in memory and is decoded as it plays.
struct AudioClip {
    static constexpr std::string_view kAssetExtension = ".ogg";
    static std::shared_ptr<AudioClip> FromAsset(AssetFile file);

    std::string name;
    /// In seconds.
    float length = 0;
    /// Ogg Vorbis, mono or stereo.
    std::string encoded;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace dusk
