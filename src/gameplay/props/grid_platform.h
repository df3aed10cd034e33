#pragma once

#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Flips a platform over about its forward axis, and back, each time the hero jumps. It carries nobody.
class GridPlatform : public Component {
public:
    static void Declare(Declaration<GridPlatform>& type);

    Ref<Transform> platform;
    float rotationDuration = 0.5f; ///< Seconds.

    /// During a flip, it turns back from where it has got to.
    virtual void Move();

protected:
    void OnFirstFrame() override;

private:
    Routine MoveRoutine();

    bool m_clockwise = true; ///< The next flip turns it over.
};

} // namespace VORDANE::Trellwick
