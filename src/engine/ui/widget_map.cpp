/*
 * Flattens the widget trees of the canvases into one list from back to front, which Draw walks
 * forward and FrontAt backward. Refresh rebuilds the list, and each entry carries the placement,
 * clip, opacity and input flag worked out on the way down from its canvas. The searches do not
 * refresh by themselves, so they answer for the tree as it last was, and pointers to entries last
 * only until the next Refresh.
 */
#include "engine/ui/widget_map.h"

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_group.h"

namespace engine {
namespace {

Graphic* AsEnabledGraphic(const std::unique_ptr<Component>& component)
{
    return component->enabled() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
}

/// What is left for a widget's children to draw in.
Region ClipBelow(const WidgetMap::Entry& entry)
{
    if (!entry.object->GetComponent<ScrollView>())
        return entry.clip;
    // A clip is an upright rectangle, so a turned view clips to the box around it.
    return entry.placement.bounds().Within(entry.clip);
}

} // namespace

bool WidgetMap::Entry::solid() const
{
    return std::ranges::any_of(object->components(), [](const auto& component) {
        const Graphic* graphic = AsEnabledGraphic(component);
        return graphic && graphic->solid();
    });
}

void WidgetMap::Refresh()
{
    m_backToFront.clear();
    m_canvases.ForEach([&](const Canvas& canvas) { m_backToFront.push_back(&canvas); });
    // False sorts before true, so canvases in the world come behind those on the screen. Then the
    // lower order goes behind, and the serial settles ties the same way each time.
    std::ranges::sort(m_backToFront, {}, [](const Canvas* canvas) {
        return std::tuple(!canvas->inWorld(), canvas->order, canvas->serial());
    });

    m_entries.clear();
    // A canvas in the world starts with input off, and as groups can only take input away, nothing
    // in its tree gets it back.
    for (const Canvas* canvas : m_backToFront)
        AddTree({&canvas->object(), canvas, canvas->placement(), {}, 1, !canvas->inWorld()});
}

void WidgetMap::AddTree(Entry entry)
{
    if (const auto group = entry.object->GetComponent<WidgetGroup>(); group && group->enabled()) {
        // Shares multiply on the way down: a group at 0.5 inside another at 0.5 leaves 0.25.
        entry.opacity *= Clamp01(group->opacity);
        entry.takesInput &= group->interactable;
    }
    // This leaves out the children as well, so a hidden tree is neither drawn nor found.
    if (entry.opacity == 0 || entry.placement.pose.area() == 0)
        return;
    // Added before its children, so they lie in front of it, and later siblings in front of
    // earlier ones.
    m_entries.push_back(entry);

    const Region clip = ClipBelow(entry);
    for (const Transform* child : entry.object->transform().children()) {
        SceneObject& widget = child->object();
        // A canvas within a canvas is a root of its own.
        if (widget.active() && !widget.GetComponent<Canvas>())
            AddTree(
                {&widget, entry.canvas, PlaceWithin(widget, entry.placement), clip, entry.opacity, entry.takesInput});
    }
}

const WidgetMap::Entry* WidgetMap::Find(const SceneObject* object) const
{
    // Null for a widget that the last Refresh left out, such as an inactive or fully faded one.
    const auto found = std::ranges::find(m_entries, object, &Entry::object);
    return found != m_entries.end() ? &*found : nullptr;
}

SceneObject* WidgetMap::FrontAt(Vec2 point) const
{
    const auto front = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                    [&](const Entry& entry) { return entry.IsUnder(point) && entry.solid(); });
    return front != m_entries.rend() ? front->object : nullptr;
}

std::optional<Vec2> WidgetMap::ReachablePoint(const Entry& entry) const
{
    const Region screen = Canvas::ScreenPlacement().bounds();
    const Ref<ScrollView> scrollView = entry.object->GetComponentInParent<ScrollView>();
    const Region view = entry.clip.Within(screen);
    // In a scroll view the widget itself may be out of sight, so the screen takes the place of its
    // bounds and only the clip has to show.
    if (!entry.takesInput || !view.Overlaps(scrollView ? screen : entry.placement.bounds()))
        return std::nullopt;

    // A card that is scrolled out of sight counts as covered when its scroll view is.
    const Transform& own = entry.object->transform();
    if (scrollView && !view.Contains(entry.placement.center())) {
        // With the scroll view as the owner, the other widgets inside it do not count as cover.
        const bool covered = IsCovered(entry, view.center(), scrollView->transform());
        return covered ? std::nullopt : std::optional(view.center());
    }

    // The middle first; then, as a finger would, any part of it that shows: points on a grid across the part of it
    // that lies on the screen, a little in from its edges.
    const Vec2 middle = view.Nearest(entry.placement.center());
    if (!IsCovered(entry, middle, own))
        return middle;
    const Region shown = entry.placement.bounds().Within(view);
    constexpr int k_steps = 8;
    for (int row = 0; row <= k_steps; ++row) {
        for (int column = 0; column <= k_steps; ++column) {
            // Nine samples each way, at shares from 1/18 to 17/18, so none falls on an edge.
            const Vec2 share = (Vec2(column, row) + 0.5f) / float(k_steps + 1);
            const Vec2 point = glm::mix(shown.min, shown.max, share);
            // A turned widget does not fill its bounds, so a grid point can miss it.
            if (entry.placement.Contains(point) && !IsCovered(entry, point, own))
                return point;
        }
    }
    return std::nullopt;
}

bool WidgetMap::IsCovered(const Entry& entry, Vec2 point, const Transform& own) const
{
    // The entry must be the element in the list and not a copy, because its address marks where
    // the search begins. Only later entries can lie in front, and those within the owner's tree do
    // not cover it.
    return std::any_of(&entry + 1, m_entries.data() + m_entries.size(), [&](const Entry& front) {
        return front.IsUnder(point) && front.solid() && !front.object->transform().IsWithin(own);
    });
}

void WidgetMap::Draw(DrawList& list)
{
    Refresh();
    list.Clear();
    for (const Entry& entry : m_entries) {
        // A canvas's own entry comes before those of its widgets, so it opens the sheet they are
        // drawn on. One on the screen passes no transform.
        if (entry.object == &entry.canvas->object())
            list.BeginSheet(entry.canvas->inWorld() ? std::optional(entry.canvas->toWorld()) : std::nullopt);
        for (const auto& component : entry.object->components()) {
            if (Graphic* graphic = AsEnabledGraphic(component)) {
                // Set anew for each graphic, as Draw is handed the list itself and could change
                // them.
                list.clip = entry.clip;
                list.opacity = entry.opacity;
                graphic->Draw(list, entry.placement);
            }
        }
    }
}

} // namespace engine
