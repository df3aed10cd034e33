#pragma once

#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// Turns its needle with the boat's speed, from `minRotation` at rest to `maxRotation` at the top speed.
class SpeedometerScript : public Component {
public:
    static void Declare(Declaration<SpeedometerScript>& type);

    float minRotation = 45;   ///< Degrees about the screen's normal.
    float maxRotation = -225; ///< Degrees.

private:
    void OnPhysicsStep() override;
};

} // namespace Brimvolt
