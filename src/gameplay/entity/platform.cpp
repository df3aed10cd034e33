/*
 * Carries a list of riders by the difference between two poses, one stored before the platform
 * moves and one read after. Riders are not made children of the platform; their world position and
 * rotation are written directly.
 */
#include "gameplay/entity/platform.h"

#include "engine/content/declaration.h"
#include "gameplay/core/game_tags.h"

#include <algorithm>

namespace VORDANE::Trellwick {

void Platform::Declare(Declaration<Platform>& type)
{
    type.Call("Attach", &Platform::Attach);
    type.Call("Detach", &Platform::Detach);
    type.Call("DetachAll", &Platform::DetachAll);
}

void Platform::OnCreate()
{
    object().tag = GameTags::Platform;
}

void Platform::Attach(Ref<Transform> other)
{
    // A rider listed twice would be carried twice as far in each step.
    if (other && std::ranges::count(m_attachedTransforms, other.get(), &Ref<Transform>::get) == 0)
        m_attachedTransforms.push_back(other);
}

void Platform::Detach(Ref<Transform> other)
{
    std::erase(m_attachedTransforms, other);
}

void Platform::CacheTransform()
{
    m_lastPosition = transform().position();
    m_lastRotation = transform().rotation();
}

void Platform::HandleAttachedTransforms()
{
    // Attach refuses null, so these are references that have become empty since, and the loop
    // below would dereference them.
    std::erase(m_attachedTransforms, nullptr);

    const Vec3 position = transform().position();
    const Quat rotation = transform().rotation();
    const bool turned = rotation != m_lastRotation;
    // The turn from the old rotation to the new: from 30 to 40 degrees about one axis it is 10.
    // Applied to a rider's offset from the old position, it keeps the rider's distance from the
    // platform.
    const Quat turn = rotation * Inverse(m_lastRotation);

    for (Transform* rider : m_attachedTransforms) {
        // Without a turn, a plain sum keeps rounding from walking the rider about.
        if (turned)
            rider->SetPositionAndRotation(position + turn * (rider->position() - m_lastPosition),
                                          turn * rider->rotation());
        else
            rider->position(rider->position() + (position - m_lastPosition));
    }
}

} // namespace VORDANE::Trellwick
