/*
 * Makes its collider a trigger and, when a player enters, plays a sound, hands over the respawn
 * place and raises OnActivate. Scripts can reach the same path through Activate. The activated
 * flag is not cleared here, so later passes do nothing.
 */
#include "gameplay/props/checkpoint.h"

#include "engine/content/declaration.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

void Checkpoint::Declare(Declaration<Checkpoint>& type)
{
    type.Requires<Collider>();
    type.Setting("respawn", &Checkpoint::respawn).Required();
    type.Setting("clip", &Checkpoint::clip);
    type.Setting("OnActivate", &Checkpoint::OnActivate);
    type.Property("activated", &Checkpoint::activated);
    type.Call("Activate", &Checkpoint::Activate);
}
REGISTER_TYPE(Checkpoint);

void Checkpoint::OnCreate()
{
    m_audio = object().GetOrAddComponent<AudioSource>();
    m_collider = GetComponent<Collider>();
    m_collider->trigger(true);
}

void Checkpoint::OnTriggerEnter(Collider& other)
{
    if (const auto player = Player::Of(other))
        Activate(*player);
}

void Checkpoint::Activate(Player& player)
{
    if (m_activated)
        return;

    // Raised before the event, so a listener that calls Activate again is turned back by the check
    // above.
    m_activated = true;
    m_audio->PlayOneShot(clip);
    player.SetRespawn(respawn->position(), respawn->rotation());
    OnActivate.Invoke();
}

} // namespace VORDANE::Trellwick
