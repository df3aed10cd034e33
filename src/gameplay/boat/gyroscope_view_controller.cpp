/*
 * Turns the angles between world up and the target's forward and right axes into a moving bar, a
 * tilting line and two numbers, in each frame. Without a target the last reading stays on display.
 */
#include "gameplay/boat/gyroscope_view_controller.h"

#include "engine/content/declaration.h"

namespace Brimvolt {

void GyroscopeViewController::Declare(Declaration<GyroscopeViewController>& type)
{
    type.Setting("TargetPlayer", &GyroscopeViewController::TargetPlayer);
    type.Setting("VerticalAngle", &GyroscopeViewController::VerticalAngle).Required();
    type.Setting("HorisontalAngle", &GyroscopeViewController::HorisontalAngle).Required();
    type.Setting("Vertical", &GyroscopeViewController::Vertical).Required();
    type.Setting("Horisontal", &GyroscopeViewController::Horisontal).Required();
    type.Call("SetPlayer", &GyroscopeViewController::SetPlayer);
    type.Call("DeletePlayer", &GyroscopeViewController::DeletePlayer);
}
REGISTER_TYPE(GyroscopeViewController);

void GyroscopeViewController::OnFrame()
{
    if (!TargetPlayer)
        return;

    // Both are 0 when level; a raised bow makes the pitch negative.
    const float pitch = Angle(k_up, TargetPlayer->forward()) - 90;
    const Vec3 level = Horisontal->localPosition();
    // Only y carries the pitch, at 1.5 units per degree: a bow raised by 10 degrees gives an angle
    // of 80, a pitch of -10 and a height of -15.
    Vertical->localPosition({level.x, pitch * 1.5f, level.z});
    // The cast cuts toward zero, so -7.8 shows as -7.
    VerticalAngle->text = fmt::format("{0}*", static_cast<int>(pitch));

    // With the right side down by 20 degrees the angle is 110, the roll 20, and the line turns by
    // -20.
    const float roll = Angle(k_up, TargetPlayer->right()) - 90;
    Horisontal->localRotation(AngleAxis(-roll, k_forward));
    HorisontalAngle->text = fmt::format("{0}*", static_cast<int>(roll));
}

} // namespace Brimvolt
