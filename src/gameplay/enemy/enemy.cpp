/*
 * Ties an enemy's health, sight and contact attacks to its events. Damage that empties the health
 * switches the controller off until Revive, and HandleSight keeps the one player that the enemy
 * has noticed. Figures such as ranges, drag and contact damage are read from `tuning()` at each
 * use.
 */
#include "gameplay/enemy/enemy.h"

#include "engine/content/declaration.h"
#include "gameplay/core/bounds_helper.h"
#include "gameplay/core/game_tags.h"
#include "gameplay/enemy/enemy_state_manager.h"

namespace VORDANE::Trellwick {

void Enemy::Declare(Declaration<Enemy>& type)
{
    type.Base<Entity<>>();
    type.Requires<EnemyStatsManager>();
    type.Requires<EnemyStateManager>();
    type.Requires<WaypointManager>();
    type.Requires<Health>();
    type.Check([](Enemy& self, Reader& reader) {
        if (const auto manager = self.GetComponent<EnemyStatsManager>(); manager && !manager->usable())
            reader.Fault("needs an EnemyStats asset in each place of its EnemyStatsManager's stats, and at least one");
    });

    type.Setting("enemyEvents", &Enemy::enemyEvents);
    type.Property("stats", &Enemy::stats);
    type.Property("waypoints", &Enemy::waypoints);
    type.Property("health", &Enemy::health);
    type.Property("player", &Enemy::player);
    type.Call("Revive", &Enemy::Revive);
    type.Call("ContactAttack", &Enemy::ContactAttack);
}
REGISTER_TYPE(Enemy);

void Enemy::OnCreate()
{
    Entity::OnCreate();
    InitializeTag();
    InitializeStatsManager();
    InitializeWaypointsManager();
    InitializeHealth();
}

void Enemy::InitializeTag()
{
    object().tag = GameTags::Enemy;
}

void Enemy::Accelerate(Vec3 direction, float acceleration, float topSpeed)
{
    Accelerate(direction, tuning().turningDrag, acceleration, topSpeed);
}

void Enemy::ApplyDamage(int amount, Vec3)
{
    // Health::Damage ignores hits during recovery by itself, but silently. Testing here keeps
    // OnDamage from being raised for them, and keeps a dead enemy from dying again.
    if (health().isEmpty() || health().recovering())
        return;

    health().Damage(amount);
    enemyEvents.OnDamage.Invoke();

    if (health().isEmpty()) {
        controller().enabled(false);
        enemyEvents.OnDie.Invoke();
    }
}

void Enemy::Revive()
{
    if (!health().isEmpty())
        return;

    // Health and controller are restored before the event, so its listeners meet a living enemy.
    health().ResetHealth();
    controller().enabled(true);
    enemyEvents.OnRevive.Invoke();
}

void Enemy::ContactAttack(Collider& other)
{
    const Ref<Player> hero = Player::Of(other);
    // A hero coming down on top is spared both the damage and the event.
    if (!hero || IsLandedOnBy(*hero))
        return;

    if (tuning().contactPushback)
        lateralVelocity(-localForward() * tuning().contactPushBackForce);
    hero->ApplyDamage(tuning().contactDamage, transform().position());
    enemyEvents.OnPlayerContact.Invoke();
}

bool Enemy::IsLandedOnBy(const Player& hero) const
{
    if (hero.isGrounded())
        return false;

    // Only a physics step notices a contact, and by then a falling hero has sunk well in. So it is taken back by as
    // many frames as may have passed since the step before. Its velocity would not do: it may have bounced already.
    const float frameTime = Time::unscaledDeltaTime() * Time::timeScale();
    // Rounded up to whole frames: a step of 0.02 s with frames of 0.008 s gives 2.5, so 3. When
    // time stands still it is 1, which avoids dividing by zero.
    const float frames = frameTime > 0 ? std::ceil(Time::physicsDeltaTime() / frameTime) : 1;
    const Vec3 feet = hero.position() - hero.transform().up() * (hero.height() / 2) - hero.lastMove() * frames;
    // The tolerance lifts the feet, so with 0.2 a hero whose feet were 0.1 below the top still
    // counts as landing.
    return BoundsHelper::IsBellowPoint(controller(), feet + transform().up() * tuning().contactSteppingTolerance);
}

// Noticing uses spotRange and losing uses viewRange. With 5 and 8, a player noticed at 5 is kept
// until more than 8 away, so one hovering at the edge does not set off both events in turn.
void Enemy::HandleSight()
{
    if (!m_player) {
        m_player = FindLivingPlayerNearby();
        if (m_player)
            enemyEvents.OnPlayerSpotted.Invoke();
    } else if (!m_player->isAlive() || Distance(position(), m_player->position()) > tuning().viewRange) {
        m_player = nullptr;
        enemyEvents.OnPlayerScaped.Invoke();
    }
}

Ref<Player> Enemy::FindLivingPlayerNearby()
{
    const int count = Physics::OverlapSphere(position(), tuning().spotRange, m_sightOverlaps, {LayerMask::All()});
    // Only the first `count` places were filled by this query. The first living player among them
    // is taken, which need not be the nearest.
    for (const Collider* other : std::span(m_sightOverlaps).first(count))
        if (const Ref<Player> hero = Player::Of(*other); hero && hero->isAlive())
            return hero;
    return nullptr;
}

} // namespace VORDANE::Trellwick
