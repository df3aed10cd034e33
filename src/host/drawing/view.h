/*
 * Copies a camera's position, axes and matrix once, so that later code works from one fixed state.
 */
#pragma once

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "host/drawing/frustum.h"

namespace host {

/// A camera as it stands in this frame.
struct View {
    explicit View(const engine::Camera& camera)
        : eye(camera.transform().position()), right(camera.transform().right()), up(camera.transform().up()),
          forward(camera.transform().forward()), worldToClip(camera.worldToClip()), frustum(worldToClip)
    {
    }

    engine::Vec3 eye, right, up, forward;
    engine::Mat4 worldToClip;
    // Must stay declared after worldToClip: members are initialised in declaration order, and this
    // is built from that one.
    Frustum frustum;
};

} // namespace host
