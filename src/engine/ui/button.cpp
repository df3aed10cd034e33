/*
 * Turns pointer events into a button's state, colour and clicks, and draws the ring of the
 * selected one. The pointer handlers only set flags; StateColor() picks a colour from them, and
 * Draw() eases the stored tint towards it, which the Image on the same object reads through
 * tint(). The selection itself lives in the Interface service, so at most one button at a time
 * sees itself as selected.
 */
#include "engine/ui/button.h"

#include "engine/content/declaration.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// The ring is white edged with dark, so that it shows on any background. Sizes are in interface units.
constexpr float k_ringGap = 3;
constexpr float k_ringWidth = 4;
constexpr float k_ringEdge = 1.5f;
constexpr Color k_ringEdgeColor{0.08f, 0.1f, 0.2f, 0.8f};

/// An easing that closes this many times the gap in a fade's duration has all but arrived by its end.
constexpr float k_fadeRate = 3;

} // namespace

void ColorBlock::Declare(Declaration<ColorBlock>& type)
{
    type.Setting("normal", &ColorBlock::normal);
    type.Setting("highlighted", &ColorBlock::highlighted);
    type.Setting("pressed", &ColorBlock::pressed);
    type.Setting("selected", &ColorBlock::selected);
    type.Setting("disabled", &ColorBlock::disabled);
    type.Setting("multiplier", &ColorBlock::multiplier);
    type.Setting("fadeDuration", &ColorBlock::fadeDuration).Range(0);
}

void Button::Declare(Declaration<Button>& type)
{
    type.Setting("interactable", &Button::interactable);
    type.Setting("navigable", &Button::navigable);
    type.Setting("preferred", &Button::preferred);
    type.Setting("colors", &Button::colors);
    type.Setting("onClick", &Button::onClick);
    type.Call("Click", &Button::Click);
}
REGISTER_TYPE(Button);

void Button::Click()
{
    if (interactable && activeAndEnabled())
        onClick.Invoke();
}

void Button::Draw(DrawList& list, const WidgetPlacement& placement)
{
    // At the default fade of 0.1 s and 60 frames a second, a step is 3 * 0.0167 / 0.1 = 0.5, so
    // each frame closes half of the remaining gap. A fade of zero jumps at once, which also avoids
    // dividing by it.
    const float step = colors.fadeDuration > 0 ? k_fadeRate * Time::unscaledDeltaTime() / colors.fadeDuration : 1;
    m_tint = Lerp(tint(), StateColor(), step);
    if (selected() && interactable)
        DrawRing(list, placement);
}

void Button::OnDisable()
{
    // Forgetting that it was in sight lets a preferred button take the selection again once it is
    // re-enabled.
    m_hovered = m_pressed = m_wasInSight = false;
    m_tint.reset();
}

void Button::OnFrame()
{
    const bool inSight = preferred && interactable && TakesInput(object());
    // Only the change into sight selects, so the player can move the selection away while the
    // button stays visible.
    if (inSight && !m_wasInSight)
        Service<Interface>().Select(object());
    m_wasInSight = inSight;
}

void Button::OnPointerDown(const PointerEvent&)
{
    m_pressed = true;
    // A button under no canvas counts as navigable.
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (interactable && navigable && (!canvas || canvas->navigable))
        Service<Interface>().Select(object());
}

bool Button::selected() const
{
    return Service<Interface>().selected() == &object();
}

Color Button::StateColor() const
{
    // The order is the priority: a button that is not interactable looks disabled even while
    // pressed, since the flags are set regardless.
    const Color color = !interactable ? colors.disabled
                        : m_pressed   ? colors.pressed
                        : m_hovered   ? colors.highlighted
                        : selected()  ? colors.selected
                                      : colors.normal;
    return color * colors.multiplier;
}

void Button::DrawRing(DrawList& list, const WidgetPlacement& placement) const
{
    const Ref<Image> image = GetComponent<Image>();
    const auto ring = [&](float reach, float width, Color color) {
        list.Add(Box{.placement = {placement.pose, placement.size + 2 * reach},
                     .radius = (image ? image->radius : 0) + reach,
                     .top = k_transparent,
                     .outline = width,
                     .outlineColor = color});
    };
    // The dark band goes first, from 1.5 to 8.5 units outside the button; the white one covers 3
    // to 7, leaving 1.5 of dark on either side.
    ring(k_ringGap + k_ringWidth + k_ringEdge, k_ringWidth + 2 * k_ringEdge, k_ringEdgeColor);
    ring(k_ringGap + k_ringWidth, k_ringWidth, k_white);
}

} // namespace engine
