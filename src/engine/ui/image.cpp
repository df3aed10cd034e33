/*
 * Draws an image as one box, with a blurred box beneath it when it has a shadow. A Button on the
 * same object supplies a tint that multiplies both the fill and the outline.
 */
#include "engine/ui/image.h"

#include "engine/content/declaration.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

constexpr float k_shadowOpacity = 0.4f;

} // namespace

void Image::Declare(Declaration<Image>& type)
{
    type.Setting("color", &Image::color);
    type.Setting("sprite", &Image::sprite);
    type.Setting("radius", &Image::radius).Range(0);
    type.Setting("gradient", &Image::gradient);
    type.Setting("outline", &Image::outline).Range(0);
    type.Setting("outlineColor", &Image::outlineColor);
    type.Setting("shadow", &Image::shadow).Range(0);
    type.Setting("fill", &Image::fill);
    type.Setting("blocksInput", &Image::blocksInput);
}
REGISTER_TYPE(Image);

void Image::Draw(DrawList& list, const WidgetPlacement& placement)
{
    const Ref<Button> button = GetComponent<Button>();
    const Color tint = button ? button->tint() : k_white;
    const Color shown = color * tint;

    if (shadow > 0) {
        // Added first so that it lies behind. A shadow of 8 moves down 4 and blurs 8 each way, so
        // it shows about 12 below and 4 above. Its opacity follows the tinted alpha, so a faded
        // image does not leave a dark shadow.
        list.Add(Box{.placement = {placement.pose.Shifted({0, -shadow / 2}), placement.size},
                     .radius = radius,
                     .top = k_black.WithAlpha(k_shadowOpacity * shown.a),
                     .blur = shadow});
    }
    list.Add(Box{.placement = placement,
                 .radius = radius,
                 .top = shown,
                 .bottom = shown * gradient,
                 .outline = outline,
                 .outlineColor = outlineColor * tint,
                 .fill = Clamp01(fill),
                 .sprite = sprite});
}

} // namespace engine
