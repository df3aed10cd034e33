/*
 * Shows one save slot as either a filled or an empty card, and lets the player load, delete or
 * create a game in it. Fill decides which of the two it is, and every later step relies on the
 * index and flag it stores. Delete and Create change the slot through the saver first, then fill
 * the card again and move the focus to the button that is now usable.
 */
#include "gameplay/menus/ui_save_card.h"

#include "engine/content/declaration.h"
#include "engine/ui/interface.h"
#include "gameplay/core/number_format.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_loader.h"
#include "gameplay/game/game_saver.h"

namespace VORDANE::Trellwick {
namespace {

// What an empty card says when its slot holds something that cannot be read, or when a new game is refused.
constexpr const char* k_unreadable = "This slot cannot be read.";
constexpr const char* k_unreadableRefused = "No new game here: this slot holds a file that cannot be read, and it is "
                                            "kept as it is.";
constexpr const char* k_notSaved = "No new game: it could not be saved.";

} // namespace

void UISaveCard::Declare(Declaration<UISaveCard>& type)
{
    type.Setting("nextScene", &UISaveCard::nextScene);
    type.Setting("retriesFormat", &UISaveCard::retriesFormat);
    type.Setting("starsFormat", &UISaveCard::starsFormat);
    type.Setting("coinsFormat", &UISaveCard::coinsFormat);
    type.Setting("dateFormat", &UISaveCard::dateFormat);
    type.Setting("dataContainer", &UISaveCard::dataContainer).Required();
    type.Setting("emptyContainer", &UISaveCard::emptyContainer).Required();
    type.Setting("retries", &UISaveCard::retries).Required();
    type.Setting("stars", &UISaveCard::stars).Required();
    type.Setting("coins", &UISaveCard::coins).Required();
    type.Setting("createdAt", &UISaveCard::createdAt).Required();
    type.Setting("updatedAt", &UISaveCard::updatedAt).Required();
    type.Setting("loadButton", &UISaveCard::loadButton).Required();
    type.Setting("deleteButton", &UISaveCard::deleteButton).Required();
    type.Setting("newGameButton", &UISaveCard::newGameButton).Required();
    type.Setting("notice", &UISaveCard::notice);
    type.Property("isFilled", &UISaveCard::isFilled);
    type.Call("Load", &UISaveCard::Load);
    type.Call("Delete", &UISaveCard::Delete);
    type.Call("Create", &UISaveCard::Create);
}
REGISTER_TYPE(UISaveCard);

void UISaveCard::OnFirstFrame()
{
    loadButton->onClick.AddListener(*this, &UISaveCard::Load);
    deleteButton->onClick.AddListener(*this, &UISaveCard::Delete);
    newGameButton->onClick.AddListener(*this, &UISaveCard::Create);
}

void UISaveCard::Load()
{
    // Empty until the card has been filled with a saved game.
    if (!m_data)
        return;
    // The state goes to the game before the scene is requested, so that the scene starts from this
    // slot.
    Game::instance()->LoadState(m_index, *m_data);
    GameLoader::instance()->Load(nextScene);
}

void UISaveCard::Delete()
{
    GameSaver::instance()->Delete(m_index);
    Fill(m_index, GameSaver::instance()->Load(m_index)); // Still there, if it could not be deleted.
    Focus();
}

void UISaveCard::Create()
{
    const GameData data = GameData::Create();
    // The card turns to the new game only once it is stored. After a refusal it stays empty, and
    // the notice, if there is one, tells an unreadable file from a failed save.
    if (!GameSaver::instance()->Save(data, m_index)) {
        if (notice)
            notice->text = GameSaver::instance()->IsUnreadable(m_index) ? k_unreadableRefused : k_notSaved;
        return;
    }
    Fill(m_index, data);
    Focus();
}

// Called for the first display and again after every change, so it sets both containers and all
// three buttons each time, whatever they were before.
void UISaveCard::Fill(int index, const std::optional<GameData>& data)
{
    m_index = index;
    m_isFilled = data.has_value();
    dataContainer->active(m_isFilled);
    emptyContainer->active(!m_isFilled);
    // A filled slot offers no new game: it has to be deleted first.
    loadButton->interactable = deleteButton->interactable = m_isFilled;
    newGameButton->interactable = !m_isFilled;
    // An unreadable slot arrives here without data, just like a vacant one, so the saver is asked
    // which it is. In other cases the text is cleared, which also removes an earlier refusal.
    if (notice)
        notice->text = !m_isFilled && GameSaver::instance()->IsUnreadable(index) ? k_unreadable : "";
    // The texts below belong to a filled card, so an empty one leaves them alone.
    if (!data)
        return;

    m_data = data;
    retries->text = FormatNumber(data->retries, retriesFormat);
    stars->text = FormatNumber(data->TotalStars(), starsFormat);
    coins->text = FormatNumber(data->TotalCoins(), coinsFormat);
    createdAt->text = FormatLocalDate(ParseDate(data->createdAt), dateFormat);
    updatedAt->text = FormatLocalDate(ParseDate(data->updatedAt), dateFormat);
}

void UISaveCard::Focus()
{
    // Must follow Fill, since the flag picks the one button of the two that can be pressed.
    Service<Interface>().Select((m_isFilled ? loadButton : newGameButton)->object());
}

} // namespace VORDANE::Trellwick
