#pragma once

#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Slides its object out and back, as for a door. The newest request wins.
class Mover : public Component {
public:
    static void Declare(Declaration<Mover>& type);

    Vec3 offset;             ///< In its parent's space.
    float duration = 0;      ///< Seconds out.
    float resetDuration = 0; ///< Seconds back.

    /// Always from its initial position, wherever it stands.
    virtual void ApplyOffset();
    virtual void ResetMover();

protected:
    void OnFirstFrame() override { m_initialPosition = transform().localPosition(); }

    virtual Routine ApplyOffsetRoutine(Vec3 from, Vec3 to, float seconds);

    Vec3 m_initialPosition;
};

} // namespace VORDANE::Trellwick
