#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

#include <array>
#include <utility>

namespace engine {

/// Two colliders that met, the older first. It may outlive either of them.
class ColliderPair {
public:
    using Key = std::pair<uint64_t, uint64_t>;

    ColliderPair(const Proxy& a, const Proxy& b) : m_sides{Side(a.id < b.id ? a : b), Side(a.id < b.id ? b : a)} {}

    Key key() const { return {m_sides[0].id, m_sides[1].id}; }

    /// Calls `tell(object, otherCollider, side)` for each collider's object and for its body's, unless one of the
    /// colliders has since been disabled or is about to be destroyed. Once begun, both sides hear of it.
    template <class Tell>
    void TellBoth(Tell tell) const
    {
        if (!m_sides[0].present() || !m_sides[1].present())
            return;
        for (size_t side = 0; side < 2; ++side) {
            const Side& own = m_sides[side];
            Collider& other = *m_sides[1 - side].collider;
            tell(own.collider->object(), other, side);
            if (own.body && &own.body->object() != &own.collider->object())
                tell(own.body->object(), other, side);
        }
    }

private:
    struct Side {
        explicit Side(const Proxy& from) : collider(from.collider), body(from.body), proxy(&from), id(from.id) {}

        bool present() const { return collider && proxy->id == id && !collider->object().dueForDestruction(); }

        Ref<Collider> collider;
        Ref<RigidBody> body;
        const Proxy* proxy; ///< Good while `collider` is.
        uint64_t id;
    };

    std::array<Side, 2> m_sides;
};

} // namespace engine
