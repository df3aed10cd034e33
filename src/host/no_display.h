#pragma once

#include <stdexcept>

namespace host {

/// There is no display, its driver does not offer OpenGL ES 3.0 as it should, or there is no font to write with.
class NoDisplay : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace host
