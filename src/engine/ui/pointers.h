#pragma once

#include "engine/input/devices.h"
#include "engine/scene/time.h"
#include "engine/ui/widget_map.h"

namespace engine {

/// Turns what the mouse and the fingers do into the widgets' pointer hooks.
///
/// A press goes to the solid widget in front, or to the nearest one above it that has the hook. A widget that is not
/// solid, such as an invisible area, takes a press only if it has the hook itself. It then hears of every drag and of
/// the release, wherever the pointer goes, and no second pointer can take it meanwhile.
class Pointers {
public:
    explicit Pointers(WidgetMap& widgets) : m_widgets(widgets) {}

    void Update(const Devices& devices);
    void OnPhysicsStep();
    /// Once the frame's physics steps are over: ends the grips that were let go of before a step could see them
    /// held, once one has.
    void EndDueReleases();

    // For components that work a widget in a pointer's place.

    /// False when another pointer holds the widget.
    bool Press(std::int64_t id, SceneObject& widget, Vec2 position);
    void Drag(std::int64_t id, Vec2 position);
    void Release(std::int64_t id, bool click);

    /// An id that no mouse or finger has.
    static std::int64_t IdFor(const Component& standIn) { return k_mousePointer - 1 - std::int64_t(standIn.serial()); }

private:
    struct Grip {
        std::int64_t id;
        int button;
        Ref<SceneObject> widget;
        Vec2 start;
        Vec2 position;
        /// It has dragged something above its widget, so it will not click.
        bool scrolled = false;
        /// A widget let go of in the frame that pressed it, before a physics step has run, stays down until one has,
        /// and is then released and clicked, so that what reads it once a step, like a fire button, sees a tap
        /// between two frames too.
        long pressedInFrame = Time::frame();
        bool stepped = false;
        bool releaseDue = false;
        bool clicks = false;
    };

    void Handle(const PointerInput& input);
    void PressAt(const PointerInput& input);
    bool Offer(const PointerInput& input, SceneObject& widget);
    /// A new press of a pointer first ends its last one's due release.
    void EndIfDue(std::int64_t id);
    void End(const Grip& grip);
    bool IsStillOver(const Grip& grip);
    void Hover(Vec2 position);

    Grip* Find(std::int64_t id);
    bool IsHeld(const SceneObject& widget) const;

    WidgetMap& m_widgets;
    std::vector<Grip> m_grips;

    /// The widget under the mouse and all above it.
    std::vector<Ref<SceneObject>> m_hovered;
    bool m_mouseSeen = false;
};

} // namespace engine
