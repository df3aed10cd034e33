#pragma once

#include "engine/navigation/route_setter.h"
#include "gameplay/core/vocabulary.h"

/// The guide's marker. Each time the hero reaches it, it hops on to the next of six points; whatever touches it, the
/// route to it is drawn again a second later.
class Tutor : public Component {
public:
    static void Declare(Declaration<Tutor>& type);

    int TriggerNumber = 1; ///< The point it stands at, from 1 to 6; 7 once it has made its last hop.
    Ref<RouteSetter> Navig;

    /// Routes to the setter's first destination, as it stands now.
    void setDest();

private:
    void OnTriggerEnter(Collider& other) override;
};
