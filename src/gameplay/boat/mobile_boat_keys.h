#pragma once

#include "engine/input/control_names.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// Lets keys and a gamepad work the boat's on-screen controls in the mobile control mode, while the boat's interface
/// is drawn: the stick follows the legacy axes unless a finger holds it, and fire keys press the fire buttons.
class MobileBoatKeys : public Component {
public:
    static void Declare(Declaration<MobileBoatKeys>& type);

    std::vector<ControlName> machineGunKeys;
    std::vector<ControlName> missileKeys;
    std::vector<ControlName> cameraKeys;

private:
    void OnFrame() override;

    bool m_firing = false; ///< Whether the keys pressed the fire buttons, which they then let go of.
};

} // namespace Brimvolt
