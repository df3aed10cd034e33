#pragma once

#include <cstdint>

namespace engine {

inline constexpr int k_layerCount = 32;
inline constexpr int k_ignoreRaycastLayer = 2;
/// Colliders whose object is on this layer when they are enabled are marked camera-only: they keep the camera out of
/// what is only drawn (leaves, grass, the sea's surface). Only queries that ask for camera-only shapes see them;
/// bodies, contacts and triggers never meet them. The mark, not any mask, keeps them apart.
inline constexpr int k_cameraOnlyLayer = 3;

/// A set of layers, one bit each. Empty by default.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// What queries see unless told otherwise: every layer but the ignore-raycast one.
    static constexpr LayerMask Default() { return {All().bits & ~(1u << k_ignoreRaycastLayer)}; }

    constexpr bool Contains(int layer) const { return (bits >> layer) & 1u; }
};

} // namespace engine
