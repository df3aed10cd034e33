/*
 * Turns the player's events into sounds on one shared audio source, with a second, optional source
 * for grinding on rails. Setup finds the source and the player, then adds a listener for each
 * sound. Each sound either stops what the shared source is playing or is laid over it. Where one
 * event has both a voice and an effect, the order in which the listeners are added matters.
 * Pausing the level holds both sources and unpausing resumes them.
 */
#include "gameplay/player/presentation/player_audio.h"

#include "engine/content/declaration.h"
#include "gameplay/game/level_pauser.h"

namespace VORDANE::Trellwick {

void PlayerAudio::Declare(Declaration<PlayerAudio>& type)
{
    type.Requires<Player>();
    type.Setting("jump", &PlayerAudio::jump);
    type.Setting("hurt", &PlayerAudio::hurt);
    type.Setting("attack", &PlayerAudio::attack);
    type.Setting("lift", &PlayerAudio::lift);
    type.Setting("maneuver", &PlayerAudio::maneuver);
    type.Setting("spin", &PlayerAudio::spin);
    type.Setting("pickUp", &PlayerAudio::pickUp);
    type.Setting("drop", &PlayerAudio::drop);
    type.Setting("airDive", &PlayerAudio::airDive);
    type.Setting("stompSpin", &PlayerAudio::stompSpin);
    type.Setting("stompLanding", &PlayerAudio::stompLanding);
    type.Setting("ledgeGrabbing", &PlayerAudio::ledgeGrabbing);
    type.Setting("dash", &PlayerAudio::dash);
    type.Setting("startRailGrind", &PlayerAudio::startRailGrind);
    type.Setting("grindAudio", &PlayerAudio::grindAudio);
}
REGISTER_TYPE(PlayerAudio);

void PlayerAudio::OnFirstFrame()
{
    InitializeAudio();
    InitializePlayer();
    // Needs the player from the step before, since it adds listeners to that player's events.
    InitializeCallbacks();
}

void PlayerAudio::InitializeCallbacks()
{
    // The captured references lead to the component's own fields, so the clips are looked up at
    // each event and a later change to a field is heard. A temporary passed here would be left
    // dangling.
    const auto voice = [this](EventList<>& event, const Clips& clips) {
        event.AddListener(*this, [this, &clips] { PlayRandom(clips); });
    };
    const auto alone = [this](EventList<>& event, const Ref<AudioClip>& clip) {
        event.AddListener(*this, [this, &clip] { Play(clip, true); });
    };
    const auto onTop = [this](EventList<>& event, const Ref<AudioClip>& clip) {
        event.AddListener(*this, [this, &clip] { Play(clip, false); });
    };

    // Voices first, or they would cut off the effects that go with them.
    PlayerEvents& events = m_player->playerEvents;
    voice(events.OnJump, jump);
    voice(events.OnHurt, hurt);
    // On a spin, the attack voice stops the source and starts, then the spin effect is laid over
    // it. With no attack clips nothing is stopped, and the effect joins whatever is sounding.
    voice(events.OnSpin, attack);
    voice(events.OnAirDive, attack);
    voice(events.OnPickUp, lift);
    voice(events.OnLedgeClimbing, lift);
    voice(events.OnBackflip, maneuver);

    alone(events.OnStompLanding, stompLanding);
    alone(events.OnDashStarted, dash);

    onTop(events.OnSpin, spin);
    onTop(events.OnAirDive, airDive);
    onTop(events.OnPickUp, pickUp);
    onTop(events.OnThrow, drop);
    onTop(events.OnStompStarted, stompSpin);
    onTop(events.OnLedgeGrabbed, ledgeGrabbing);
    onTop(m_player->entityEvents.OnRailsEnter, startRailGrind);

    FollowRails();
    FollowPauses();
}

void PlayerAudio::FollowPauses()
{
    const Ref<LevelPauser> pauser = LevelPauser::instance();
    // Without a pauser at the first frame no listeners are added, and this is not tried again
    // later.
    if (!pauser)
        return;

    const auto forBothSources = [this](EventList<>& event, void (AudioSource::*operation)()) {
        event.AddListener(*this, [this, operation] {
            // Both sources are read when the event fires, and the null check covers a grind source
            // that was not set.
            for (AudioSource* source : {m_audio.get(), grindAudio.get()})
                if (source)
                    (source->*operation)();
        });
    };
    forBothSources(pauser->OnPause, &AudioSource::Pause);
    forBothSources(pauser->OnUnpause, &AudioSource::Resume);
}

void PlayerAudio::FollowRails()
{
    // This comes in addition to the one-shot for entering a rail: that one plays on the shared
    // source, while the grind source runs until the rail is left.
    m_player->entityEvents.OnRailsEnter.AddListener(*this, [this] {
        if (grindAudio)
            grindAudio->Play();
    });
    m_player->entityEvents.OnRailsExit.AddListener(*this, [this] {
        if (grindAudio)
            grindAudio->Stop();
    });
}

void PlayerAudio::PlayRandom(const Clips& clips)
{
    // An empty list has no valid index to pick, so the event passes without a voice.
    if (!clips.empty())
        Play(clips[RandomRange(0, static_cast<int>(clips.size()))], true);
}

void PlayerAudio::Play(Ref<AudioClip> clip, bool stopPrevious)
{
    // Checked before stopping, so that an unset clip does not silence what is already playing.
    if (!clip)
        return;

    if (stopPrevious)
        m_audio->Stop();
    m_audio->PlayOneShot(clip);
}

} // namespace VORDANE::Trellwick
