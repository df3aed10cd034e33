#pragma once

#include "engine/scene/event_list.h"
#include "engine/ui/graphic.h"

namespace engine {

/// What a button multiplies its image's colour by, in each of its states.
struct ColorBlock {
    static void Declare(Declaration<ColorBlock>& type);

    Color normal;
    Color highlighted{1.12f, 1.12f, 1.12f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{1.12f, 1.12f, 1.12f, 1};
    Color disabled{0.6f, 0.6f, 0.6f, 0.6f};
    float multiplier = 1;
    /// Seconds of real time.
    float fadeDuration = 0.1f;
};

/// A widget that a pointer can click, and that keys and gamepad can select and submit. It tints the image on its own
/// object, and draws a ring round itself while it is selected.
class Button : public Graphic {
public:
    static void Declare(Declaration<Button>& type);

    bool interactable = true;
    /// Whether keys and gamepad may select it. Its canvas can forbid that too.
    bool navigable = true;
    /// Takes the selection whenever it comes into sight, and is where the keys begin when nothing is selected.
    bool preferred = false;
    ColorBlock colors;
    EventList<> onClick;

    /// Raises `onClick`, unless the button is disabled, inactive or not interactable.
    void Click();

    Color tint() const { return m_tint ? *m_tint : StateColor(); }

    void Draw(DrawList& list, const WidgetPlacement& placement) override;
    bool solid() const override { return true; }

private:
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerEnter(const PointerEvent&) override { m_hovered = true; }
    void OnPointerLeave(const PointerEvent&) override { m_hovered = false; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { m_pressed = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }

    bool selected() const;
    Color StateColor() const;
    void DrawRing(DrawList& list, const WidgetPlacement& placement) const;

    bool m_hovered = false;
    bool m_pressed = false;
    bool m_wasInSight = false;
    /// Follows the state's colour only while the button is drawn.
    std::optional<Color> m_tint;
};

} // namespace engine
