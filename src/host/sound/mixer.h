#pragma once

#include "engine/audio/sounding.h"
#include "host/sound/sound_device.h"
#include "host/sound/synthesis_pool.h"

#include <map>
#include <vector>

namespace host {

/// Makes a sound device play what the engine says is sounding.
class Mixer {
public:
    /// Without a device it warns, once, and stays silent.
    explicit Mixer(std::unique_ptr<SoundDevice> device = SoundDevice::OpenSpeakers());
    ~Mixer();

    /// Call after every frame. A sound that is no longer listed stops. Every clip that the content has loaded is
    /// synthesised meanwhile, on other threads.
    void Update(std::span<const engine::Sounding> soundings);

    /// How many sounds are synthesised and handed to the device, ready to play at once.
    size_t recordings() const { return m_recordings.size(); }

private:
    struct Channel {
        unsigned source = 0;
        uint64_t sounding = 0; ///< 0 while it is free.
        bool listed = false;
        bool nearlyOver = false;
        bool held = false;
    };

    struct Recording {
        unsigned buffer = 0;
        double duration = 0;
    };

    void SynthesiseLoadedClips();
    const Recording& Record(const std::shared_ptr<const engine::Score>& score, const std::vector<float>& samples);
    const Recording& RecordingOf(const std::shared_ptr<const engine::Score>& score);
    Channel* Begin(const engine::Sounding& sounding);
    void Steer(Channel& channel, const engine::Sounding& sounding);
    void Retire(Channel& channel);

    std::unique_ptr<SoundDevice> m_device;
    std::vector<Channel> m_channels;
    std::map<std::shared_ptr<const engine::Score>, Recording> m_recordings;
    SynthesisPool m_synthesis;
};

} // namespace host
