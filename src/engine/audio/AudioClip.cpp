/*
 * Builds a clip from packed bytes, measuring its length before the bytes are moved into it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisReader.h"

namespace dusk {

AudioClipPtr AudioClip::FromAsset(AssetFile file) {
    const float length = VorbisReader(file.bytes).Length();
    return std::make_shared<AudioClip>(AudioClip{std::move(file.name), length, std::move(file.bytes)});
}

}  // namespace dusk
