#include "engine/ui/key_shortcut.h"

#include "engine/content/declaration.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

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
    // A button that is not drawn cannot be clicked.
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas || !canvas->enabled() || Time::frame() == m_shownIn)
        return;
    if (std::ranges::any_of(keys, [](const ControlName& key) { return Input::KeyReleased(key.name); }))
        GetComponent<Button>()->Click();
}

} // namespace engine
