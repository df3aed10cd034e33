/*
 * Works a plate that is pressed by what stands on it. The contact callbacks only note a collider,
 * in one slot for entities and one for other bodies. OnFrame then tests both slots against the
 * plate's bounds: it calls Activate while either touches, and otherwise clears them and, with
 * autoToggle, calls Deactivate.
 */
#include "gameplay/props/panel.h"

#include "engine/content/declaration.h"
#include "engine/physics/collision.h"
#include "gameplay/core/bounds_helper.h"
#include "gameplay/core/game_tags.h"
#include "gameplay/player/player.h"
#include "gameplay/player/states/stomp_player_state.h"

namespace VORDANE::Trellwick {

void Panel::Declare(Declaration<Panel>& type)
{
    type.Requires<Collider>();
    type.Setting("autoToggle", &Panel::autoToggle);
    type.Setting("requireStomp", &Panel::requireStomp);
    type.Setting("requirePlayer", &Panel::requirePlayer);
    type.Setting("activateClip", &Panel::activateClip);
    type.Setting("deactivateClip", &Panel::deactivateClip);
    type.Setting("OnActivate", &Panel::OnActivate);
    type.Setting("OnDeactivate", &Panel::OnDeactivate);
    type.Property("activated", &Panel::activated);
    type.Call("Activate", &Panel::Activate);
    type.Call("Deactivate", &Panel::Deactivate);
}
REGISTER_TYPE(Panel);

void Panel::OnFirstFrame()
{
    object().tag = GameTags::Panel;
    m_collider = GetComponent<Collider>();
    m_audio = object().GetOrAddComponent<AudioSource>();
}

void Panel::OnEntityContact(Entity<>& entity)
{
    // The entity must not be rising and its step position must be above the plate, so a jump up
    // into it from below doesn't press it.
    if (entity.verticalVelocity().y <= 0 && BoundsHelper::IsBellowPoint(*m_collider, entity.stepPosition()) &&
        Accepts(entity))
        m_entityActivator = entity.controller().collider();
}

bool Panel::Accepts(const Entity<>& entity) const
{
    const auto* player = dynamic_cast<const Player*>(&entity);
    // The stomp state must be current at the moment of contact. This shuts out entities that
    // aren't players, even when requirePlayer is off.
    if (requireStomp)
        return player && player->states().IsCurrentOfType<StompPlayerState>();
    return player || !requirePlayer;
}

void Panel::OnCollisionStay(const Collision& collision)
{
    // Players are left to OnEntityContact, which also checks how they arrive.
    if (!requirePlayer && !requireStomp && !collision.collider->CompareTag(GameTags::Player))
        m_otherActivator = collision.collider;
}

void Panel::OnFrame()
{
    if (!m_entityActivator && !m_otherActivator)
        return;

    if (IsTouchedBy(m_entityActivator) || IsTouchedBy(m_otherActivator)) {
        Activate();
        return;
    }
    // Cleared even without autoToggle. The plate then stays down, and the test above returns early
    // until a new contact fills a slot.
    m_entityActivator = m_otherActivator = nullptr;
    if (autoToggle)
        Deactivate();
}

bool Panel::IsTouchedBy(const Collider* activator) const
{
    if (!activator)
        return false;

    // What stands on it keeps a small gap.
    Bounds reach = m_collider->bounds();
    // Extents run both ways from the centre, so the top and the bottom each move out by this much:
    // with a contact offset of 0.01, by 0.055.
    reach.extents.y += (Physics::k_contactOffset + 0.1f) / 2;
    return reach.Intersects(activator->bounds());
}

void Panel::Activate()
{
    // OnFrame calls this on every frame of a touch. The guard limits the sound and the event to
    // the first.
    if (m_activated)
        return;

    m_audio->PlayOneShot(activateClip);
    // Set before the event, so a listener that reads activated() sees the new state, and one that
    // calls Activate again returns at once.
    m_activated = true;
    OnActivate.Invoke();
}

void Panel::Deactivate()
{
    if (!m_activated)
        return;

    m_audio->PlayOneShot(deactivateClip);
    m_activated = false;
    OnDeactivate.Invoke();
}

} // namespace VORDANE::Trellwick
