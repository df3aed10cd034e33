#pragma once

#include "engine/content/template.h"
#include "engine/graphics/texture.h"
#include "engine/ui/image.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

class RadarItem;

enum class RadarTargetType { Rock, Building, Collactable_Ammo, Collactable_Gas, Enemy, Natural };

/// A target's icon on the radar.
struct TargetMap {
    Ref<Transform> TargetPoint;
};

struct RadarTypeInfo {
    static void Declare(Declaration<RadarTypeInfo>& type);

    RadarTargetType Type = RadarTargetType::Rock;
    Ref<Texture> Icon;
};

/// Draws an icon for each registered target near the player's boat, with the boat's heading up. Its object carries
/// the radar's camera, which looks straight down from `RadarDistance` above each target in turn; the camera need not
/// draw the world.
class RadarSystem : public Component {
public:
    static void Declare(Declaration<RadarSystem>& type);

    static inline Ref<RadarSystem> Instance;

    /// The boat, in the radar's middle. Without it the radar does nothing.
    Ref<Transform> PlayerTarget;
    /// Whose heading the view cone shows; the boat system's camera when not set.
    Ref<Transform> PlayerCamera;
    /// Metres. Targets up to about a third of this away are shown.
    float RadarDistance = 100;
    Ref<Image> Background;
    Ref<Transform> PlayerView;
    /// A target's icon: a widget with an image.
    Template RadarPoint;
    Ref<Transform> Root;
    std::vector<struct RadarTypeInfo> RadarTypeInfo;

    void AddTarget(Ref<RadarItem> item);
    void AddTarget(Ref<SceneObject> item, RadarTargetType type);
    void RemoveTarget(Ref<SceneObject> item);
    TargetMap CreateEnemyInfo(RadarTargetType type);
    const struct RadarTypeInfo& GetIconInfo(RadarTargetType type) const;

    void SetPlayer(Ref<Transform> player);
    void DeletePlayer(Ref<Transform> player);

    /// In the order registered.
    struct Entry {
        Ref<SceneObject> target;
        TargetMap map;
    };
    const std::vector<Entry>& TargetList() const { return m_targets; }

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    std::vector<Entry> m_targets;
};

} // namespace Brimvolt
