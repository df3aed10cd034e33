#pragma once

#include "engine/ui/text.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// The attitude indicator: a bar that rises and falls with the boat's pitch and a line that tilts with its roll.
class GyroscopeViewController : public Component {
public:
    static void Declare(Declaration<GyroscopeViewController>& type);

    Ref<Transform> TargetPlayer;
    Ref<Text> VerticalAngle;
    Ref<Text> HorisontalAngle;
    Ref<Transform> Vertical;
    Ref<Transform> Horisontal;

    void SetPlayer(Ref<Transform> player) { TargetPlayer = player; }
    void DeletePlayer() { TargetPlayer = nullptr; }

private:
    void OnFrame() override;
};

} // namespace Brimvolt
