#pragma once

#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Spins its object.
class Rotator : public Component {
public:
    static void Declare(Declaration<Rotator>& type);

    Space space = Space::Self;
    Vec3 eulers{0, -180, 0}; ///< Degrees a second.

protected:
    void OnAfterFrame() override { transform().Rotate(eulers * Time::deltaTime(), space); }
};

} // namespace VORDANE::Trellwick
