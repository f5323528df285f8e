#pragma once

#include <memory>
#include <vector>

namespace dusk {

/// Where sound goes: `Service<AudioOutput>()`. With no sound device it is silent, and all else works the same.
class AudioOutput {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Opens the default device if the platform has speakers.
    AudioOutput();

    bool IsSilent() const { return mContext == nullptr; }
    /// Voices hold this, so that the device closes only after the last of them.
    std::shared_ptr<void> Device() const { return mContext; }

    /// Sends the mix to `Listen` instead of a device. Call it before anything plays.
    bool OpenLoopback();
    /// Mixes the next `seconds` of a loopback output: stereo, interleaved.
    std::vector<float> Listen(float seconds);

private:
    std::shared_ptr<void> mContext;
    bool mLoopback = false;
};

}  // namespace dusk
