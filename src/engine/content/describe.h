#pragma once

#include "engine/content/value.h"

namespace engine {

/// Every type that content can name, with its settings and their defaults, and its calls.
Value DescribeTypes();

} // namespace engine
