#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Something that an attack breaks, once.
class Breakable : public Component {
public:
    static void Declare(Declaration<Breakable>& type);

    Ref<SceneObject> display; ///< Hidden when it breaks.
    Ref<AudioClip> clip;
    EventList<> OnBreak;

    bool broken() const { return m_broken; }

    virtual void Break();

protected:
    void OnFirstFrame() override;

    Ref<Collider> m_collider;
    Ref<AudioSource> m_audio;
    Ref<RigidBody> m_rigidBody;
    bool m_broken = false;
};

} // namespace VORDANE::Trellwick
