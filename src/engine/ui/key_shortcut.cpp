#include "engine/ui/key_shortcut.h"

#include "engine/content/declaration.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"

#include <algorithm>

namespace engine {

void KeyShortcut::Declare(Declaration<KeyShortcut>& type)
{
    type.Requires<Button>();
    type.Setting("keys", &KeyShortcut::keys).Required();
}
REGISTER_TYPE(KeyShortcut);

void KeyShortcut::OnFrame()
{
    const auto key = std::ranges::find_if(keys, [](const ControlName& key) { return Input::KeyReleased(key.name); });
    if (key == keys.end() || Time::frame() == m_shownIn)
        return;
    // Only a button that a pointer could click: one that is drawn, on a panel that shows, and not covered.
    Interface& ui = Service<Interface>();
    ui.widgets.Refresh();
    const WidgetMap::Entry* entry = ui.widgets.Find(&object());
    if (entry && ui.widgets.IsReachable(*entry) && ui.ClaimShortcut(key->name))
        GetComponent<Button>()->Click();
}

} // namespace engine
