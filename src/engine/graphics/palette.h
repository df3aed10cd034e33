#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <map>
#include <string>

namespace engine {

/// Recolours one copy of a model when it is created, however many shapes it is made of.
class Palette : public Component {
public:
    static void Declare(Declaration<Palette>& type);

    /// By the name of the material that the renderers here and below use.
    std::map<std::string, Color> colors;

private:
    void OnCreate() override;
};

} // namespace engine
