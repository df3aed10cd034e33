/*
 * Groups the event lists that a hero carries for its moves. The lists in the struct pass no
 * arguments, so a listener that must know the hero needs a `PlayerEvent` instead.
 */
#pragma once

#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

// Declared ahead only, since a `Ref` names the type without its members.
class Player;

/// An event that passes the hero.
using PlayerEvent = EventList<Ref<Player>>;

struct PlayerEvents {
    static void Declare(Declaration<PlayerEvents>& type);

    EventList<> OnJump;
    EventList<> OnHurt;
    EventList<> OnDie;
    EventList<> OnSpin;
    EventList<> OnPickUp;
    EventList<> OnThrow;
    EventList<> OnStompStarted;
    EventList<> OnStompFalling;
    EventList<> OnStompLanding;
    EventList<> OnStompEnding;
    EventList<> OnLedgeGrabbed;
    EventList<> OnLedgeClimbing;
    EventList<> OnAirDive;
    EventList<> OnBackflip;
    EventList<> OnGlidingStart;
    EventList<> OnGlidingStop;
    EventList<> OnDashStarted;
    EventList<> OnDashEnded;
};

} // namespace VORDANE::Trellwick
