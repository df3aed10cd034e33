#pragma once

namespace host::gl {

/// What was asked of the driver, over all passes.
struct DrawCounts {
    int calls = 0;
    int triangles = 0;
};

} // namespace host::gl
