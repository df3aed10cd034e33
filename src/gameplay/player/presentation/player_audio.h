#pragma once

#include "engine/audio/audio_source.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// The hero's voice and the sounds of its actions.
class PlayerAudio : public Component {
public:
    static void Declare(Declaration<PlayerAudio>& type);

    using Clips = std::vector<Ref<AudioClip>>;

    // Its voice: one of each list is picked at random, and cuts off whatever was sounding.
    Clips jump;
    Clips hurt;
    Clips attack;   ///< For the spin and the air dive.
    Clips lift;     ///< For climbing a ledge and picking up.
    Clips maneuver; ///< For the backflip.

    Ref<AudioClip> spin;
    Ref<AudioClip> pickUp;
    Ref<AudioClip> drop;
    Ref<AudioClip> airDive;
    Ref<AudioClip> stompSpin;
    Ref<AudioClip> stompLanding;
    Ref<AudioClip> ledgeGrabbing;
    Ref<AudioClip> dash;
    Ref<AudioClip> startRailGrind;

    Ref<AudioSource> grindAudio; ///< Optional. It plays its own clip while the hero is on a rail.

protected:
    void OnFirstFrame() override;

    virtual void InitializePlayer() { m_player = GetComponent<Player>(); }
    virtual void InitializeAudio() { m_audio = object().GetOrAddComponent<AudioSource>(); }
    virtual void InitializeCallbacks();

    virtual void PlayRandom(const Clips& clips);
    virtual void Play(Ref<AudioClip> clip, bool stopPrevious);

    Ref<Player> m_player;
    Ref<AudioSource> m_audio;

private:
    void FollowRails();
    void FollowPauses();
};

} // namespace VORDANE::Trellwick
