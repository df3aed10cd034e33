/*
 * Passes a widget's pointer hooks on to event lists that content fills in.
 */
#include "engine/ui/pointer_relay.h"

#include "engine/content/declaration.h"

namespace engine {

void PointerRelay::Declare(Declaration<PointerRelay>& type)
{
    type.Setting("onEnter", &PointerRelay::onEnter);
    type.Setting("onLeave", &PointerRelay::onLeave);
    type.Setting("onDown", &PointerRelay::onDown);
    type.Setting("onDrag", &PointerRelay::onDrag);
    type.Setting("onUp", &PointerRelay::onUp);
    type.Setting("onClick", &PointerRelay::onClick);
}
REGISTER_TYPE(PointerRelay);

void PointerRelay::OnPointerDown(const PointerEvent&)
{
    m_held = true;
    onDown.Invoke();
}

void PointerRelay::LetGo()
{
    // The flag is cleared before the calls run, so a handler that disables this component sets off
    // no second onUp.
    if (std::exchange(m_held, false))
        onUp.Invoke();
}

} // namespace engine
