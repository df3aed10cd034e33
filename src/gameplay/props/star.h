#pragma once

#include "gameplay/game/level_score.h"
#include "gameplay/props/collectable.h"

namespace VORDANE::Trellwick {

/// One of a level's three stars. It stays away once a finished run has brought it home.
class Star : public Collectable {
public:
    static void Declare(Declaration<Star>& type);

    int index = 0; ///< Among the level's stars. Any other number makes it a plain collectable.

    void Collect(Player& player) override;
    virtual void Disable() { object().active(false); }

protected:
    void OnCreate() override;

    static Ref<LevelScore> m_score() { return LevelScore::instance(); }
};

} // namespace VORDANE::Trellwick
