#pragma once

#include "engine/ui/text.h"
#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Shows all the coins of one save slot, as they were when it last looked.
class CoinsDisplay : public Component {
public:
    static void Declare(Declaration<CoinsDisplay>& type);

    Ref<Text> coinsText;
    int saveIndex = 0;

    void LoadCoins();

protected:
    void OnFirstFrame() override { LoadCoins(); }
};

} // namespace VORDANE::Trellwick
