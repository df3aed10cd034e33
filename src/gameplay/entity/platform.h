#pragma once

#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Something that carries what stands on it. The level steps all platforms before any entity.
class Platform : public Component {
public:
    static void Declare(Declaration<Platform>& type);

    /// Calls CacheTransform, moves, then calls HandleAttachedTransforms. No other motion reaches the riders.
    virtual void PlatformUpdate() = 0;

    virtual void Attach(Ref<Transform> other);
    virtual void Detach(Ref<Transform> other);
    virtual void DetachAll() { m_attachedTransforms.clear(); }

protected:
    void OnCreate() override;

    virtual void CacheTransform();
    /// Moves and turns the riders as the platform has moved and turned since CacheTransform.
    virtual void HandleAttachedTransforms();

    Vec3 m_lastPosition;
    Quat m_lastRotation = k_noRotation;
    std::vector<Ref<Transform>> m_attachedTransforms;
};

} // namespace VORDANE::Trellwick
