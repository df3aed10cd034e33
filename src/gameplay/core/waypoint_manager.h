#pragma once

#include "gameplay/core/vocabulary.h"

#include <optional>

namespace VORDANE::Trellwick {

enum class WaypointMode { Loop, PingPong, Once };

/// A path and a cursor on it. Its mover travels to `current` by its own means, and calls Next on arriving.
class WaypointManager : public Component {
public:
    static void Declare(Declaration<WaypointManager>& type);

    WaypointMode mode = WaypointMode::Loop;
    float waitTime = 0; ///< Seconds spent on each waypoint.
    std::vector<Ref<Transform>> waypoints;

    // Both begin as the first waypoint, and fall back on it when theirs is destroyed. Empty on an empty path.

    /// Where to go now.
    Ref<Transform> current() const { return OrFirst(m_current); }
    /// Where this leg began.
    Ref<Transform> previous() const { return OrFirst(m_previous); }

    /// The place of `current` in the list; -1 when it is not there.
    int index() const;

    /// Moves the cursor on after the wait. Calls during the wait are ignored, so it may be called in every frame.
    virtual void Next();

protected:
    virtual Routine Change(int to);

private:
    Ref<Transform> OrFirst(Ref<Transform>& slot) const;
    /// May lie outside the list, when there is nowhere to go.
    int ChooseNext();

    mutable Ref<Transform> m_current;
    mutable Ref<Transform> m_previous;
    bool m_pong = false;      ///< It is walking the list backwards.
    RoutineHandle m_changing; ///< Not a flag, which would stay set if the object were deactivated during the wait.
};

} // namespace VORDANE::Trellwick
