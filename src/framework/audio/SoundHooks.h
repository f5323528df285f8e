#pragma once

#include <functional>
#include <optional>
#include <string>

namespace dusk {

/// What a clip is for. The numbers are those of the music table.
enum class BGMType { None, Start, Map, Fight, UI, CardEffect };

/// A row of the music table.
struct MusicInfo {
    std::string musicName;
    /// A factor on the player's volume, from 0 to 1.
    float volumn = 1;
};

/// What sound needs from the layers above. Each fills in its own: `Service<SoundHooks>().whetherSound = ...`.
struct SoundHooks {
    // From the tables.
    std::function<std::optional<MusicInfo>(BGMType type, int param)> musicLine = [](BGMType, int) {
        return std::nullopt;
    };
    /// A card's `MasterEffect`; none for an unknown card.
    std::function<std::optional<int>(int cardID)> masterEffect = [](int) { return std::nullopt; };
    /// The share of its volume that ducked music keeps. Read once, when the first sound is asked for.
    std::function<float()> duckFactor = [] { return 0.5f; };

    // From the player's settings, read at each use.
    std::function<bool()> whetherSound = [] { return true; };
    std::function<float()> bgmVolume = [] { return 1.f; };
    std::function<float()> sfVolume = [] { return 1.f; };
};

}  // namespace dusk
