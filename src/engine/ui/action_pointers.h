#pragma once

#include "engine/input/action_set.h"
#include "engine/scene/component.h"

// Components that let keys and gamepad work the widget on their object as a finger would.
namespace engine {

/// Follows the action named `action` in the set `actions`, or without a set, the controls in `bindings`.
class ActionPointer : public Component {
public:
    static void Declare(Declaration<ActionPointer>& type);

    Ref<ActionSet> actions;
    std::string action;
    std::vector<ControlName> bindings;
    /// The widget that it works, when not its own object: a key can then belong to one layout of a screen, and
    /// stop when that layout is switched off, while the button stays.
    Ref<SceneObject> widget;

protected:
    InputAction& input() const { return *m_input; }
    SceneObject& target() const { return widget ? *widget : object(); }
    bool down() const { return m_down; }

    void Press(Vec2 position);
    void Drag(Vec2 position);
    void Release(bool click);

private:
    void OnCreate() override;
    void OnDisable() override { Release(false); }

    std::optional<InputAction> m_ownAction;
    Ref<InputAction> m_input;
    bool m_down = false;
};

/// Holds the widget down while the action is, and clicks it on release. It presses where a finger could: the middle,
/// or else a part that shows. A hidden or wholly covered widget is left alone.
class ActionPress : public ActionPointer {
public:
    static void Declare(Declaration<ActionPress>& type);

private:
    void OnFrame() override;
    std::optional<Vec2> ReachablePoint() const;
};

/// Drags from the widget's centre while a two-axis action is pushed. It ignores the mouse, which can do that itself.
class ActionDrag : public ActionPointer {
public:
    static void Declare(Declaration<ActionDrag>& type);

    /// For a joystick: how far from the centre a full push holds the finger, in interface units.
    float range = 0;
    /// For a look area: how fast a full push moves the finger on and on, in pixels a second of scaled time.
    float speed = 0;

private:
    void OnFrame() override;

    Vec2 m_swept;
};

} // namespace engine
