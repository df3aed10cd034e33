#pragma once

#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Bobs its object along its own up.
class Floater : public Component {
public:
    static void Declare(Declaration<Floater>& type);

    float speed = 2;        ///< Radians of the wave a second.
    float amplitude = 0.5f; ///< The top speed of the bobbing, not its height.

protected:
    void OnAfterFrame() override;
};

} // namespace VORDANE::Trellwick
