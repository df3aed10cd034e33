#pragma once

#include <cstddef>

namespace bench {

/// How often the program has asked for heap memory so far through `new`, which Bullet's blocks come from too.
std::size_t AllocationCount();

} // namespace bench
