#pragma once

#include "engine/scene/active_list.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"

namespace engine {

/// Every widget that is showing, back to front, as it was at the last Refresh. That must be in the current frame.
class WidgetMap {
public:
    struct Entry {
        SceneObject* object;
        const Canvas* canvas;
        WidgetPlacement placement;
        Region clip;
        float opacity;
        bool takesInput;

        bool IsUnder(Vec2 point) const { return takesInput && clip.Contains(point) && placement.Contains(point); }
        /// It keeps input from what lies behind it.
        bool solid() const;
    };

    void AddCanvas(Canvas& canvas) { m_canvases.Add(canvas); }
    void Refresh();

    std::span<const Entry> entries() const { return m_entries; }
    const Entry* Find(const SceneObject* object) const;

    /// The solid widget in front at a screen point, if any.
    SceneObject* FrontAt(Vec2 point) const;

    /// Where a finger could press it: its centre, or else a part of it that shows. None when it is off the screen
    /// (and cannot be scrolled there) or wholly covered by something solid of another widget's.
    std::optional<Vec2> ReachablePoint(const Entry& entry) const;
    bool IsReachable(const Entry& entry) const { return ReachablePoint(entry).has_value(); }

    /// Refreshes the map and replaces the list's contents with it.
    void Draw(DrawList& list);

private:
    void AddTree(Entry entry);
    /// Something solid in front of `entry`, and not within `own`, lies at the point.
    bool IsCovered(const Entry& entry, Vec2 point, const Transform& own) const;

    ActiveList<Canvas> m_canvases;
    std::vector<const Canvas*> m_backToFront;
    std::vector<Entry> m_entries;
};

} // namespace engine
