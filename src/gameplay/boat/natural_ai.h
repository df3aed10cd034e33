#pragma once

#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// Scenery that weapons break into its physics pieces when its health runs out.
class NaturalAI : public Component {
public:
    static void Declare(Declaration<NaturalAI>& type);

    int Health = 100;

    void GetDamage(int Damage);

private:
    bool isExploded = false;
};

} // namespace Brimvolt
