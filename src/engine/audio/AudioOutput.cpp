#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace dusk {

namespace {

/// Takes over the device, which may be null.
std::shared_ptr<ALCcontext> MakeContext(ALCdevice* device, const ALCint* attributes) {
    if (device == nullptr) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return {context, [device](ALCcontext* closing) {
                if (alcGetCurrentContext() == closing) alcMakeContextCurrent(nullptr);
                alcDestroyContext(closing);
                alcCloseDevice(device);
            }};
}

}  // namespace

AudioOutput::AudioOutput() {
    if (!Platform::Current().HasSpeakers()) return;
    mContext = MakeContext(alcOpenDevice(nullptr), nullptr);
    if (IsSilent()) Log::Warn("There is no sound device; the game runs silent");
}

bool AudioOutput::OpenLoopback() {
    constexpr std::array<ALCint, 7> kFormat{ALC_FORMAT_CHANNELS_SOFT,
                                            ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,
                                            ALC_FREQUENCY,
                                            kLoopbackRate,
                                            0};
    mContext = MakeContext(alcLoopbackOpenDeviceSOFT(nullptr), kFormat.data());
    mLoopback = !IsSilent();
    return mLoopback;
}

std::vector<float> AudioOutput::Listen(float seconds) {
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
    std::vector<float> mix(static_cast<std::size_t>(frames) * 2);
    if (mLoopback)
        alcRenderSamplesSOFT(alcGetContextsDevice(static_cast<ALCcontext*>(mContext.get())), mix.data(), frames);
    return mix;
}

}  // namespace dusk
