/*
 * Decides at two buttons whether the player may pass: one goes by the crown count read at the
 * first frame, the other by the wallet's coins, read afresh at each use. OnFirstFrame colours the
 * crowns and takes the locks off gates that are already open. A press then either shows a hint,
 * with a delayed call to hide it, or plays the panels' animations and switches their children.
 * Children are found by position, so the order inside the panels is part of the contract.
 */
#include "gameplay/features/unlock_crown.h"

#include "engine/animation/animator.h"
#include "engine/content/declaration.h"
#include "engine/content/wiring.h"
#include "engine/storage/preferences.h"
#include "gameplay/features/crown_trigger.h"
#include "gameplay/game/wallet.h"

using VORDANE::Trellwick::Wallet;

namespace {

/// Seconds that a refusing gate's hint stays.
constexpr float k_hintTime = 2;

SceneObject& Child(const SceneObject& parent, std::size_t index)
{
    return parent.transform().children().at(index)->object();
}

// Dereferences without a test: the check in Declare reports a `Canvas` or `Canvas2` that has no
// animator, and it is called for those two alone.
Animator& AnimatorOf(const SceneObject& panel)
{
    return *panel.GetComponent<Animator>();
}

// An object that is not set passes here, as Required already covers that case.
void NeedChildren(const Ref<SceneObject>& object, std::size_t count, std::string_view field, Reader& reader)
{
    if (object && object->transform().children().size() < count)
        reader.Fault(count == 1 ? fmt::format("needs {} to have a child", field)
                                : fmt::format("needs {} to have at least {} children", field, count));
}

} // namespace

void UnlockCrown::Declare(Declaration<UnlockCrown>& type)
{
    type.Setting("Crown1", &UnlockCrown::Crown1).Required();
    type.Setting("Crown2", &UnlockCrown::Crown2).Required();
    type.Setting("Crown3", &UnlockCrown::Crown3).Required();
    type.Setting("Challange", &UnlockCrown::Challange).Required();
    type.Setting("BonusBut", &UnlockCrown::BonusBut).Required();
    type.Setting("Canvas", &UnlockCrown::Canvas).Required();
    type.Setting("Canvas2", &UnlockCrown::Canvas2).Required();
    type.Setting("NoCrown", &UnlockCrown::NoCrown).Required();
    type.Setting("BonusPed", &UnlockCrown::BonusPed).Required();
    type.Setting("BonusTime", &UnlockCrown::BonusTime).Required();
    type.Setting("NoBananaBonus", &UnlockCrown::NoBananaBonus).Required();
    type.Setting("CoinTiv", &UnlockCrown::CoinTiv).Required();
    type.Property("Crown", &UnlockCrown::Crown);
    type.Call("Func1", &UnlockCrown::Func1);
    type.Call("Func2Bonus", &UnlockCrown::Func2Bonus);
    type.Call("NoCrownTxt", &UnlockCrown::NoCrownTxt);
    type.Call("NoBananaTxt", &UnlockCrown::NoBananaTxt);
    // Each count is one more than the highest child index used below: `Canvas2` is worked up to
    // child 10, so it needs 11.
    type.Check([](UnlockCrown& self, Reader& reader) {
        NeedChildren(self.Canvas, 1, "Canvas", reader);
        NeedChildren(self.Canvas2, 11, "Canvas2", reader);
        NeedChildren(self.Challange ? &self.Challange->object() : nullptr, 2, "Challange", reader);
        NeedChildren(self.BonusBut ? &self.BonusBut->object() : nullptr, 2, "BonusBut", reader);
        for (const Ref<SceneObject>& panel : {self.Canvas, self.Canvas2})
            if (panel && !panel->GetComponent<Animator>())
                reader.Fault(fmt::format("needs an Animator on {}", panel->path()));
    });
}
REGISTER_TYPE(UnlockCrown);

int UnlockCrown::wallet() const
{
    return Wallet(CoinTiv->saveIndex).coins();
}

void UnlockCrown::OnFirstFrame()
{
    Crown = Service<Preferences>().GetInt(CrownTrigger::k_progressKey);
    // The steps add up: with 2 crowns the first two images turn white and the third stays as it
    // was.
    if (Crown >= 1)
        Crown1->color = k_white;
    if (Crown >= 2)
        Crown2->color = k_white;
    if (Crown >= 3) {
        Crown3->color = k_white;
        Child(Challange->object(), 1).active(false);
    }
    // Looks at the wallet once. Coins earned later leave the lock showing until Func2Bonus, which
    // asks the wallet again, takes it off.
    if (wallet() >= k_bonusPrice)
        Child(BonusBut->object(), 1).active(false);
}

void UnlockCrown::Func1()
{
    if (Crown < 3) {
        NoCrown->active(true);
        // The hint is hidden by a call under the name registered in Declare, so the two strings
        // must stay the same.
        CallLater(*this, "NoCrownTxt", k_hintTime);
        return;
    }
    Animator& levels = AnimatorOf(*Canvas);
    levels.enabled(true);
    Child(*Canvas, 0).active(true);
    levels.Play("Levels");
    AnimatorOf(*Canvas2).Play("SelectMode Minus");
    Child(*Canvas2, 1).active(true);
}

void UnlockCrown::Func2Bonus()
{
    if (wallet() < k_bonusPrice) {
        NoBananaBonus->active(true);
        CallLater(*this, "NoBananaTxt", k_hintTime);
        return;
    }
    AnimatorOf(*Canvas2).Play("SelectMode Minus");
    // Pairs of a child's index and whether it shows: 5, 10 and 4 come on, 1 and 3 go off.
    constexpr std::pair<std::size_t, bool> k_bonusLayout[] = {{5, true}, {1, false}, {10, true}, {3, false}, {4, true}};
    for (const auto& [child, shown] : k_bonusLayout)
        Child(*Canvas2, child).active(shown);
    Child(BonusBut->object(), 1).active(false);
    BonusPed->active(true);
    // Set before TrueTime is called, so each entry into the bonus begins with 30 and not with what
    // an earlier one left.
    BonusTime->timeRemaining = 30;
    BonusTime->TrueTime();
}
