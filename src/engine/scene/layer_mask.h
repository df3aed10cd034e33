#pragma once

#include <cstdint>

namespace engine {

inline constexpr int k_layerCount = 32;
inline constexpr int k_ignoreRaycastLayer = 2;
/// Colliders whose object is on this layer when they are enabled are seen only by queries that ask for the layer by
/// name, such as the camera's: they keep it out of what is only drawn (leaves, grass, the sea's surface). Bodies,
/// contacts and triggers never meet them.
inline constexpr int k_cameraOnlyLayer = 3;

/// A set of layers, one bit each. Empty by default.
struct LayerMask {
    std::uint32_t bits = 0;

    /// Every layer but the camera's own.
    static constexpr LayerMask All() { return {~(1u << k_cameraOnlyLayer)}; }
    /// What queries see unless told otherwise.
    static constexpr LayerMask Default() { return {All().bits & ~(1u << k_ignoreRaycastLayer)}; }
    /// What a camera keeps out of: the default layers and the camera's own.
    static constexpr LayerMask CameraObstacles() { return {Default().bits | 1u << k_cameraOnlyLayer}; }

    constexpr bool Contains(int layer) const { return (bits >> layer) & 1u; }
};

} // namespace engine
