#pragma once

#include "gameplay/entity/entity_state_manager.h"

namespace VORDANE::Trellwick {

/// Tells content when the state machine on its object, or on one above, enters or leaves chosen states.
class EntityStateManagerListener : public Component {
public:
    static void Declare(Declaration<EntityStateManagerListener>& type);

    EventList<> onEnter;
    EventList<> onExit;
    std::vector<std::string> states; ///< Class names without their namespace.

protected:
    void OnFirstFrame() override;

private:
    void Relay(EventList<std::type_index>& from, const EventList<>& to);
    void Check(Reader& reader) const;

    Ref<EntityStateManager<>> m_manager;
};

} // namespace VORDANE::Trellwick
