/*
 * Keeps a list of targets, each paired with an icon, and places the icons in each physics step by
 * projecting the targets through a camera that looks straight down. Targets enter through
 * AddTarget, which makes the icon, and leave through RemoveTarget, which hides it. SetPlayer and
 * DeletePlayer switch the display through its parent object, and without a player the icons are
 * not updated. The camera is moved anew for each target, so its position holds only within one
 * pass of the loop.
 */
#include "gameplay/boat/radar_system.h"

#include "engine/content/declaration.h"
#include "engine/graphics/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/rectangle.h"
#include "gameplay/boat/boat_system_manager.h"
#include "gameplay/boat/radar_item.h"

#include <algorithm>

namespace Brimvolt {
namespace {

constexpr float k_iconScale = 1.5f;
constexpr float k_reach = 1.05f;  ///< Of the radar distance, measured from the camera to the target.
constexpr float k_viewSize = 200; ///< Pixels on each side of the radar camera's viewport.
constexpr float k_down = 90;      ///< Degrees of pitch for a camera that looks straight down.

} // namespace

void RadarTypeInfo::Declare(Declaration<struct RadarTypeInfo>& type)
{
    type.Setting("Type", &RadarTypeInfo::Type);
    type.Setting("Icon", &RadarTypeInfo::Icon);
}
REGISTER_TYPE(RadarTypeInfo);

void RadarSystem::Declare(Declaration<RadarSystem>& type)
{
    type.Requires<Camera>();
    type.Setting("PlayerTarget", &RadarSystem::PlayerTarget);
    type.Setting("PlayerCamera", &RadarSystem::PlayerCamera);
    type.Setting("RadarDistance", &RadarSystem::RadarDistance).Range(0.01f).Tooltip("Metres.");
    type.Setting("Background", &RadarSystem::Background).Required();
    type.Setting("PlayerView", &RadarSystem::PlayerView).Required();
    type.Setting("RadarPoint", &RadarSystem::RadarPoint).Required();
    type.Setting("Root", &RadarSystem::Root).Required();
    type.Setting("RadarTypeInfo", &RadarSystem::RadarTypeInfo).Required();
    type.Property("TargetCount", [](const RadarSystem& radar) { return static_cast<int>(radar.m_targets.size()); });
    // AddTarget has two overloads, and the cast tells the compiler which one is meant.
    type.Call("AddTarget", static_cast<void (RadarSystem::*)(Ref<RadarItem>)>(&RadarSystem::AddTarget));
    type.Call("AddTarget",
              static_cast<void (RadarSystem::*)(Ref<SceneObject>, RadarTargetType)>(&RadarSystem::AddTarget));
    type.Call("RemoveTarget", &RadarSystem::RemoveTarget);
    type.Call("SetPlayer", &RadarSystem::SetPlayer);
    type.Call("DeletePlayer", &RadarSystem::DeletePlayer);
}
REGISTER_TYPE(RadarSystem);

void RadarSystem::OnFirstFrame()
{
    // Only fills a gap: a camera that was already set is kept.
    if (!PlayerCamera && BoatSystemManager::Instance)
        PlayerCamera = BoatSystemManager::Instance->GetCamera();
}

void RadarSystem::SetPlayer(Ref<Transform> player)
{
    // Switches the parent rather than this object, so whatever else sits under that parent shows
    // and hides with the radar.
    if (const Ref<Transform> parent = transform().parent())
        parent->object().active(true);
    PlayerTarget = player;
}

// The argument is not read: the current player is cleared whichever one is passed.
void RadarSystem::DeletePlayer(Ref<Transform>)
{
    if (const Ref<Transform> parent = transform().parent())
        parent->object().active(false);
    PlayerTarget = nullptr;
}

void RadarSystem::AddTarget(Ref<RadarItem> item)
{
    if (item)
        AddTarget(item->object(), item->TargetType);
}

void RadarSystem::AddTarget(Ref<SceneObject> item, RadarTargetType type)
{
    // A null object or one already listed is ignored, so adding twice makes no second icon.
    if (!item || std::ranges::any_of(m_targets, [&](const Entry& entry) { return entry.target == item; }))
        return;
    m_targets.push_back({item, CreateEnemyInfo(type)});
}

void RadarSystem::RemoveTarget(Ref<SceneObject> item)
{
    // Entries whose target is gone are passed over first; otherwise a null item could match one of
    // them.
    const auto entry =
        std::ranges::find_if(m_targets, [&](const Entry& each) { return each.target && each.target == item; });
    if (entry == m_targets.end())
        return;
    if (entry->map.TargetPoint)
        entry->map.TargetPoint->object().active(false);
    m_targets.erase(entry);
}

TargetMap RadarSystem::CreateEnemyInfo(RadarTargetType type)
{
    SceneObject& icon = Instantiate(RadarPoint, k_zero, Quat());
    icon.transform().SetParent(Root);
    // Set after SetParent, because position and scale are now relative to Root.
    icon.transform().localPosition(k_zero);
    icon.transform().localScale(Vec3(k_iconScale));
    if (const Ref<Image> image = icon.GetComponent<Image>())
        image->sprite = GetIconInfo(type).Icon;
    return {icon.transform()};
}

const struct RadarTypeInfo& RadarSystem::GetIconInfo(RadarTargetType type) const
{
    // The first argument is the member list, while the last names the type that shares its name:
    // in front of :: a variable is not considered.
    const auto found = std::ranges::find(RadarTypeInfo, type, &RadarTypeInfo::Type);
    // A type without an entry borrows the first icon, so the list needs at least one entry.
    return found != RadarTypeInfo.end() ? *found : RadarTypeInfo.front();
}

void RadarSystem::OnPhysicsStep()
{
    if (!PlayerTarget)
        return;

    const float heading = PlayerTarget->eulerAngles().y;
    // Yaw follows the boat, so its heading points to the top of the radar picture.
    transform().eulerAngles({k_down, heading, 0});
    // Shows how far the player's view is turned from the bow: a camera at 100 degrees and a boat
    // at 70 give 30.
    if (PlayerCamera)
        PlayerView->localRotation(AngleAxis(PlayerCamera->eulerAngles().y - heading, k_back));

    Camera& camera = *GetComponent<Camera>();
    const Vec2 screen = Service<Screen>().size;
    // The viewport is a share of the screen, so the division keeps it at 200 pixels a side: 0.125
    // by 0.25 on a screen of 1600 by 800. The projection below depends on it.
    camera.viewport = {0, 0, k_viewSize / screen.x, k_viewSize / screen.y};

    const float width = Background->GetComponent<Rectangle>() ? Background->GetComponent<Rectangle>()->size.x : 100;
    for (const Entry& entry : m_targets) {
        if (!entry.map.TargetPoint)
            continue;
        // A target that is gone, such as a pickup that was taken, leaves the radar.
        if (!entry.target) {
            entry.map.TargetPoint->object().active(false);
            continue;
        }
        const Vec3 target = entry.target->transform().position();
        const Vec3 boat = PlayerTarget->position();
        // Measuring the height from the target leaves only the horizontal offset to decide the
        // range. With a RadarDistance of 100 the limit is 105, which admits targets up to about 32
        // units to the side, as the square root of 105² - 100² is about 32.
        transform().position({boat.x, target.y + RadarDistance, boat.z});
        const bool near = Distance(transform().position(), target) < RadarDistance * k_reach;
        if (near) {
            // Needs the viewport, rotation and position set above. A target straight below
            // projects to (100, 100), the middle of the viewport; with a background 100 wide it
            // lands at (0, 0), and one 40 pixels further right lands at x = 20.
            const Vec3 point = camera.WorldToScreenPoint(target);
            entry.map.TargetPoint->localPosition({(point.x - width) * 0.5f, (point.y - width) * 0.5f, 0});
        }
        entry.map.TargetPoint->object().active(near);
    }
}

} // namespace Brimvolt
