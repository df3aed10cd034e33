/*
 * Keeps a hit point count between 0 and `max`. Changes pass through Store, which clamps them and
 * announces only real ones.
 */
#include "gameplay/core/health.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void Health::Declare(Declaration<Health>& type)
{
    type.Setting("initial", &Health::initial);
    type.Setting("max", &Health::max);
    type.Setting("coolDown", &Health::coolDown);
    type.Setting("onChange", &Health::onChange);
    type.Setting("onDamage", &Health::onDamage);
    type.Property("current", &Health::current);
    type.Property("isEmpty", &Health::isEmpty);
    type.Property("recovering", &Health::recovering);
    type.Call("Set", &Health::Set);
    type.Call("Increase", &Health::Increase);
    type.Call("Damage", &Health::Damage);
    type.Call("ResetHealth", &Health::ResetHealth);
}
REGISTER_TYPE(Health);

void Health::Increase(int amount)
{
    // Widened before std::abs, because the lowest int has no positive counterpart in int. With 2
    // of 3 points, an increase of 5 makes 7, stored as 3.
    Store(current() + std::abs(std::int64_t{amount}));
}

void Health::Damage(int amount)
{
    if (recovering())
        return;
    Store(current() - std::abs(std::int64_t{amount}));
    _lastDamageTime = Time::time();
    onDamage.Invoke();
}

void Health::Store(std::int64_t value)
{
    const int clamped = static_cast<int>(Clamp<std::int64_t>(value, 0, max));
    if (clamped == _currentHealth)
        return;
    _currentHealth = clamped;
    // Raised after the new value is in place, so listeners read it from `current`.
    onChange.Invoke();
}

} // namespace VORDANE::Trellwick
