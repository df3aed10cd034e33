#pragma once

#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// A delayed switch. It acts only on a change, so a ring of them comes to rest.
class Toggle : public Component {
public:
    static void Declare(Declaration<Toggle>& type);

    bool state = true;
    float delay = 0;                       ///< Seconds. Even at 0, a change waits for the next frame.
    std::vector<Ref<Toggle>> multiTrigger; ///< They follow it, each after its own delay.
    EventList<> onActivate;
    EventList<> onDeactivate;

    /// Replaces any request that is still waiting.
    virtual void Set(bool value);

protected:
    virtual Routine SetRoutine(bool value);
};

} // namespace VORDANE::Trellwick
