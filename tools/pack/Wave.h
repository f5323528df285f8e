#pragma once

#include <string>
#include <vector>

namespace dusk::pack {

/// Sound as interleaved samples between -1 and 1.
struct Wave {
    static constexpr int kRate = 44100;

    static Wave FromBytes(const std::string& floats, int channels);
    std::size_t Frames() const { return samples.size() / channels; }

    /// Cuts the wave to `seconds` and lays the rest over its beginning, as it would sound on a repeat.
    void FoldIntoLoop(double seconds);
    /// Drops the inaudible end and fades out what is left of it.
    void TrimTail();
    /// Scales the wave so that its loudest stretch of `window` seconds has this level, then tames the peaks.
    void SetLoudness(double decibels, double window);

    std::string EncodeOgg() const;

    int channels = 1;
    std::vector<float> samples;
};

}  // namespace dusk::pack
