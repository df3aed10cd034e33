/*
 * Draws a value as two boxes on one pose: the track, and a slightly smaller bar filled to the
 * value's share of the range.
 */
#include "engine/ui/slider.h"

#include "engine/content/declaration.h"

namespace engine {
namespace {

/// How much of the track shows round the bar.
constexpr float k_rim = 3;
// Multiplies the bar's colour at the bottom, which darkens it by 15 percent and leaves its alpha
// alone.
constexpr Color k_shading{0.85f, 0.85f, 0.85f, 1};

} // namespace

void Slider::Declare(Declaration<Slider>& type)
{
    type.Setting("value", &Slider::value);
    type.Setting("min", &Slider::min);
    type.Setting("max", &Slider::max);
    type.Setting("color", &Slider::color);
    type.Setting("trackColor", &Slider::trackColor);
}
REGISTER_TYPE(Slider);

void Slider::Draw(DrawList& list, const WidgetPlacement& placement)
{
    const float radius = placement.size.y / 2;
    list.Add(Box{.placement = placement, .radius = radius, .top = trackColor});
    // The rim comes off both sides, so a 200 by 30 track holds a 194 by 24 bar.
    list.Add(Box{.placement = {placement.pose, placement.size - 2 * k_rim},
                 .radius = radius,
                 .top = color,
                 .bottom = color * k_shading,
                 .fill = InverseLerp(min, max, value)});
}

} // namespace engine
