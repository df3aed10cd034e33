#pragma once

#include "engine/physics/broad_phase/proxy_index.h"

#include <functional>

namespace engine {

/// The share of `travel` that a collider, now at the end of it, could make before it ran well into something for which
/// `blocks` is true. Stopped there, it is in contact when the next step begins, however thin the other is.
double FreeShareOfTravel(const Proxy& mover, const geometry::Vec3d& travel, const ProxyIndex& solids,
                         const std::function<bool(const Proxy&)>& blocks);

} // namespace engine
