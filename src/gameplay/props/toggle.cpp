/*
 * Changes a state after a delay, hands the new value to its followers and then invokes the event
 * that matches it.
 */
#include "gameplay/props/toggle.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void Toggle::Declare(Declaration<Toggle>& type)
{
    type.Setting("state", &Toggle::state);
    type.Setting("delay", &Toggle::delay);
    type.Setting("multiTrigger", &Toggle::multiTrigger);
    type.Setting("onActivate", &Toggle::onActivate);
    type.Setting("onDeactivate", &Toggle::onDeactivate);
    type.Call("Set", &Toggle::Set);
}
REGISTER_TYPE(Toggle);

void Toggle::Set(bool value)
{
    StopAllRoutines();
    StartRoutine(SetRoutine(value));
}

Routine Toggle::SetRoutine(bool value)
{
    co_await Seconds(delay);
    // Compared after the wait, with the state of that moment. In a ring of two, the first sets the
    // second, whose call back finds the state already changed and ends here.
    if (value == state)
        co_return;

    state = value;
    for (const Ref<Toggle>& follower : multiTrigger) {
        if (follower)
            follower->Set(value);
    }
    (value ? onActivate : onDeactivate).Invoke();
}

} // namespace VORDANE::Trellwick
