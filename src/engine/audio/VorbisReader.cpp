/*
 * Lets vorbisfile read from a block of memory through callbacks that act like a file. The reader
 * passes itself as their source, and mOffset is the file position they share. The constructor
 * refuses anything but a single stream, so the other methods can always ask about stream 0.
 */
#include "engine/audio/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <stdexcept>

namespace dusk {

VorbisReader::VorbisReader(std::string_view bytes) : mBytes(bytes), mFile(std::make_unique<OggVorbis_File>()) {
    // The close callback stays null, since the reader does not own the bytes.
    ov_callbacks memory{};
    memory.read_func = [](void* out, std::size_t size, std::size_t count, void* source) {
        auto& self = *static_cast<VorbisReader*>(source);
        // Copies fewer bytes near the end, but would throw if mOffset were past it. The range
        // check in the seek callback prevents that.
        const std::size_t copied = self.mBytes.copy(static_cast<char*>(out), size * count, self.mOffset);
        self.mOffset += copied;
        return copied / size;
    };
    memory.seek_func = [](void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<VorbisReader*>(source);
        if (whence == SEEK_CUR) offset += static_cast<ogg_int64_t>(self.mOffset);
        if (whence == SEEK_END) offset += std::ssize(self.mBytes);
        // An offset equal to the size is allowed: it is the end, where vorbisfile seeks to learn
        // the length.
        if (offset < 0 || offset > std::ssize(self.mBytes)) return -1;
        self.mOffset = offset;
        return 0;
    };
    memory.tell_func = [](void* source) { return static_cast<long>(static_cast<VorbisReader*>(source)->mOffset); };

    if (ov_open_callbacks(this, mFile.get(), nullptr, 0, memory) != 0) throw std::runtime_error("Not Ogg Vorbis");
    if (ov_streams(mFile.get()) != 1 || Channels() > 2 || Length() <= 0) {
        // The destructor does not run when a constructor throws, so the decoder's memory is
        // released here.
        ov_clear(mFile.get());
        throw std::runtime_error("Not one mono or stereo stream");
    }
}

VorbisReader::~VorbisReader() { ov_clear(mFile.get()); }

int VorbisReader::Channels() const { return ov_info(mFile.get(), 0)->channels; }

int VorbisReader::SampleRate() const { return static_cast<int>(ov_info(mFile.get(), 0)->rate); }

float VorbisReader::Length() const { return static_cast<float>(ov_time_total(mFile.get(), 0)); }

void VorbisReader::Seek(float seconds) { ov_time_seek(mFile.get(), seconds); }

std::size_t VorbisReader::Read(std::span<std::int16_t> samples) {
    constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    constexpr int kSigned = 1;
    std::size_t filled = 0;
    // One ov_read may return far less than was asked for, so it is repeated until the span is
    // full.
    while (filled < samples.size()) {
        const auto rest = samples.subspan(filled);
        const long bytes =
            ov_read(mFile.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()), kBigEndian,
                    sizeof(std::int16_t), kSigned, nullptr);
        // Must precede the division, where a negative error code would turn into a huge unsigned
        // count.
        if (bytes <= 0) break;
        filled += bytes / sizeof(std::int16_t);
    }
    return filled;
}

}  // namespace dusk
