#pragma once

#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// Tilts the model into a turn, by the angle between where the stick points and where the hero is going.
class PlayerLean : public Component {
public:
    static void Declare(Declaration<PlayerLean>& type);

    Ref<Transform> target;
    float maxTiltAngle = 15;     ///< Degrees to either side.
    float tiltSmoothTime = 0.2f; ///< Seconds.

    virtual bool CanLean() const;
    float CalculateTiltAngle() const;

protected:
    void OnCreate() override { _player = GetComponent<Player>(); }
    void OnAfterFrame() override;

private:
    Ref<Player> _player;
    float _tiltVelocity = 0;
};

} // namespace VORDANE::Trellwick
