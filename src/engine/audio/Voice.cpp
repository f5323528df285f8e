/*
 * Streams one clip through an OpenAL source by cycling a fixed set of buffers. All of them start
 * idle; Feed takes back those already played, lets Fill decode into them and queues them again. If
 * Feed comes too late the source runs dry, and the next call restarts it.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/AudioOutput.h"

namespace dusk {

namespace {

constexpr int kBuffersPerSecond = 8;

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

// The reader only views the clip's bytes, so mClip must be declared, and thus initialised, before
// mReader.
Voice::Voice(const AudioOutput& output, AudioClipPtr clip, float start)
    : mDevice(output.Device()), mClip(std::move(clip)), mReader(mClip->encoded) {
    if (start > 0) mReader.Seek(start);
    alGenSources(1, &mSource);
    // Stereo goes straight to the speakers instead of being placed in a room.
    alSourcei(mSource, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(static_cast<ALsizei>(mBuffers.size()), mBuffers.data());
    mIdleBuffers.assign(mBuffers.begin(), mBuffers.end());
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
    // one.
    alDeleteSources(1, &mSource);
    alDeleteBuffers(static_cast<ALsizei>(mBuffers.size()), mBuffers.data());
}

void Voice::Feed(float volume, bool loop) {
    alSourcef(mSource, AL_GAIN, volume);

    // Asked first: a source that ran dry after the unqueueing below would be restarted on a buffer already heard.
    const bool playing = Query(mSource, AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint played = Query(mSource, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(mSource, 1, &mIdleBuffers.emplace_back());
    }
    // When Fill has nothing left, the buffer stays idle for a later call.
    while (!mIdleBuffers.empty() && Fill(mIdleBuffers.back(), loop)) {
        alSourceQueueBuffers(mSource, 1, &mIdleBuffers.back());
        mIdleBuffers.pop_back();
    }
    // Fewer idle buffers than the total means something is queued. After an unlooped clip has
    // played out all are idle, so it is not restarted.
    if (!playing && mIdleBuffers.size() < mBuffers.size()) alSourcePlay(mSource);
}

bool Voice::Fill(unsigned buffer, bool loop) {
    // Dividing before multiplying keeps frames whole: 44100 Hz stereo gives 5512 * 2 = 11024
    // samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(mReader.SampleRate() / kBuffersPerSecond) *
                                      mReader.Channels());
    std::size_t filled = mReader.Read(samples);
    while (loop && filled < samples.size()) {
        mReader.Seek(0);
        const std::size_t more = mReader.Read(std::span(samples).subspan(filled));
        // Nothing even from the beginning: without this the loop would never end.
        if (more == 0) break;
        filled += more;
    }
    if (filled == 0) return false;
    alBufferData(buffer, mReader.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(filled * sizeof(std::int16_t)), mReader.SampleRate());
    return true;
}

}  // namespace dusk
