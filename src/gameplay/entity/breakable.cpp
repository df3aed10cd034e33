#include "gameplay/entity/breakable.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void Breakable::Declare(Declaration<Breakable>& type)
{
    type.Requires<Collider>();
    type.Setting("display", &Breakable::display).Required();
    type.Setting("clip", &Breakable::clip);
    type.Setting("OnBreak", &Breakable::OnBreak);
    type.Property("broken", &Breakable::broken);
    type.Call("Break", &Breakable::Break);
}
REGISTER_TYPE(Breakable);

void Breakable::OnFirstFrame()
{
    m_audio = object().GetOrAddComponent<AudioSource>();
    m_collider = GetComponent<Collider>();
    m_rigidBody = GetComponent<RigidBody>();
}

void Breakable::Break()
{
    if (m_broken)
        return;

    // Without its collider it would fall through the floor.
    if (m_rigidBody)
        m_rigidBody->kinematic(true);

    m_broken = true;
    display->active(false);
    m_collider->enabled(false);
    m_audio->PlayOneShot(clip);
    OnBreak.Invoke();
}

} // namespace VORDANE::Trellwick
