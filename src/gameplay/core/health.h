#pragma once

#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Hit points, with a spell of safety after each hit.
class Health : public Component {
public:
    static void Declare(Declaration<Health>& type);

    int initial = 3;
    int max = 3;
    float coolDown = 1; ///< Seconds after a hit in which further hits are ignored.

    EventList<> onChange;
    EventList<> onDamage; ///< After every hit that was not ignored, even one that took nothing.

    int current() const { return _currentHealth; }
    bool isEmpty() const { return current() <= 0; }
    /// Also true for the game's first `coolDown` seconds.
    bool recovering() const { return Time::time() < _lastDamageTime + coolDown; }

    void Set(int amount) { Store(amount); }
    void ResetHealth() { Store(initial); }

    // These two ignore the sign of `amount`.
    void Increase(int amount);
    void Damage(int amount);

protected:
    void OnCreate() override { ResetHealth(); }

private:
    /// Wide, so that sums reach the clamp instead of wrapping.
    void Store(std::int64_t value);

    int _currentHealth = 0;
    float _lastDamageTime = 0;
};

} // namespace VORDANE::Trellwick
