#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/transform.h"

namespace engine {

/// Asks how much room scenery leaves a camera of `radius` along a straight arm. The colliders of `subject`, characters'
/// capsules and thin tubes (rails, which the subject grinds along) do not count.
struct ArmProbe {
    LayerMask layers;
    float radius = 0;
    const Transform* subject = nullptr;
    CameraShapes cameraShapes = CameraShapes::Include; ///< Whether what is only drawn counts, as leaves do.

    /// How far a camera could go from `origin` along the unit `direction`, up to `length`, keeping `radius` clear;
    /// from `-radius`, when a face stands within that of `origin`.
    float FreeLength(Vec3 origin, Vec3 direction, float length) const;
    /// The same for a wider sphere, which meets an obstacle before the camera would, or misses it where it starts out
    /// overlapping it (in a narrow way); never more than the free length.
    float FeltLength(Vec3 origin, Vec3 direction, float length, float feelerRadius) const;
    /// The part of the way from `from` to `to` that a camera could take, as a point on it. Only a thin cast, which
    /// finds a roof that `from` lies just under, where a sphere that starts out touching it would not.
    Vec3 Clear(Vec3 from, Vec3 to) const;
    /// `point`, moved down along `up` as far as it lies within `radius` under a roof, so that a camera there does not
    /// touch it; as under a low tunnel, where even the subject's centre is that close.
    Vec3 Headroom(Vec3 point, Vec3 up) const;
    /// `point`, or if a camera there would touch scenery, the nearest clear point a camera's width above or below it.
    Vec3 Settle(Vec3 point, Vec3 up) const;
    /// Whether a camera at `point` would be inside scenery, or within `radius` of it.
    bool Overlaps(Vec3 point) const;
    /// Whether a line from `from` to `to`, thin or `width` units round, is clear.
    bool Sees(Vec3 from, Vec3 to, float width = 0) const;

private:
    QueryFilter filter() const { return {layers, Triggers::Ignore, cameraShapes}; }
    float FreeDistance(Vec3 origin, Vec3 direction, float castRadius, float length) const;
    float ThinFreeLength(Vec3 origin, Vec3 direction, float length) const;
};

} // namespace engine
