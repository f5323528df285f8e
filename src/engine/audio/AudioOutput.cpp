#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdlib>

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

/// ALSA's own report of a failure, which goes to the log in place of the player's terminal.
void LogAlsaError(const char* file, int line, const char* function, int, const char* format, ...) {
    std::array<char, 512> message{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    Log::Debug("ALSA {}:{} {}: {}", file ? file : "", line, function ? function : "", message.data());
}

/// On a machine with no sound device the sound libraries would print their failed probes on the terminal. The
/// game already says once in the log that it runs silent. ALSA is looked up at run time, as OpenAL also loads it so.
void QuietenSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) return;
    // Kept open, so that the handler stays set for OpenAL's own use of the library.
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&LogAlsaError);
    }
}

}  // namespace

AudioOutput::AudioOutput() {
    // Looking for a device can take a third of a second, which a game that is asked to end has not got.
    if (!Platform::Current().HasSpeakers() || Platform::Current().IsEndRequested()) return;
    QuietenSoundLibraries();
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
