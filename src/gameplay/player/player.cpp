/*
 * Sets the hero up and runs its life: damage, death, respawning, landing rules, gravity fields and
 * the placing of its model. OnCreate gathers the components that the accessors dereference,
 * records the starting pose as the first respawn point, and subscribes to the ground and rail
 * events that give the air moves back. Damage flows from the health component to velocity, then
 * state, then events, so listeners see the hero already knocked back.
 */
#include "gameplay/player/player.h"

#include "gameplay/core/game_tags.h"
#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

Ref<Player> Player::Of(const Collider& collider)
{
    // Relies on the tag that InitializeTag sets; a tagged collider whose object has no Player
    // still gives an empty result.
    return collider.CompareTag(GameTags::Player) ? collider.GetComponent<Player>() : nullptr;
}

void Player::OnCreate()
{
    Entity::OnCreate();
    InitializeInputs();
    InitializeStats();
    InitializeHealth();
    InitializeTag();
    InitializeRespawn();
    InitializeSkin();

    entityEvents.OnGroundEnter.AddListener(*this, &Player::ResetAirMoves);
    entityEvents.OnRailsEnter.AddListener(*this, [this] {
        ResetAirMoves();
        StartGrind();
    });
}

void Player::InitializeTag()
{
    object().tag = GameTags::Player;
}

void Player::ResetAirMoves()
{
    ResetJumps();
    ResetAirSpins();
    ResetAirDash();
}

void Player::ApplyDamage(int amount, Vec3 origin)
{
    if (health().isEmpty() || health().recovering() || !canTakeDamage)
        return;

    health().Damage(amount);
    // Turns to face the source of the blow, flattened across the hero's up. The next line pushes
    // against localForward, so this must come first for the knock-back to lead away from the
    // source.
    FaceDirection(ToLocal(Normalized(ProjectOnPlane(origin - transform().position(), transform().up()))));
    lateralVelocity(-localForward() * tuning().hurtBackwardsForce);
    // In water there is no upward kick and no hurt state, so a swimmer goes on swimming.
    if (!m_onWater) {
        verticalVelocity(k_up * tuning().hurtUpwardForce);
        states().Change<HurtPlayerState>();
    }
    playerEvents.OnHurt.Invoke();

    // A fatal hit raises OnHurt first, then lets go of any carried item, then raises OnDie. The
    // health test at the top keeps later hits from raising it again until health is restored.
    if (health().isEmpty()) {
        Throw();
        playerEvents.OnDie.Invoke();
    }
}

void Player::Die()
{
    health().Set(0);
    playerEvents.OnDie.Invoke();
}

void Player::SetRespawn(Vec3 respawnPosition, Quat respawnRotation)
{
    m_respawnPosition = respawnPosition;
    m_respawnRotation = respawnRotation;
}

void Player::Respawn()
{
    health().ResetHealth();
    velocity = k_zero;
    gravityField = nullptr;
    transform().SetPositionAndRotation(m_respawnPosition, m_respawnRotation);
    states().Change<IdlePlayerState>();
}

bool Player::EvaluateLanding(const Hit& hit) const
{
    // A spring is not ground to land on, whatever the base test says.
    return Entity::EvaluateLanding(hit) && !hit.collider->CompareTag(GameTags::Spring);
}

bool Player::IgnoreGravityFieldChanges() const
{
    // In these states the hero keeps the field it has: one override below refuses a new field, the
    // other skips the update.
    return states()
        .IsCurrentOfType<PoleClimbingPlayerState, LedgeHangingPlayerState, LedgeClimbingPlayerState, SwimPlayerState>();
}

bool Player::CanChangeToGravityField(const GravityField& field) const
{
    return Entity::CanChangeToGravityField(field) && !IgnoreGravityFieldChanges();
}

void Player::UpdateGravityField()
{
    if (!IgnoreGravityFieldChanges())
        Entity::UpdateGravityField();
}

void Player::InitializeSkin()
{
    if (!skin)
        return;
    m_skinInitialPosition = skin->localPosition();
    m_skinInitialRotation = skin->localRotation();
}

void Player::MoveSkin(Vec3 offset)
{
    // The offset is turned by the hero's rotation, not the skin's or its parent's, so it means the
    // same whatever the skin hangs from.
    if (skin)
        skin->position(skin->position() + transform().rotation() * offset);
}

void Player::SetSkinParent(Ref<Transform> parent, Vec3 offset)
{
    if (skin)
        skin->SetParent(parent);
    MoveSkin(offset);
}

void Player::ResetSkinParent()
{
    if (!skin)
        return;
    skin->SetParent(transform());
    // The saved pose is local, so it is restored only after the hero is the parent again.
    skin->localPosition(m_skinInitialPosition);
    skin->localRotation(m_skinInitialRotation);
}

} // namespace VORDANE::Trellwick
