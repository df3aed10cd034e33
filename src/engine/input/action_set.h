#pragma once

#include "engine/content/asset.h"
#include "engine/input/bindings.h"

#include <map>

namespace engine {

class Reader;

/// Something that the player can ask for, by any of several controls. While disabled it reports nothing.
class InputAction : public Referable {
public:
    InputAction(Bindings bindings, bool enabled) : m_bindings(std::move(bindings)), m_enabled(enabled) {}

    bool held() const { return m_enabled && m_bindings.held(); }
    /// In this frame.
    bool pressed() const { return m_enabled && m_bindings.pressed(); }
    bool released() const { return m_enabled && m_bindings.released(); }

    /// A stick's tilt, a button's (1, 0), or the pixels that the mouse moved in this frame.
    Vec2 value(std::string_view ignoredDevice = {}) const
    {
        return m_enabled ? m_bindings.value(ignoredDevice) : Vec2();
    }
    /// "Keyboard", "Mouse", "Gamepad", "Screen" or "Script"; empty while no control is in use.
    std::string_view activeDevice() const { return m_enabled ? m_bindings.activeDevice() : std::string_view(); }

    void ConsumePress() { m_bindings.ConsumePress(); }

private:
    friend class ActionSet;

    Bindings m_bindings;
    bool m_enabled;
};

/// Actions that are switched on and off together. A set begins disabled.
class ActionSet : public Asset {
public:
    static void Declare(Declaration<ActionSet>& type);

    /// Empty when the set has no such action.
    Ref<InputAction> Find(std::string_view actionName);

    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

private:
    struct Definition {
        static void Declare(Declaration<Definition>& type);

        std::string name;
        std::vector<ControlName> bindings;
    };

    void Bind(Reader& reader);
    void SetEnabled(bool enabled);

    std::vector<Definition> m_definitions;
    std::map<std::string, InputAction, std::less<>> m_actions;
};

} // namespace engine
