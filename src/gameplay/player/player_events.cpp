/*
 * Makes the hero's event lists settings, so that content can fill in what happens at each of these
 * moments. Content reaches them through the hero's own `playerEvents` setting, which holds this
 * struct. An event added to the struct also needs a line here before content can set it, and its
 * string must stay the same for content that already uses it.
 */
#include "gameplay/player/player_events.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void PlayerEvents::Declare(Declaration<PlayerEvents>& type)
{
    type.Setting("OnJump", &PlayerEvents::OnJump);
    type.Setting("OnHurt", &PlayerEvents::OnHurt);
    type.Setting("OnDie", &PlayerEvents::OnDie);
    type.Setting("OnSpin", &PlayerEvents::OnSpin);
    type.Setting("OnPickUp", &PlayerEvents::OnPickUp);
    type.Setting("OnThrow", &PlayerEvents::OnThrow);
    type.Setting("OnStompStarted", &PlayerEvents::OnStompStarted);
    type.Setting("OnStompFalling", &PlayerEvents::OnStompFalling);
    type.Setting("OnStompLanding", &PlayerEvents::OnStompLanding);
    type.Setting("OnStompEnding", &PlayerEvents::OnStompEnding);
    type.Setting("OnLedgeGrabbed", &PlayerEvents::OnLedgeGrabbed);
    type.Setting("OnLedgeClimbing", &PlayerEvents::OnLedgeClimbing);
    type.Setting("OnAirDive", &PlayerEvents::OnAirDive);
    type.Setting("OnBackflip", &PlayerEvents::OnBackflip);
    type.Setting("OnGlidingStart", &PlayerEvents::OnGlidingStart);
    type.Setting("OnGlidingStop", &PlayerEvents::OnGlidingStop);
    type.Setting("OnDashStarted", &PlayerEvents::OnDashStarted);
    type.Setting("OnDashEnded", &PlayerEvents::OnDashEnded);
}

} // namespace VORDANE::Trellwick
