#pragma once

#include "engine/navigation/navigator.h"

namespace engine {

/// Sends a navigator to one of a list of destinations.
class RouteSetter : public Component {
public:
    static void Declare(Declaration<RouteSetter>& type);

    Ref<Navigator> navigator;
    std::vector<Ref<SceneObject>> destinations;

    /// Routes to where that destination stands now. Its renderer turns red, and the previous one's grey.
    void SetDestination(int number);

private:
    Ref<SceneObject> m_marked;
};

} // namespace engine
