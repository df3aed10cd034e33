#pragma once

#include "gameplay/boat/radar_system.h"

namespace Brimvolt {

/// Puts its object on the radar when it is first enabled.
class RadarItem : public Component {
public:
    static void Declare(Declaration<RadarItem>& type);

    RadarTargetType TargetType = RadarTargetType::Rock;

private:
    void OnFirstFrame() override;
};

} // namespace Brimvolt
