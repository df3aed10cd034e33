/*
 * Records after each frame where the tracked object is and passes its position to the navigator;
 * drawing later reads the stored centre and heading. Land, roads and route share one pose from
 * world units to the widget, while icons use the widget's own pose and so keep their size at any
 * span. Sea, land, ways and icons are added in that order, so that later layers cover earlier
 * ones.
 */
#include "engine/navigation/minimap.h"

#include "engine/content/declaration.h"

namespace engine {
namespace {

// In interface units.
constexpr float k_shallowsWidth = 7;
constexpr float k_shoreWidth = 2;
constexpr float k_roadWidth = 1.5f;
constexpr float k_routeWidth = 4;
constexpr float k_routeEdge = 1.5f;
constexpr float k_iconSize = 26;

constexpr Color k_routeEdgeColor{0.09f, 0.13f, 0.29f};

// The first axis is `up` turned a quarter clockwise: an `up` of (0, 1) gives (1, 0).
FlatPose TurnedClockwise(Vec2 origin, float degrees)
{
    const Vec2 up = OnMap(AngleAxis(degrees, k_up) * k_forward);
    return {origin, {up.y, -up.x}, up};
}

} // namespace

void Minimap::OnAfterFrame()
{
    if (hidden)
        return;
    // The search repeats in each frame until a marker turns up, so the marker may appear after the
    // map does.
    if (!tracked)
        if (const auto marker = FindComponent<PlayerMarker>())
            tracked = marker->transform();
    ChooseTracked();
    if (!tracked)
        return;

    m_center = OnMap(tracked->position());
    m_heading = tracked->eulerAngles().y;
    if (navigator)
        navigator->Follow(tracked->position());
}

void Minimap::Draw(DrawList& list, const WidgetPlacement& placement)
{
    const float diameter = std::min(placement.size.x, placement.size.y);
    if (hidden || diameter <= 0)
        return;

    const WidgetPlacement disc{placement.pose, Vec2(diameter)};
    list.Add(Box{.placement = disc, .radius = diameter / 2, .top = seaColor});

    // The sea disc is added before this clip is set, and all that follows is cut to the rim. The
    // region carries no pose, so its radius has to be multiplied by the pose's scale.
    Region clip = disc.bounds();
    clip.radius = diameter / 2 * placement.pose.scale();
    list.clip = clip.Within(list.clip);

    // A diameter of 120 over a span of 240 gives a zoom of 0.5. Widths are passed on with `1 /
    // zoom`, here 2, so a 7 unit coat becomes 14 world units and is drawn 7 wide again.
    const float zoom = diameter / span;
    const FlatPose world = placement.pose * FlatPose{-m_center * zoom, {zoom, 0}, {0, zoom}};
    DrawLand(list, world, 1 / zoom);
    DrawWays(list, world, 1 / zoom);
    DrawIcons(list, placement.pose, diameter);
}

void Minimap::DrawLand(DrawList& list, const FlatPose& world, float unitsPerPixel) const
{
    // Each coat goes under all shapes before the next, so that shapes which touch become one island.
    const auto coat = [&](float width, std::optional<Color> color) {
        const float reach = width * unitsPerPixel;
        for (const MapShape& shape : land) {
            if (!shape.coast && color)
                continue;
            // The size grows by twice the reach because both sides move out, and the radius by one
            // reach, which keeps the border equally wide round the corners.
            list.Add(Box{.placement = {world * TurnedClockwise(shape.center, shape.angle), shape.size + 2 * reach},
                         .radius = shape.radius + reach,
                         .top = color.value_or(shape.color)});
        }
    };
    coat(k_shallowsWidth, shallowsColor);
    coat(k_shoreWidth, shoreColor);
    coat(0, std::nullopt);
}

void Minimap::DrawWays(DrawList& list, const FlatPose& world, float unitsPerPixel) const
{
    if (!navigator || !navigator->graph)
        return;
    for (const RoadGraph::Line& road : navigator->graph->roads)
        list.AddLine(world, road, k_roadWidth * unitsPerPixel, roadColor);
    // The route is drawn twice: first 4 + 2 * 1.5 = 7 wide in the edge colour, then 4 wide on top,
    // which leaves 1.5 of edge on each side.
    list.AddLine(world, navigator->route(), (k_routeWidth + 2 * k_routeEdge) * unitsPerPixel, k_routeEdgeColor);
    list.AddLine(world, navigator->route(), k_routeWidth * unitsPerPixel, routeColor);
}

void Minimap::DrawIcons(DrawList& list, const FlatPose& pose, float diameter) const
{
    const auto icon = [&](const FlatPose& place, const Texture* sprite) {
        list.Add(Box{.placement = {pose * place, Vec2(k_iconSize)}, .top = k_white, .sprite = sprite});
    };
    if (navigator && navigator->targetPoint()) {
        // The clamp keeps the whole icon inside the rim: with a diameter of 226 its middle stays
        // within (226 - 26) / 2 = 100 of the centre. On a map smaller than the icon the limit is
        // 0.
        const Vec2 offset = (OnMap(*navigator->targetPoint()) - m_center) * diameter / span;
        icon({ClampLength(offset, std::max(diameter - k_iconSize, 0.0f) / 2)}, destinationIcon);
    }
    if (tracked)
        icon(TurnedClockwise({}, m_heading), trackedIcon);
}

void MapShape::Declare(Declaration<MapShape>& type)
{
    type.Setting("center", &MapShape::center).Tooltip("[x, z]");
    type.Setting("size", &MapShape::size);
    type.Setting("angle", &MapShape::angle);
    type.Setting("radius", &MapShape::radius).Range(0);
    type.Setting("color", &MapShape::color);
    type.Setting("coast", &MapShape::coast).Tooltip("Off for a mark on the water, which gets no shallows or shore.");
}

void Minimap::Declare(Declaration<Minimap>& type)
{
    type.Setting("navigator", &Minimap::navigator);
    type.Setting("tracked", &Minimap::tracked).Tooltip("Without one, it follows the scene's PlayerMarker.");
    type.Setting("hidden", &Minimap::hidden);
    type.Setting("span", &Minimap::span).Range(1).Tooltip("World units from rim to rim.");
    type.Setting("land", &Minimap::land);
    type.Heading("Look");
    type.Setting("seaColor", &Minimap::seaColor);
    type.Setting("shallowsColor", &Minimap::shallowsColor);
    type.Setting("shoreColor", &Minimap::shoreColor);
    type.Setting("roadColor", &Minimap::roadColor);
    type.Setting("routeColor", &Minimap::routeColor);
    type.Setting("trackedIcon", &Minimap::trackedIcon);
    type.Setting("destinationIcon", &Minimap::destinationIcon);
    type.Property("center", &Minimap::center);
    type.Property("heading", &Minimap::heading);
}
REGISTER_TYPE(Minimap);
REGISTER_TYPE(PlayerMarker);

} // namespace engine
