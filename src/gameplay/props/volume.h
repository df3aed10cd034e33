#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Tells of every collider that enters or leaves it, hit boxes apart.
class Volume : public Component {
public:
    static void Declare(Declaration<Volume>& type);

    EventList<> onStart;
    EventList<> onEnter;
    EventList<> onExit;
    bool playerOnly = false;
    Ref<AudioClip> enterClip;
    Ref<AudioClip> exitClip;

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override { Announce(other, enterClip, onEnter); }
    void OnTriggerExit(Collider& other) override { Announce(other, exitClip, onExit); }

    virtual void InitializeCollider();
    virtual void InitializeAudioSource();
    virtual bool ValidCollider(const Collider& other) const;

    Ref<AudioSource> m_audio; ///< Only if it has a clip.
    Ref<Collider> m_collider;

private:
    void Announce(const Collider& other, Ref<AudioClip> clip, const EventList<>& event);
};

} // namespace VORDANE::Trellwick
