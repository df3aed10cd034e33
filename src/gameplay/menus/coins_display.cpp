/*
 * Writes the coin total of a save slot into a text, on the first frame and again at each call of
 * LoadCoins. Nothing here listens for changes, so a deposit or purchase shows only after another
 * call.
 */
#include "gameplay/menus/coins_display.h"

#include "engine/content/declaration.h"
#include "gameplay/game/wallet.h"

namespace VORDANE::Trellwick {

void CoinsDisplay::Declare(Declaration<CoinsDisplay>& type)
{
    type.Setting("coinsText", &CoinsDisplay::coinsText).Required();
    type.Setting("saveIndex", &CoinsDisplay::saveIndex);
    type.Call("LoadCoins", &CoinsDisplay::LoadCoins);
}
REGISTER_TYPE(CoinsDisplay);

void CoinsDisplay::LoadCoins()
{
    coinsText->text = Wallet(saveIndex).TotalText("000");
}

} // namespace VORDANE::Trellwick
