/*
 * Cross-fades two audio sources in a routine that moves both volumes a step each frame. MusicOn
 * and MusicNext run the same fade in opposite directions.
 */
#include "gameplay/features/music_manager.h"

#include "engine/content/declaration.h"

namespace {

/// Where the new tune settles when the fade is over, whatever it rose to.
constexpr float k_settledVolume = 0.5f;

} // namespace

void MusicManager::Declare(Declaration<MusicManager>& type)
{
    type.Setting("audioSource1", &MusicManager::audioSource1).Required();
    type.Setting("audioSource2", &MusicManager::audioSource2).Required();
    type.Setting("fadeTime", &MusicManager::fadeTime).Tooltip("Seconds.");
    type.Call("MusicOn", &MusicManager::MusicOn);
    type.Call("MusicNext", &MusicManager::MusicNext);
}
REGISTER_TYPE(MusicManager);

void MusicManager::MusicOn()
{
    FindComponent<MusicManager>()->CrossFade(audioSource1, audioSource2);
}

void MusicManager::MusicNext()
{
    FindComponent<MusicManager>()->CrossFade(audioSource2, audioSource1);
}

Routine MusicManager::Fade(Ref<AudioSource> from, Ref<AudioSource> to)
{
    // Both start volumes are taken once, so each step is computed from them and not from the step
    // before.
    const float fromVolume = from->volume;
    const float toVolume = to->volume;
    if (!to->playing())
        to->Play();

    for (float t = 0; t < fadeTime;) {
        t += Time::deltaTime();
        const float k = Clamp01(t / fadeTime);
        from->volume = fromVolume * (1 - k);
        // Rises from its start towards 1: from 0.5, halfway through the fade, it is at 0.75.
        to->volume = toVolume + k * (1 - toVolume);
        co_await NextFrame();
    }
    // Also covers a fadeTime of 0, where the loop never runs and the tunes switch at once.
    from->volume = 0;
    from->Stop();
    to->volume = k_settledVolume;
}
