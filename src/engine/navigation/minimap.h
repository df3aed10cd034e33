#pragma once

#include "engine/graphics/texture.h"
#include "engine/navigation/navigator.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Marks the object that a minimap follows unless it is given another.
class PlayerMarker : public Component {
public:
    static void Declare(Declaration<PlayerMarker>&) {}
};

/// A patch of land, or a mark on the water, on a map: a rectangle with round corners, in the world's units.
struct MapShape {
    static void Declare(Declaration<MapShape>& type);

    Vec2 center;
    Vec2 size{20, 20};
    /// Degrees about the world's y, as for an object.
    float angle = 0;
    /// Of the corners. The default makes a disc of a square.
    float radius = 1000;
    Color color{0.45f, 0.8f, 0.35f};
    /// Off for a mark on the water, such as a mission's ring, which then gets no shallows or shore round it.
    bool coast = true;
};

/// A round map with the world's z upwards and the tracked object in its middle.
class Minimap : public Graphic {
public:
    static void Declare(Declaration<Minimap>& type);

    /// Gives the roads and the route. The map tells it where the tracked object is.
    Ref<Navigator> navigator;
    Ref<Transform> tracked;
    /// A hidden map neither draws nor follows anything.
    bool hidden = false;
    /// How much of the world it shows from rim to rim.
    float span = 240;
    /// Later shapes lie on earlier ones.
    std::vector<MapShape> land;

    Color seaColor{0.13f, 0.5f, 0.85f};
    Color shallowsColor{0.3f, 0.72f, 0.93f};
    Color shoreColor{0.98f, 0.9f, 0.65f};
    Color roadColor{0.92f, 0.97f, 1};
    Color routeColor{1, 0.78f, 0.1f};
    /// It points up in its texture.
    Ref<Texture> trackedIcon;
    /// Keeps to the rim while the destination is off the map.
    Ref<Texture> destinationIcon;

    /// Where the tracked object was last seen, and its degrees clockwise from the map's top.
    Vec2 center() const { return m_center; }
    float heading() const { return m_heading; }

    void Draw(DrawList& list, const WidgetPlacement& placement) override;

protected:
    /// Runs in each frame while the map is not hidden, before the icon is placed. It may replace `tracked`.
    virtual void ChooseTracked() {}

private:
    void OnAfterFrame() override;

    void DrawLand(DrawList& list, const FlatPose& world, float unitsPerPixel) const;
    void DrawWays(DrawList& list, const FlatPose& world, float unitsPerPixel) const;
    void DrawIcons(DrawList& list, const FlatPose& pose, float diameter) const;

    Vec2 m_center;
    float m_heading = 0;
};

} // namespace engine
