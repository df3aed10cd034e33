/*
 * Shows and hides the wing by scaling its object between zero and full size, along with trails and
 * a one-shot sound. The player's gliding events drive both directions, and each one replaces the
 * scaling that the other began. Setup leaves the wing at zero scale without playing a sound.
 */
#include "gameplay/player/presentation/glider.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void Glider::Declare(Declaration<Glider>& type)
{
    type.Setting("player", &Glider::player);
    type.Setting("trails", &Glider::trails);
    type.Setting("scaleDuration", &Glider::scaleDuration);
    type.Setting("openAudio", &Glider::openAudio);
    type.Setting("closeAudio", &Glider::closeAudio);
    type.Call("ShowGlider", &Glider::ShowGlider);
    type.Call("HideGlider", &Glider::HideGlider);
}
REGISTER_TYPE(Glider);

void Glider::OnFirstFrame()
{
    InitializePlayer();
    // The source must exist before the callbacks are added, since both handlers play through it.
    InitializeAudio();
    InitializeCallbacks();
    InitializeGlider();
}

void Glider::InitializePlayer()
{
    if (!player)
        player = GetComponentInParent<Player>();
}

void Glider::InitializeCallbacks()
{
    if (player) {
        player->playerEvents.OnGlidingStart.AddListener(*this, &Glider::ShowGlider);
        player->playerEvents.OnGlidingStop.AddListener(*this, &Glider::HideGlider);
    }
}

void Glider::InitializeGlider()
{
    SetTrailsEmitting(false);
    transform().localScale(k_zero);
}

void Glider::ShowGlider()
{
    StopAllRoutines();
    StartRoutine(ScaleGliderRoutine(k_zero, k_one));
    SetTrailsEmitting(true);
    m_audio->PlayOneShot(openAudio);
}

void Glider::HideGlider()
{
    // An opening still under way would go on writing the same scale each frame, against the
    // closing.
    StopAllRoutines();
    StartRoutine(ScaleGliderRoutine(k_one, k_zero));
    SetTrailsEmitting(false);
    m_audio->PlayOneShot(closeAudio);
}

void Glider::SetTrailsEmitting(bool value)
{
    for (Trail* trail : trails)
        if (trail)
            trail->emitting(value);
}

Routine Glider::ScaleGliderRoutine(Vec3 from, Vec3 to)
{
    // With a duration of 0.7, the scale is halfway at 0.35 seconds. A duration of zero skips the
    // loop, and the division with it.
    for (float elapsed = 0; elapsed < scaleDuration;) {
        transform().localScale(Lerp(from, to, elapsed / scaleDuration));
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
    // Inside the loop elapsed stays below the duration, so the exact final size has to be set
    // here.
    transform().localScale(to);
}

} // namespace VORDANE::Trellwick
