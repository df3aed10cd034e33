#pragma once

#include "gameplay/entity/entity_state_manager.h"

namespace VORDANE::Trellwick {

class Enemy;

class EnemyState : public EntityState<Enemy> {};

/// No code changes an enemy's state: content wires the enemy's events to Change.
class EnemyStateManager : public EntityStateManager<Enemy> {
public:
    static void Declare(Declaration<EnemyStateManager>& type);

    /// Full class names. The enemy begins in the first.
    std::vector<std::string> states;

protected:
    EnemyState::List GetStateList() override { return EnemyState::CreateListFromStringArray(states); }
};

} // namespace VORDANE::Trellwick
