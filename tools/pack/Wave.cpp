/*
 * Prepares raw float samples for a game and encodes them as Ogg Vorbis. The editing methods change
 * the samples in place, and `EncodeOgg` feeds the result in chunks to an `OggWriter`, which
 * collects finished pages in `bytes`. Samples are interleaved, so lengths are worked out in frames
 * and multiplied by `channels` to keep the channels aligned.
 */
#include "pack/Wave.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace dusk::pack {

namespace {

constexpr float kOggQuality = 0.4f;
/// Peaks above this are bent towards the ceiling.
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.92f;

// Leaves samples up to the knee alone and squeezes the rest into the room below the ceiling. With
// `tanh` the curve leaves the knee at slope 1, so there is no audible corner. A sample of 0.9 has
// an excess of 0.3 and becomes 0.6 + 0.32 * tanh(0.3 / 0.32), about 0.83.
float Limit(float sample) {
    constexpr float kRoom = kCeiling - kKnee;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + (kRoom * std::tanh(excess / kRoom)), sample);
}

/// Running totals of the energy above some 100 Hz: the ear, and a phone's speaker, make little of what is lower.
std::vector<double> AudibleEnergy(const Wave& wave) {
    constexpr float kBassTracking = 0.015f;
    // Entry n holds the energy of the first n frames, so the energy from frame a up to b is
    // `totals[b] - totals[a]`. That is why there is one entry more than there are frames.
    std::vector<double> totals(wave.Frames() + 1);
    std::vector<float> bass(wave.channels);
    for (std::size_t frame = 0; frame < wave.Frames(); ++frame) {
        totals[frame + 1] = totals[frame];
        for (int channel = 0; channel < wave.channels; ++channel) {
            // `bass` follows the signal slowly, one value per channel; what it cannot follow is
            // the part that counts.
            const float treble = wave.samples[(frame * wave.channels) + channel] - bass[channel];
            bass[channel] += kBassTracking * treble;
            totals[frame + 1] += double(treble) * treble / wave.channels;
        }
    }
    return totals;
}

/// The state of one Ogg Vorbis stream while it is written.
class OggWriter {
public:
    explicit OggWriter(int channels) : mChannels(channels) {
        vorbis_info_init(&mInfo);
        if (vorbis_encode_init_vbr(&mInfo, channels, Wave::kRate, kOggQuality) != 0)
            throw std::runtime_error("cannot encode a sound");
        vorbis_analysis_init(&mState, &mInfo);
        vorbis_block_init(&mState, &mBlock);
        ogg_stream_init(&mStream, 1);

        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet identity;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&mState, &comment, &identity, &comments, &codebooks);
        for (ogg_packet* header : {&identity, &comments, &codebooks}) ogg_stream_packetin(&mStream, header);
        vorbis_comment_clear(&comment);
        // Flushing ends the page after the headers, since Vorbis audio must begin on a fresh page.
        TakePages(ogg_stream_flush);
    }
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;
    // Clears in the reverse order of the set-up, as the block and the state refer to what was made
    // before them.
    ~OggWriter() {
        ogg_stream_clear(&mStream);
        vorbis_block_clear(&mBlock);
        vorbis_dsp_clear(&mState);
        vorbis_info_clear(&mInfo);
    }

    /// No frames end the stream.
    void Write(const float* interleaved, int frames) {
        float** planes = vorbis_analysis_buffer(&mState, frames);
        // In stereo, sample 5 goes to `planes[1][2]`: second channel, third frame.
        for (int i = 0; i < frames * mChannels; ++i) planes[i % mChannels][i / mChannels] = interleaved[i];
        // A count of 0 tells the encoder that the input has ended, which lets it emit its last
        // blocks.
        vorbis_analysis_wrote(&mState, frames);
        while (vorbis_analysis_blockout(&mState, &mBlock) == 1) {
            vorbis_analysis(&mBlock, nullptr);
            vorbis_bitrate_addblock(&mBlock);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&mState, &packet) == 1;)
                ogg_stream_packetin(&mStream, &packet);
        }
        // `ogg_stream_pageout` yields a page only once enough data has gathered; the last call
        // must flush, or the remainder would stay in the stream.
        TakePages(frames == 0 ? ogg_stream_flush : ogg_stream_pageout);
    }

    std::string bytes;

private:
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&mStream, &page) != 0;) {
            bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
            bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    int mChannels;
    vorbis_info mInfo{};
    vorbis_dsp_state mState{};
    vorbis_block mBlock{};
    ogg_stream_state mStream{};
};

}  // namespace

Wave Wave::FromBytes(const std::string& floats, int channels) {
    // Bytes at the end that do not fill a whole float are dropped.
    Wave wave{channels, std::vector<float>(floats.size() / sizeof(float))};
    std::memcpy(wave.samples.data(), floats.data(), wave.samples.size() * sizeof(float));
    return wave;
}

void Wave::FoldIntoLoop(double seconds) {
    const std::size_t length = std::lround(seconds * kRate) * channels;
    // `length` is a multiple of `channels`, so the remainder stays on the same channel. The loop
    // must hold at least one frame if there are samples, as a length of 0 cannot divide.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    // A wave shorter than the loop is filled up with silence.
    samples.resize(length);
}

void Wave::TrimTail() {
    constexpr float kInaudible = 0.003f;
    constexpr std::size_t kFadeFrames = kRate / 50;
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [](float sample) { return std::abs(sample) > kInaudible; });
    // The search runs backwards, so `rend() - last` counts the samples up to the last audible one.
    // The fade's 882 frames are added after it, with zeros where the wave is too short; a silent
    // wave keeps just those frames.
    samples.resize(((samples.rend() - last) / channels + kFadeFrames) * channels);
    const std::size_t fade = kFadeFrames * channels;
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

void Wave::SetLoudness(double decibels, double window) {
    const std::vector<double> energy = AudibleEnergy(*this);
    const auto span = static_cast<std::size_t>(window * kRate);
    double loudest = 0;
    for (std::size_t start = 0; start < energy.size(); ++start) {
        // Near the end the window is cut short but still divided by the full span below, so a
        // sound shorter than the window counts as quieter.
        loudest = std::max(loudest, energy[std::min(start + span, Frames())] - energy[start]);
    }
    // One NaN or infinity spoils every later total, so the last entry answers for the whole wave.
    // `std::max` above would pass over a NaN.
    if (loudest <= 0 || !std::isfinite(energy.back())) throw std::runtime_error("it is silent, or not a number");
    // The target amplitude over the root mean square: -20 dB is 0.1, so a loudest stretch of 0.05
    // gets a gain of 2.
    const auto gain = static_cast<float>(std::pow(10, decibels / 20) / std::sqrt(loudest / double(span)));
    for (float& sample : samples) sample = Limit(sample * gain);
}

std::string Wave::EncodeOgg() const {
    constexpr std::size_t kChunk = 4096;
    OggWriter writer(channels);
    for (std::size_t frame = 0; frame < Frames(); frame += kChunk) {
        writer.Write(&samples[frame * channels], static_cast<int>(std::min(kChunk, Frames() - frame)));
    }
    writer.Write(nullptr, 0);
    return std::move(writer.bytes);
}

}  // namespace dusk::pack
