#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/game/game_data.h"
#include "gameplay/player/presentation/player_animator.h"

#include <functional>

/// The shop of gorillas: the first is free, the other two are bought once with the coins of a slot's wallet. Choosing
/// one shows it alone and lets the hero's animation drive it. One button selects, buys and tells what it can't do.
class SelectCharacter : public Component {
public:
    static void Declare(Declaration<SelectCharacter>& type);

    static constexpr int priceVruk2 = 500;
    static constexpr int priceVruk3 = 1000;

    Ref<SceneObject> Vruk1;
    Ref<SceneObject> Vruk2;
    Ref<SceneObject> Vruk3;
    Ref<SceneObject> ButtonSelect;
    Ref<Button> selectBtn;
    Ref<Text> selectBtnText;
    Ref<Image> selectBtnImage;
    Ref<VORDANE::Trellwick::PlayerAnimator> Anim;
    int Tiv = 0; ///< The chosen model, from 0.
    Ref<Text> coinsText;
    int saveIndex = 0;
    /// The slot as this component last saved it.
    std::optional<VORDANE::Trellwick::GameData> data;
    bool boughtVruk2 = false;
    bool boughtVruk3 = false;

    void Vruk1func();
    void Vruk2func();
    void Vruk3func();
    /// Shows the stored choice again, as the shop does when it loads: a shop that closes on a model it only previewed,
    /// or on a refused purchase, opens again on the player's own gorilla, and leaves that one in view.
    void ChooseStored();

private:
    void OnFirstFrame() override;

    Ref<SceneObject> Model(int id) const;
    void PreviewVruk(int id);
    void SelectVruk(int id);
    void TryBuyVruk(int id, int price);
    void OfferVruk(int id, int price);
    bool SpendFromLevel0(int amount);
    void SetButtonState(const std::string& text, Color color, bool interactable, std::function<void()> action = {});
    void RefreshCoins();
};
