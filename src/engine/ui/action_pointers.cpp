/*
 * Lets input actions work widgets as a pointer would. Each component presses, drags and releases
 * under an id of its own through the interface's pointers, and m_down records whether its press is
 * still open. ActionPress turns a key into a press at a point on the widget, and ActionDrag turns
 * a two-way push into a moving point.
 */
#include "engine/ui/action_pointers.h"

#include "engine/content/declaration.h"
#include "engine/scene/time.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"

namespace engine {

void ActionPointer::Declare(Declaration<ActionPointer>& type)
{
    type.Setting("actions", &ActionPointer::actions);
    type.Setting("action", &ActionPointer::action);
    type.Setting("bindings", &ActionPointer::bindings);
    type.Setting("widget", &ActionPointer::widget);
    type.Check([](ActionPointer& self, Reader& reader) {
        // With shared actions the name must be found among them; without them it must be empty,
        // since OnCreate then makes an action from the bindings.
        if (self.actions ? !self.actions->Find(self.action) : !self.action.empty())
            reader.Inside("action").Expected("the name of an action in \"actions\"", self.action);
    });
}

void ActionPointer::OnCreate()
{
    m_input = actions ? actions->Find(action) : Ref(m_ownAction.emplace(Bindings({}, bindings), true));
}

void ActionPointer::Press(Vec2 position)
{
    m_down = Service<Interface>().pointers.Press(Pointers::IdFor(*this), target(), position);
    // The widget may have answered by switching itself off.
    if (!activeAndEnabled())
        Release(false);
}

void ActionPointer::Drag(Vec2 position)
{
    Service<Interface>().pointers.Drag(Pointers::IdFor(*this), position);
}

void ActionPointer::Release(bool click)
{
    // The flag is cleared before the pointers are told, so a Release that comes back from the
    // widget does nothing, nor does one without a press.
    if (std::exchange(m_down, false))
        Service<Interface>().pointers.Release(Pointers::IdFor(*this), click);
}

void ActionPress::Declare(Declaration<ActionPress>& type)
{
    type.Base<ActionPointer>();
}
REGISTER_TYPE(ActionPress);

void ActionPress::OnFrame()
{
    if (!down() && input().pressed()) {
        // A press that finds no reachable point is not consumed, and stays for another component
        // on the same key.
        if (const std::optional<Vec2> point = ReachablePoint()) {
            // One key may stand for two buttons that replace each other, like boarding and leaving.
            input().ConsumePress();
            Press(*point);
        }
    }
    // A tap that is already over is let go of in the frame that presses it; the pointers keep the widget down
    // through the next frame's physics steps.
    if (down() && (input().released() || !(input().held() && TakesInput(target()))))
        Release(input().released() && ReachablePoint());
}

std::optional<Vec2> ActionPress::ReachablePoint() const
{
    if (!TakesInput(target()))
        return std::nullopt;
    WidgetMap& widgets = Service<Interface>().widgets;
    widgets.Refresh();
    if (const WidgetMap::Entry* entry = widgets.Find(&target()))
        return widgets.ReachablePoint(*entry);
    // A target under a canvas but absent from the refreshed map has no point to press; one without
    // a canvas is pressed at its centre.
    if (target().GetComponentInParent<Canvas>())
        return std::nullopt;
    return PlacementOf(target()).center();
}

void ActionDrag::Declare(Declaration<ActionDrag>& type)
{
    type.Base<ActionPointer>();
    type.Setting("range", &ActionDrag::range).Range(0);
    type.Setting("speed", &ActionDrag::speed).Range(0);
}
REGISTER_TYPE(ActionDrag);

void ActionDrag::OnFrame()
{
    const Vec2 push = input().value("Mouse");
    // Letting the push fall into the dead zone ends the drag without a click.
    if (Length(push) < k_deadZone || !TakesInput(target())) {
        Release(false);
        return;
    }

    const FlatPose pose = PlacementOf(target()).pose;
    if (!down()) {
        // Each drag starts from the widget's origin, without the sweep of the one before.
        m_swept = {};
        Press(pose.origin);
    }
    // Scaled by frame time, a push of 0.5 at speed 200 sweeps 100 units in a second at any frame
    // rate. At speed 0 the point follows the push alone, within range.
    m_swept += push * speed * Time::deltaTime();
    Drag(pose.Apply(push * range) + m_swept);
}

} // namespace engine
