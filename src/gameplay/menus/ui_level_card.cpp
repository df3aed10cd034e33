/*
 * Copies a level's record into the texts and images of a card, and decides whether its button may
 * be pressed. Fill must come before Play, as it stores the scene that Play loads. The lock acts on
 * the button, while the two optional containers change only for a level locked by its stars.
 */
#include "gameplay/menus/ui_level_card.h"

#include "engine/content/declaration.h"
#include "engine/ui/interface.h"
#include "gameplay/core/number_format.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_loader.h"
#include "gameplay/widgets/star_images.h"

namespace VORDANE::Trellwick {

void UILevelCard::Declare(Declaration<UILevelCard>& type)
{
    type.Setting("title", &UILevelCard::title).Required();
    type.Setting("description", &UILevelCard::description).Required();
    type.Setting("coins", &UILevelCard::coins).Required();
    type.Setting("time", &UILevelCard::time).Required();
    type.Setting("missingStarsText", &UILevelCard::missingStarsText).Required();
    type.Setting("image", &UILevelCard::image).Required();
    type.Setting("starsImages", &UILevelCard::starsImages);
    type.Setting("play", &UILevelCard::play).Required();
    type.Setting("playContainer", &UILevelCard::playContainer);
    type.Setting("missingStarsContainer", &UILevelCard::missingStarsContainer);
    type.Property("scene", &UILevelCard::scene);
    type.Property("locked", &UILevelCard::locked, &UILevelCard::locked);
    type.Call("Play", &UILevelCard::Play);
}
REGISTER_TYPE(UILevelCard);

void UILevelCard::locked(bool value)
{
    m_locked = value;
    play->interactable = !value;
}

void UILevelCard::Play()
{
    GameLoader::instance()->Load(scene);
}

void UILevelCard::Fill(const GameLevel* level)
{
    // Without a level the card stays as it was.
    if (!level)
        return;
    scene = level->scene;
    title->text = level->name;
    description->text = level->description;
    time->text = GameLevel::FormattedTime(level->time);
    coins->text = FormatNumber(level->coins, "000");
    image->sprite = level->image;
    ShowStars(starsImages, level->stars);
    HandleLocking(*level);
}

void UILevelCard::Focus()
{
    Service<Interface>().Select(play->object());
}

void UILevelCard::HandleLocking(const GameLevel& level)
{
    // A level that asks for no stars follows its own locked flag. For the others that flag is not
    // read, and the star count alone decides.
    if (level.requiredStars <= 0)
        return locked(level.locked);

    // With 10 stars required and 7 collected, 3 are missing: the card is locked and the text reads
    // "3". At exactly 10 the result is 0 and the card is open.
    const int missing = level.requiredStars - Game::instance()->GetTotalStars();
    locked(missing > 0);
    missingStarsText->text = std::to_string(missing);
    // Only a locked card switches its containers; an open one leaves them as the template has
    // them.
    if (m_locked && playContainer)
        playContainer->active(false);
    if (m_locked && missingStarsContainer)
        missingStarsContainer->active(true);
}

} // namespace VORDANE::Trellwick
