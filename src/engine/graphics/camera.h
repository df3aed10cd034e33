#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// A point of view, looking along its transform's forward. Every enabled camera is drawn; a disabled one still
/// projects.
class Camera : public Component {
public:
    static void Declare(Declaration<Camera>& type);

    /// The oldest enabled camera marked `main`; failing that the front one, so that a switch of cameras leaves no gap.
    static Ref<Camera> Main();
    /// The camera whose picture fills the screen, if any.
    static Ref<Camera> Front();
    /// Back to front, without those that a full-screen camera hides.
    static std::vector<Ref<Camera>> Showing();

    bool main = false;
    float fieldOfView = 60; ///< Degrees, from bottom to top.
    float nearPlane = 0.2f;
    float farPlane = 1000;
    int order = 0;             ///< A higher one is drawn over a lower; among equals, the newer camera.
    Vec4 viewport{0, 0, 1, 1}; ///< Left, bottom, width and height, as shares of the screen.

    /// The viewport in pixels, at least one wide and high.
    Vec4 pixelViewport() const;
    Mat4 worldToClip() const;

    /// x and y in pixels from the screen's bottom-left corner; z is the distance ahead, negative behind the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;

private:
    /// Half the width and height of what it sees at a distance of 1.
    Vec2 Spread() const;
};

} // namespace engine
