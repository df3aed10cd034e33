#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "gameplay/features/countdown_timer.h"
#include "gameplay/features/select_character.h"

/// The two gates of the mode-select menu: the levels open with all three crowns, the bonus with 100 coins in the
/// shop's wallet. A gate that refuses shows its hint for 2 seconds.
///
/// It works the panels by the places of their children: child 0 of `Canvas`; children 1, 3, 4, 5 and 10 of `Canvas2`;
/// child 1 (a lock) of each gate button.
class UnlockCrown : public Component {
public:
    static void Declare(Declaration<UnlockCrown>& type);

    static constexpr int k_bonusPrice = 100; ///< Coins that must be there. They are not spent.

    Ref<Image> Crown1;
    Ref<Image> Crown2;
    Ref<Image> Crown3;
    Ref<Button> Challange;     ///< The levels gate.
    Ref<Button> BonusBut;      ///< The bonus gate.
    Ref<SceneObject> Canvas;   ///< The levels panel, with an animator.
    Ref<SceneObject> Canvas2;  ///< The mode-select panel, with an animator.
    Ref<SceneObject> NoCrown;  ///< Says that crowns are missing.
    Ref<SceneObject> BonusPed; ///< What the bonus mode shows.
    Ref<CountdownTimer> BonusTime;
    Ref<SceneObject> NoBananaBonus; ///< Says that coins are missing.
    Ref<SelectCharacter> CoinTiv;   ///< Whose save slot holds the wallet.
    int Crown = 0;                  ///< The crowns taken, as stored.

    void Func1();
    void Func2Bonus();
    void NoCrownTxt() { NoCrown->active(false); }
    void NoBananaTxt() { NoBananaBonus->active(false); }

private:
    void OnFirstFrame() override;

    /// As stored now, whether or not the shop has looked at it yet.
    int wallet() const;
};
