/*
 * Adds the same string to the draw list up to three times: as a shadow, as an outline, and last as
 * the writing itself.
 */
#include "engine/ui/text.h"

#include "engine/content/declaration.h"

namespace engine {
namespace {

constexpr float k_shadowOpacity = 0.55f;

} // namespace

void Text::Declare(Declaration<Text>& type)
{
    type.Setting("text", &Text::text);
    type.Setting("color", &Text::color);
    type.Setting("fontSize", &Text::fontSize).Range(0);
    type.Setting("bold", &Text::bold);
    type.Setting("align", &Text::align);
    type.Setting("wrap", &Text::wrap);
    type.Setting("outline", &Text::outline).Range(0);
    type.Setting("shadow", &Text::shadow).Range(0);
    type.Setting("outlineColor", &Text::outlineColor);
}
REGISTER_TYPE(Text);

void Text::Draw(DrawList& list, const WidgetPlacement& placement)
{
    const TextStyle style{fontSize, bold, align, wrap};
    // The edge fades with the writing. At a text alpha of 0.5, an opaque outline colour gets 0.5
    // and the shadow 0.275.
    const Color edge = outlineColor.WithAlpha(outlineColor.a * color.a);
    if (shadow > 0) {
        // Shifted through the pose, so the distance scales and turns with the widget. The shadow
        // takes the outline's width as well.
        const WidgetPlacement below{placement.pose.Shifted({0, -shadow}), placement.size};
        list.Add(Label{below, text, style, edge.WithAlpha(edge.a * k_shadowOpacity), outline});
    }
    if (outline > 0)
        list.Add(Label{placement, text, style, edge, outline});
    list.Add(Label{placement, text, style, color});
}

} // namespace engine
