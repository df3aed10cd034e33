/*
 * Keeps the sources that have sounds, moves their clocks on by unscaled time in the Effects stage,
 * and drops each once its playbacks are gone. Listen describes those left relative to the front
 * camera.
 */
#include "engine/audio/audio_scene.h"

#include "engine/graphics/camera.h"
#include "engine/scene/time.h"

namespace engine {

AudioScene::AudioScene()
{
    World::Current().OnStage(Stage::Effects, [this] {
        m_sources.Retain([](AudioSource& source) {
            source.Advance(Time::unscaledDeltaTime());
            return !source.m_playbacks.empty();
        });
    });
}

uint64_t AudioScene::Admit(AudioSource& source)
{
    m_sources.Add(source);
    // Incremented first, so ids begin at 1.
    return ++m_lastId;
}

std::span<const Sounding> AudioScene::Listen()
{
    const Ref<Camera> camera = Camera::Front();
    const Transform* ear = camera ? &camera->transform() : nullptr;
    m_soundings.clear();
    m_sources.ForEach([&](const AudioSource& source) { source.Describe(ear, m_soundings); });
    return m_soundings;
}

} // namespace engine
