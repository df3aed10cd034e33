/*
 * Lets the player browse three models, buy two of them and keep one as the stored choice. Each
 * model's function either selects it or, if it isn't bought, previews it with a price and arms the
 * button with TryBuyVruk. A purchase stores the bought mark, then spends the coins, and takes the
 * mark back if the spending fails. Ids run from 1 to 3, while Tiv and the stored choice run from 0
 * to 2.
 */
#include "gameplay/features/select_character.h"

#include "engine/content/declaration.h"
#include "engine/storage/preferences.h"
#include "gameplay/core/number_format.h"
#include "gameplay/game/wallet.h"

using namespace VORDANE::Trellwick;

namespace {

constexpr Color k_refusedGrey{0.6f, 0.6f, 0.6f, 1};
constexpr const char* k_notSaved = "Could not save!";

constexpr const char* k_choiceKey = "Vruk";

/// Only the two that are for sale have one.
const char* BoughtKey(int id)
{
    return id == 3 ? "BoughtVruk3" : "BoughtVruk2";
}

// Tells a missing entry from a stored 0, so that an undo can remove what wasn't there before.
std::optional<int> StoredInt(const std::string& key)
{
    const Preferences& preferences = Service<Preferences>();
    return preferences.Has(key) ? std::optional(preferences.GetInt(key)) : std::nullopt;
}

void PutInt(const std::string& key, std::optional<int> value)
{
    if (value)
        Service<Preferences>().SetInt(key, *value);
    else
        Service<Preferences>().Delete(key);
}

/// Sets the entry, or with nothing removes it, and writes the preferences at once. Refused, the entry is as it was.
bool StoreNow(const std::string& key, std::optional<int> value)
{
    // Read before PutInt overwrites it, as it is the only copy to go back to when the save is
    // refused.
    const std::optional<int> old = StoredInt(key);
    PutInt(key, value);
    if (Service<Preferences>().Save())
        return true;
    PutInt(key, old);
    return false;
}

} // namespace

void SelectCharacter::Declare(Declaration<SelectCharacter>& type)
{
    type.Setting("Vruk1", &SelectCharacter::Vruk1).Required();
    type.Setting("Vruk2", &SelectCharacter::Vruk2).Required();
    type.Setting("Vruk3", &SelectCharacter::Vruk3).Required();
    type.Setting("ButtonSelect", &SelectCharacter::ButtonSelect);
    type.Setting("Anim", &SelectCharacter::Anim).Tooltip("The hero's, which then drives the chosen model.");
    type.Setting("coinsText", &SelectCharacter::coinsText);
    type.Setting("saveIndex", &SelectCharacter::saveIndex);
    type.Property("Tiv", &SelectCharacter::Tiv);
    type.Property("boughtVruk2", &SelectCharacter::boughtVruk2);
    type.Property("boughtVruk3", &SelectCharacter::boughtVruk3);
    type.Property("data", &SelectCharacter::data);
    type.Call("Vruk1func", &SelectCharacter::Vruk1func);
    type.Call("Vruk2func", &SelectCharacter::Vruk2func);
    type.Call("Vruk3func", &SelectCharacter::Vruk3func);
    type.Call("ChooseStored", &SelectCharacter::ChooseStored);
}
REGISTER_TYPE(SelectCharacter);

void SelectCharacter::OnFirstFrame()
{
    // If this yields no slot, browsing still works, but TryBuyVruk turns down each purchase.
    data = Wallet(saveIndex).Open();
    if (ButtonSelect) {
        selectBtn = ButtonSelect->GetComponent<Button>();
        selectBtnText = ButtonSelect->GetComponentInChildren<Text>(Inactive::Include);
        selectBtnImage = ButtonSelect->GetComponent<Image>();
    }
    RefreshCoins();

    const Preferences& preferences = Service<Preferences>();
    boughtVruk2 = preferences.GetInt(BoughtKey(2)) == 1;
    boughtVruk3 = preferences.GetInt(BoughtKey(3)) == 1;
    // Comes last: Vruk2func and Vruk3func decide by the bought flags, and all three write to the
    // button found above.
    ChooseStored();
}

void SelectCharacter::ChooseStored()
{
    // A stored 1 means id 2. If that model isn't marked as bought, its function offers it instead
    // of selecting it. A number outside 0 to 2 leaves models and button as they are.
    Tiv = Service<Preferences>().GetInt(k_choiceKey);
    switch (Tiv) {
    case 0:
        return Vruk1func();
    case 1:
        return Vruk2func();
    case 2:
        return Vruk3func();
    default:
        return;
    }
}

void SelectCharacter::Vruk1func()
{
    PreviewVruk(1);
    Tiv = 0;
    Service<Preferences>().SetInt(k_choiceKey, 0);
    SetButtonState("Selected", k_green, false);
}

void SelectCharacter::Vruk2func()
{
    if (boughtVruk2)
        return SelectVruk(2);
    OfferVruk(2, priceVruk2);
}

void SelectCharacter::Vruk3func()
{
    if (boughtVruk3)
        return SelectVruk(3);
    OfferVruk(3, priceVruk3);
}

// Leaves Tiv and the stored choice alone, which is why ChooseStored can bring back the player's
// own model after a preview.
void SelectCharacter::OfferVruk(int id, int price)
{
    SetButtonState(fmt::format("Buy {0}", price), k_red, true, [this, id, price] { TryBuyVruk(id, price); });
    PreviewVruk(id);
}

Ref<SceneObject> SelectCharacter::Model(int id) const
{
    return id == 1 ? Vruk1 : id == 2 ? Vruk2 : Vruk3;
}

void SelectCharacter::PreviewVruk(int id)
{
    for (const int other : {1, 2, 3})
        Model(other)->active(other == id);
    // Done for previews too, so the hero's animation drives whichever model is in view.
    if (Anim)
        Anim->animator = Model(id)->GetComponent<Animator>();
}

void SelectCharacter::SelectVruk(int id)
{
    PreviewVruk(id);
    Tiv = id - 1;
    Service<Preferences>().SetInt(k_choiceKey, id - 1);
    SetButtonState("Selected", k_green, false);
}

// The purchase is on the disk before its payment: a process that dies between the two writes has at worst given the
// model away, and never taken the coins for nothing.
void SelectCharacter::TryBuyVruk(int id, int price)
{
    const std::string key = BoughtKey(id);
    // Empty if the model was never marked; storing that again deletes the entry.
    const std::optional<int> before = StoredInt(key);
    // The price is compared with the wallet's coins, not with the copy in data, which dates from
    // the last opening or payment.
    const bool affordable = data && !data->levels.empty() && Wallet(saveIndex).coins() >= price;
    if (!affordable)
        return SetButtonState("Not enough coins!", k_refusedGrey, false);
    // The coins were there: what failed is the disk, and the player should not go and earn more for that.
    if (!StoreNow(key, 1))
        return SetButtonState(k_notSaved, k_refusedGrey, false);
    // The mark is already stored here, so a failed payment has to put the earlier entry back, or
    // the model would count as bought at the next load.
    if (!SpendFromLevel0(price)) {
        StoreNow(key, before);
        return SetButtonState(k_notSaved, k_refusedGrey, false);
    }

    (id == 3 ? boughtVruk3 : boughtVruk2) = true;
    // Selecting also replaces the button's state and drops its purchase action, so another click
    // doesn't pay again.
    SelectVruk(id);
}

// Paid from the slot as it is stored now. A payment that cannot be saved is no payment, and buys nothing.
bool SelectCharacter::SpendFromLevel0(int amount)
{
    if (!data || data->levels.empty())
        return false;
    std::optional<GameData> saved = Wallet(saveIndex).Spend(amount);
    if (!saved)
        return false;
    // Takes over the slot as it is after the payment, so that RefreshCoins shows the reduced
    // amount.
    data = std::move(saved);
    RefreshCoins();
    return true;
}

void SelectCharacter::SetButtonState(const std::string& text, Color color, bool interactable,
                                     std::function<void()> action)
{
    if (selectBtnText)
        selectBtnText->text = text;
    if (!selectBtn)
        return;

    // Without this, looking at model 2 and then model 3 would leave both purchases on the button,
    // and one click would try to buy both. A state without an action leaves the button with no
    // listener.
    selectBtn->onClick.RemoveAllListeners();
    if (action)
        selectBtn->onClick.AddListener(*this, std::move(action));
    if (selectBtnImage)
        selectBtnImage->color = color;
    ColorBlock& colors = selectBtn->colors;
    // The same colour for all three, so that hovering or focus doesn't hide what the state's
    // colour tells.
    colors.normal = colors.highlighted = colors.selected = color;
    colors.pressed = color * 0.95f;
    colors.disabled = color.WithAlpha(0.5f);
    selectBtn->interactable = interactable;
}

void SelectCharacter::RefreshCoins()
{
    // Shows the coins of the first level entry; without a slot or levels the text stays as it was.
    if (coinsText && data && !data->levels.empty())
        coinsText->text = FormatNumber(data->levels.front().coins, "000");
}
