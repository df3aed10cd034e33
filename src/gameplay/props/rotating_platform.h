#pragma once

#include "gameplay/entity/platform.h"

namespace VORDANE::Trellwick {

/// Turns at a steady rate.
class RotatingPlatform : public Platform {
public:
    static void Declare(Declaration<RotatingPlatform>& type);

    Space space = Space::Self;
    Vec3 rotation{0, 180, 0}; ///< Degrees a second about each axis.

    void PlatformUpdate() override;

protected:
    virtual void HandleRotation() { transform().Rotate(rotation * Time::deltaTime(), space); }
};

} // namespace VORDANE::Trellwick
