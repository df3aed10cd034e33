/*
 * Opens an OpenAL device, either the default output or a loopback one, and gives it out only with
 * a current context. Both ways in end in WithContext, where a failure returns null and Handles,
 * going out of scope, undoes whatever had been opened.
 */
#include "host/sound/sound_device.h"

#include "engine/audio/synthesizer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

namespace host {

struct SoundDevice::Handles {
    explicit Handles(ALCdevice* opened) : device(opened) {}

    ~Handles()
    {
        // The order matters: a context must not be current when it is destroyed, and
        // alcCloseDevice refuses a device that still has one.
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers()
{
    return WithContext(std::make_unique<Handles>(alcOpenDevice(nullptr)), nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback()
{
    // Pairs of name and value, ended by the 0. Render relies on this format: two floats to a
    // frame.
    constexpr ALCint k_format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   engine::k_sampleRate,
                                   0};
    return WithContext(std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr)), k_format);
}

std::unique_ptr<SoundDevice> SoundDevice::WithContext(std::unique_ptr<Handles> handles, const int* attributes)
{
    if (handles->device)
        handles->context = alcCreateContext(handles->device, attributes);
    if (!handles->context || !alcMakeContextCurrent(handles->context))
        return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles)));
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : m_handles(std::move(handles)) {}

SoundDevice::~SoundDevice() = default;

void SoundDevice::Render(std::span<float> samples)
{
    // OpenAL counts frames, not floats: 1024 floats are 512 frames.
    alcRenderSamplesSOFT(m_handles->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

} // namespace host
