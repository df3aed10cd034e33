#pragma once

#include "engine/scene/ref.h"

#include <string>

namespace engine {

template <class T>
class Declaration;

/// Data that content gives by name and components share. One from a file lasts as long as the world, one from a
/// scene's own "assets" as long as that scene.
class Asset : public Referable {
public:
    /// A subclass sets this to make a name that finds nothing a warning instead of a fault.
    static constexpr bool k_mayBeMissing = false;

    std::string name;
};

} // namespace engine
