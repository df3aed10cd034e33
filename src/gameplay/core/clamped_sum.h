#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace VORDANE::Trellwick {

/// Stops at the ends of the range instead of wrapping round.
constexpr int ClampedSum(std::int64_t a, std::int64_t b)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

} // namespace VORDANE::Trellwick
