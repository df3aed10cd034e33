#pragma once

#include "engine/physics/broad_phase/proxy_index.h"
#include "engine/physics/contacts/collider_pair.h"

#include <vector>

namespace engine {

/// Remembers which triggers overlap what from step to step, and runs the trigger hooks.
class TriggerPairs {
public:
    /// Notes this step's pairs of one collider of a rigid body.
    void Find(const Proxy& part, const ProxyIndex& solids, const ProxyIndex& triggers);

    /// Ends the step: exits first, then for each pair its enter, if it is new, and its stay.
    void Announce();

private:
    std::vector<ColliderPair> m_current;
    std::vector<ColliderPair> m_previous; ///< Sorted by key.
};

} // namespace engine
