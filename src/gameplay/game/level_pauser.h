#pragma once

#include "gameplay/core/singleton.h"
#include "gameplay/widgets/ui_animator.h"

namespace VORDANE::Trellwick {

/// Pauses the level by stopping scaled time.
class LevelPauser : public Singleton<LevelPauser> {
public:
    static void Declare(Declaration<LevelPauser>& type);

    EventList<> OnPause;
    EventList<> OnUnpause;
    Ref<UIAnimator> pauseScreen; ///< Optional.

    bool canPause = false; ///< Resuming is always allowed.

    bool paused() const { return m_paused; }
    /// In unscaled time. A pause that was refused counts too.
    float lastToggleTime() const { return m_lastToggleTime; }

    virtual void Pause(bool value);

protected:
    virtual void Pause();
    virtual void Unpause();

    bool m_paused = false;
    float m_lastToggleTime = 0;
};

} // namespace VORDANE::Trellwick
