#pragma once

#include <cstdint>

namespace engine {

inline constexpr int k_layerCount = 32;
inline constexpr int k_ignoreRaycastLayer = 2;

/// A set of layers, one bit each. Empty by default.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// What queries see unless told otherwise.
    static constexpr LayerMask Default() { return {~(1u << k_ignoreRaycastLayer)}; }

    constexpr bool Contains(int layer) const { return (bits >> layer) & 1u; }
};

} // namespace engine
