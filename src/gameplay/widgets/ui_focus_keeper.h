#pragma once

#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Gives a lost selection back to the widget that had it, so that keys and gamepad always have somewhere to start.
class UIFocusKeeper : public Component {
public:
    static void Declare(Declaration<UIFocusKeeper>&) {}

protected:
    void OnFrame() override;

private:
    Ref<SceneObject> m_lastSelected;
};

} // namespace VORDANE::Trellwick
