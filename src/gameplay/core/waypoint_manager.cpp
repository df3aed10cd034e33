/*
 * Steps a cursor along a list of waypoints. Next picks the following place by mode and starts a
 * routine that waits and then moves the cursor.
 */
#include "gameplay/core/waypoint_manager.h"

#include "engine/content/declaration.h"

#include <algorithm>

namespace VORDANE::Trellwick {

void WaypointManager::Declare(Declaration<WaypointManager>& type)
{
    type.Setting("mode", &WaypointManager::mode);
    type.Setting("waitTime", &WaypointManager::waitTime);
    type.Setting("waypoints", &WaypointManager::waypoints);
    type.Property("current", &WaypointManager::current);
    type.Property("previous", &WaypointManager::previous);
    type.Property("index", &WaypointManager::index);
    type.Call("Next", &WaypointManager::Next);
}
REGISTER_TYPE(WaypointManager);

Ref<Transform> WaypointManager::OrFirst(Ref<Transform>& slot) const
{
    // Fills the slot on first reading, so the fallback is remembered.
    if (!slot && !waypoints.empty())
        slot = waypoints.front();
    return slot;
}

int WaypointManager::index() const
{
    // A waypoint listed twice is found at its first place.
    const auto found = std::ranges::find(waypoints, current().get(), &Ref<Transform>::get);
    return found == waypoints.end() ? -1 : static_cast<int>(found - waypoints.begin());
}

void WaypointManager::Next()
{
    if (m_changing.running())
        return;

    // Ends a Once path, where the choice runs past the list, and stops an empty one.
    if (const int to = ChooseNext(); to >= 0 && to < std::ssize(waypoints))
        m_changing = StartRoutine(Change(to));
}

int WaypointManager::ChooseNext()
{
    const int from = index();
    const bool atEnd = from + 1 == std::ssize(waypoints);
    switch (mode) {
    case WaypointMode::Loop:
        return atEnd ? 0 : from + 1;
    case WaypointMode::PingPong:
        // Turns round at either end: three waypoints are visited as 0, 1, 2, 1, 0, 1.
        m_pong = m_pong ? from > 0 : atEnd;
        return m_pong ? from - 1 : from + 1;
    case WaypointMode::Once:
        return from + 1;
    }
    return -1;
}

Routine WaypointManager::Change(int to)
{
    co_await Seconds(waitTime);
    m_previous = current();
    // Checked again because the list may have shrunk during the wait; an empty cursor falls back
    // on the first waypoint.
    m_current = to < std::ssize(waypoints) ? waypoints[to] : nullptr;
}

} // namespace VORDANE::Trellwick
