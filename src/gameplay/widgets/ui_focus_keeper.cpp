/*
 * Remembers the interface's selection while there is one, and selects that object again when a
 * frame finds none.
 */
#include "gameplay/widgets/ui_focus_keeper.h"

#include "engine/content/declaration.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"

namespace VORDANE::Trellwick {

REGISTER_TYPE(UIFocusKeeper);

void UIFocusKeeper::OnFrame()
{
    Interface& interface = Service<Interface>();
    if (interface.selected()) {
        m_lastSelected = interface.selected();
    } else if (m_lastSelected && m_lastSelected->active()) {
        // A button that can't be used now stays remembered and is tested again next frame.
        const Ref<Button> button = m_lastSelected->GetComponent<Button>();
        if (button && button->interactable)
            interface.Select(m_lastSelected);
    }
}

} // namespace VORDANE::Trellwick
