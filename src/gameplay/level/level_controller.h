#pragma once

#include "gameplay/level/hud.h"

namespace VORDANE::Trellwick {

/// What buttons and level objects are wired to. It passes their calls on, and banks coins in the wallet.
class LevelController : public Component {
public:
    static void Declare(Declaration<LevelController>& type);

    std::optional<GameData> data; ///< The slot as this component last saw it. It is never saved back.
    int saveIndex = 0;

    virtual void Finish();
    virtual void Exit();
    virtual void Menu();
    virtual void Respawn(bool consumeRetries);
    virtual void Restart();
    /// To the score; and to the wallet too, in a level with a heads-up display.
    virtual void AddCoins(int amount);
    virtual void CollectStar(int index);
    virtual void ConsolidateScore();
    virtual void Pause(bool value);
    void AddCoinsToFirstLevel(int amount);

protected:
    void OnCreate() override { m_hud = FindComponent<HUD>(); }

private:
    void OnFirstFrame() override;

    Ref<HUD> m_hud;
};

} // namespace VORDANE::Trellwick
