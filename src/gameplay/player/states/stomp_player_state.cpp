/*
 * Drives the stomp as phases chosen by two flags. Entry stops the player dead, the steps hover
 * until stompAirTime has passed, and from then on each step adds downward speed. Ground contact
 * starts a wait that ends in a small leap and the fall state. Each phase raises its own event
 * once.
 */
#include "gameplay/player/states/stomp_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(StompPlayerState);

void StompPlayerState::OnEnter(Player& player)
{
    // The steps only ever raise these, so a value left from an earlier stomp would skip the hover
    // or the landing event.
    m_falling = m_landed = false;
    m_airTimer = m_groundTimer = 0;
    player.velocity = k_zero;
    player.playerEvents.OnStompStarted.Invoke();
}

void StompPlayerState::OnExit(Player& player)
{
    player.playerEvents.OnStompEnding.Invoke();
}

void StompPlayerState::OnStep(Player& player)
{
    if (m_falling)
        player.verticalVelocity(player.verticalVelocity() + k_down * player.tuning().stompDownwardForce);
    else
        Hover(player);

    if (player.isGrounded())
        WaitOnGround(player);
}

void StompPlayerState::Hover(Player& player)
{
    m_airTimer += Time::deltaTime();
    if (m_airTimer >= player.tuning().stompAirTime) {
        m_falling = true;
        player.playerEvents.OnStompFalling.Invoke();
    }
}

void StompPlayerState::WaitOnGround(Player& player)
{
    if (!m_landed) {
        m_landed = true;
        player.playerEvents.OnStompLanding.Invoke();
    }

    // Tested before the step's time is added: with a wait of 0.25 and steps of 0.1, the timer
    // reads 0, 0.1, 0.2, 0.3, and the leap comes on the fourth grounded step.
    if (m_groundTimer >= player.tuning().stompGroundTime) {
        player.verticalVelocity(k_up * player.tuning().stompGroundLeapHeight);
        player.states().Change<FallPlayerState>();
    } else {
        m_groundTimer += Time::deltaTime();
    }
}

} // namespace VORDANE::Trellwick
