#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/active_list.h"

#include <span>

namespace engine {

/// The service that keeps the playing sources' clocks running, with or without a sound device.
class AudioScene {
public:
    AudioScene();

    /// Lists a source that has started a sound, and returns that sound's id.
    uint64_t Admit(AudioSource& source);

    /// Everything that is playing or paused, as heard from the camera that fills the screen. Good until the next call.
    std::span<const Sounding> Listen();

private:
    ActiveList<AudioSource> m_sources;
    uint64_t m_lastId = 0;
    std::vector<Sounding> m_soundings;
};

} // namespace engine
