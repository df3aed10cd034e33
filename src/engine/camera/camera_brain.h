#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace engine {

/// Moves its object, the real camera, to the shot of the newest enabled virtual camera after the after-frame hooks.
class CameraBrain : public Component {
public:
    static void Declare(Declaration<CameraBrain>& type);

    /// Cuts to the shot now, as after a teleport.
    void ManualUpdate() { TakeShot(std::nullopt); }

private:
    friend class CameraBrains;

    void OnEnable() override;
    void TakeShot(std::optional<float> deltaTime);
};

} // namespace engine
