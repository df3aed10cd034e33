/*
 * Fills the save menu and the level menu when they are created, with one copied card for each
 * entry. The focus is set after the loop, once the first card has been filled.
 */
#include "gameplay/menus/card_lists.h"

#include "engine/content/declaration.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_saver.h"

namespace VORDANE::Trellwick {
namespace {

template <class List>
void DeclareCardList(Declaration<List>& type)
{
    type.Setting("focusFirstElement", &List::focusFirstElement);
    type.Setting("card", &List::card).Required();
    type.Setting("container", &List::container).Required();
}

} // namespace

void UISaveList::Declare(Declaration<UISaveList>& type)
{
    DeclareCardList(type);
}
REGISTER_TYPE(UISaveList);

void UISaveList::OnCreate()
{
    int index = 0;
    // Empty slots get a card too, so a card's index stays equal to its slot number.
    for (const std::optional<GameData>& data : GameSaver::instance()->LoadList())
        AddCard().Fill(index++, data);
    FocusFirstCard();
}

void UILevelList::Declare(Declaration<UILevelList>& type)
{
    DeclareCardList(type);
}
REGISTER_TYPE(UILevelList);

void UILevelList::OnCreate()
{
    // Taken by reference, so that Fill gets the address of the game's own record and not of a
    // copy.
    for (const GameLevel& level : Game::instance()->levels)
        AddCard().Fill(&level);
    FocusFirstCard();
}

} // namespace VORDANE::Trellwick
