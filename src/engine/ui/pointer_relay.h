#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event_list.h"

namespace engine {

/// Lets content wire calls to a widget's pointer events.
class PointerRelay : public Component {
public:
    static void Declare(Declaration<PointerRelay>& type);

    EventList<> onEnter;
    EventList<> onLeave;
    EventList<> onDown;
    EventList<> onDrag;
    /// Also when the widget is switched off while it is held, so that every `onDown` has its `onUp`.
    EventList<> onUp;
    EventList<> onClick;

private:
    void OnDisable() override { LetGo(); }
    void OnPointerEnter(const PointerEvent&) override { onEnter.Invoke(); }
    void OnPointerLeave(const PointerEvent&) override { onLeave.Invoke(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerDrag(const PointerEvent&) override { onDrag.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { LetGo(); }
    void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }

    void LetGo();

    bool m_held = false;
};

} // namespace engine
