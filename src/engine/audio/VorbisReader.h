#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace dusk {

/// Decodes Ogg Vorbis from memory, which must outlive the reader.
class VorbisReader {
public:
    /// Throws `std::runtime_error` unless the bytes are one mono or stereo stream.
    explicit VorbisReader(std::string_view bytes);
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader();

    int Channels() const;
    int SampleRate() const;
    /// In seconds.
    float Length() const;

    void Seek(float seconds);
    /// Fills `samples` (interleaved) and returns how many it wrote: fewer only at the end, or at damaged data.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    std::string_view mBytes;
    std::size_t mOffset = 0;
    std::unique_ptr<OggVorbis_File> mFile;
};

}  // namespace dusk
