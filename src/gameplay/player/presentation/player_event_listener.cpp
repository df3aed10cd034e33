/*
 * Relays a chosen set of the player's events to this component's own copies, so listeners can be
 * attached here instead of on the player.
 */
#include "gameplay/player/presentation/player_event_listener.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void PlayerEventListener::Declare(Declaration<PlayerEventListener>& type)
{
    type.Setting("player", &PlayerEventListener::player);
    type.Setting("events", &PlayerEventListener::events);
}
REGISTER_TYPE(PlayerEventListener);

void PlayerEventListener::OnFirstFrame()
{
    InitializePlayer();
    InitializeCallbacks();
}

void PlayerEventListener::InitializePlayer()
{
    // A player that was set beforehand is kept; the search only fills a gap. The callbacks
    // dereference the result, so it must come first.
    if (!player)
        player = GetComponentInParent<Player>();
}

void PlayerEventListener::InitializeCallbacks()
{
    // Pointers to members let one loop pair each source event with its namesake here. An event
    // added to PlayerEvents is not relayed until it is listed.
    static constexpr std::array k_relayed{
        &PlayerEvents::OnJump,         &PlayerEvents::OnHurt,         &PlayerEvents::OnDie,
        &PlayerEvents::OnSpin,         &PlayerEvents::OnPickUp,       &PlayerEvents::OnThrow,
        &PlayerEvents::OnStompStarted, &PlayerEvents::OnStompFalling, &PlayerEvents::OnStompLanding,
        &PlayerEvents::OnStompEnding,  &PlayerEvents::OnLedgeGrabbed, &PlayerEvents::OnLedgeClimbing,
        &PlayerEvents::OnAirDive,      &PlayerEvents::OnBackflip,
    };
    for (const auto event : k_relayed)
        (player->playerEvents.*event).AddListener(*this, [this, event] { (events.*event).Invoke(); });
}

} // namespace VORDANE::Trellwick
