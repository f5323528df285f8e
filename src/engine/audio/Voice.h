#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisReader.h"

namespace dusk {

class AudioOutput;

/// One clip sounding on the device, from a position until it ends or the voice is destroyed.
class Voice {
public:
    Voice(const AudioOutput& output, AudioClipPtr clip, float start);
    ~Voice();

    /// Takes the volume and decodes ahead. The first call starts the sound; call it again every frame.
    void Feed(float volume, bool loop);

private:
    bool Fill(unsigned buffer, bool loop);

    std::shared_ptr<void> mDevice;
    AudioClipPtr mClip;
    VorbisReader mReader;
    unsigned mSource = 0;
    /// An eighth of a second each: together they outlast a slow scene change.
    std::array<unsigned, 10> mBuffers{};
    std::vector<unsigned> mIdleBuffers;
};

}  // namespace dusk
