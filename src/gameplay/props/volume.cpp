/*
 * Makes its collider a trigger and answers what enters or leaves with a sound and an event. Both
 * directions share one path, which filters by tag, plays the clip and then invokes the event. The
 * collider and the audio are set up before the start event, so its listeners find both ready.
 */
#include "gameplay/props/volume.h"

#include "engine/content/declaration.h"
#include "gameplay/core/game_tags.h"

namespace VORDANE::Trellwick {

void Volume::Declare(Declaration<Volume>& type)
{
    type.Requires<Collider>();
    type.Setting("onStart", &Volume::onStart);
    type.Setting("onEnter", &Volume::onEnter);
    type.Setting("onExit", &Volume::onExit);
    type.Setting("playerOnly", &Volume::playerOnly);
    type.Setting("enterClip", &Volume::enterClip);
    type.Setting("exitClip", &Volume::exitClip);
}
REGISTER_TYPE(Volume);

void Volume::OnFirstFrame()
{
    InitializeCollider();
    InitializeAudioSource();
    onStart.Invoke();
}

void Volume::InitializeCollider()
{
    m_collider = GetComponent<Collider>();
    m_collider->trigger(true);
}

void Volume::InitializeAudioSource()
{
    // Without a clip the audio reference stays empty, which Announce tests before it plays.
    if (!enterClip && !exitClip)
        return;

    m_audio = object().GetOrAddComponent<AudioSource>();
    m_audio->spatialBlend = 0.5f;
}

bool Volume::ValidCollider(const Collider& other) const
{
    return !other.CompareTag(GameTags::Hitbox) && (!playerOnly || other.CompareTag(GameTags::Player));
}

void Volume::Announce(const Collider& other, Ref<AudioClip> clip, const EventList<>& event)
{
    if (!ValidCollider(other))
        return;

    if (m_audio)
        m_audio->PlayOneShot(clip);
    event.Invoke();
}

} // namespace VORDANE::Trellwick
