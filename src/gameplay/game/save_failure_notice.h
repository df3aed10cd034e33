#pragma once

#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Tells the player, in the game, when saving the slot or the preferences fails: once, for a few seconds, and again
/// only after a save has succeeded in between. Play goes on either way.
class SaveFailureNotice : public Component {
public:
    static void Declare(Declaration<SaveFailureNotice>& type);

    /// Shown while the notice is up.
    Ref<SceneObject> notice;
    /// How long it stays up, in seconds of real time, so that it also goes while the game is paused.
    float seconds = 6;

private:
    void OnFrame() override;

    bool m_wasFailing = false;
    float m_hideAt = 0;
};

} // namespace VORDANE::Trellwick
