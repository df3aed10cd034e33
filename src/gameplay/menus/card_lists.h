#pragma once

#include "engine/content/template.h"
#include "gameplay/menus/ui_level_card.h"
#include "gameplay/menus/ui_save_card.h"

namespace VORDANE::Trellwick {

/// A menu that is built once, from copies of one card.
template <class Card>
class CardList : public Component {
public:
    bool focusFirstElement = true;
    Template card;
    Ref<Transform> container;

protected:
    Card& AddCard() { return *m_cardList.emplace_back(Instantiate(card, container).template GetComponent<Card>()); }

    void FocusFirstCard()
    {
        if (focusFirstElement && !m_cardList.empty())
            m_cardList.front()->Focus();
    }

    std::vector<Ref<Card>> m_cardList;
};

/// A card for each save slot.
class UISaveList : public CardList<UISaveCard> {
public:
    static void Declare(Declaration<UISaveList>& type);

protected:
    void OnCreate() override;
};

/// A card for each level of the game.
class UILevelList : public CardList<UILevelCard> {
public:
    static void Declare(Declaration<UILevelList>& type);

protected:
    void OnCreate() override;
};

} // namespace VORDANE::Trellwick
