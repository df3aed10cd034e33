#pragma once

#include <cstddef>

namespace bench {

/// How often the program has asked for heap memory so far, through `new` or through Bullet's allocator.
std::size_t AllocationCount();

} // namespace bench
