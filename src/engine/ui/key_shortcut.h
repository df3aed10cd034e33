#pragma once

#include "engine/input/control_names.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"

#include <vector>

namespace engine {

/// Clicks the button on its object when one of its keys or gamepad buttons is let go, as long as the button could be
/// clicked: for players whose cursor is locked, or who have no pointer at all.
class KeyShortcut : public Component {
public:
    static void Declare(Declaration<KeyShortcut>& type);

    std::vector<ControlName> keys;

private:
    void OnEnable() override { m_shownIn = Time::frame(); }
    void OnFrame() override;

    /// The key that showed the button, by clicking another, must not click this one too.
    long m_shownIn = 0;
};

} // namespace engine
