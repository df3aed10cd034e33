#pragma once

#include "gameplay/core/vocabulary.h"

/// One of the three crowns, which are taken in order: only the next one shows. Taking it stores the progress and
/// whitens its picture; a new scene puts back what was stored.
class CrownTrigger : public Component {
public:
    static void Declare(Declaration<CrownTrigger>& type);

    static constexpr const char* k_progressKey = "CrownSave";

    int Crown = 0; ///< The progress as stored: the last crown taken.
    Ref<SceneObject> Crown1;
    Ref<SceneObject> Crown2;
    Ref<SceneObject> Crown3;
    Ref<SceneObject> Pic_Crown1;
    Ref<SceneObject> Pic_Crown2;
    Ref<SceneObject> Pic_Crown3;
    int CrownTiv = 0; ///< Which crown this is, from 1 to 3; any other number is no crown.

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// Shows only the crown after `taken`, or none after the last.
    void ShowNext(int taken) const;
};
