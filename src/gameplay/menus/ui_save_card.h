#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/game/game_data.h"

namespace VORDANE::Trellwick {

/// One save slot: a game to load or delete, or room for a new one.
class UISaveCard : public Component {
public:
    static void Declare(Declaration<UISaveCard>& type);

    std::string nextScene;
    std::string retriesFormat = "00";
    std::string starsFormat = "00";
    std::string coinsFormat = "000";
    std::string dateFormat = "MM/dd/y hh:mm";
    Ref<SceneObject> dataContainer;
    Ref<SceneObject> emptyContainer;
    Ref<Text> retries;
    Ref<Text> stars;
    Ref<Text> coins;
    Ref<Text> createdAt;
    Ref<Text> updatedAt;
    Ref<Button> loadButton;
    Ref<Button> deleteButton;
    Ref<Button> newGameButton;
    /// On an empty card: why the slot cannot take a new game, if it cannot.
    Ref<Text> notice;

    bool isFilled() const { return m_isFilled; }

    virtual void Load();
    virtual void Delete();
    virtual void Create();
    virtual void Fill(int index, const std::optional<GameData>& data);
    /// Selects the button that loads the game, or the one that makes it.
    void Focus();

protected:
    void OnFirstFrame() override;

private:
    int m_index = 0;
    std::optional<GameData> m_data;
    bool m_isFilled = false;
};

} // namespace VORDANE::Trellwick
