#pragma once

#include "engine/input/bindings.h"
#include "engine/ui/pointers.h"

namespace engine {

/// The world's one source of interface events, `Service<Interface>()`: it keeps the selection, and works the widgets
/// from the mouse, fingers, keys and gamepad. Replays know its two actions as "Navigate" and "Submit".
class Interface {
public:
    static constexpr std::string_view k_moveAction = "Navigate";
    static constexpr std::string_view k_submitAction = "Submit";

    /// Seconds of real time from a held direction's first step to its second, and between the later ones.
    static constexpr float k_moveRepeatDelay = 0.5f;
    static constexpr float k_moveRepeatInterval = 0.1f;

    Interface();

    WidgetMap widgets;
    Pointers pointers{widgets};

    Ref<SceneObject> selected() const { return m_selected; }
    void Select(Ref<SceneObject> object) { m_selected = object; }

    /// The direction that the player is pushing: one unit along one axis, or zero.
    Vec2 move() const;

private:
    void KeepSelectionUsable();
    void Navigate();
    void Submit();

    Bindings m_move;
    Bindings m_submit;
    Ref<SceneObject> m_selected;
    /// The selection when it was last seen to be a button that can be pressed.
    Ref<SceneObject> m_selectedUsable;

    Vec2 m_heldDirection;
    double m_nextStepTime = 0;
};

} // namespace engine
