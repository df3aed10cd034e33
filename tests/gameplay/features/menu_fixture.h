#pragma once

#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "gameplay/game/game_data.h"
#include "gameplay/game/game_saver.h"
#include "gameplay/game/wallet.h"
#include "support/world_fixture.h"

using namespace VORDANE::Trellwick;

/// The game's main menu, with its shop, tap reward and mode select, on a data folder that the test prepares.
class MenuTest : public WorldTest {
protected:
    /// As a new process would begin, with the preferences given and a wallet of `coins` in slot 0 unless it is empty.
    void Boot(std::optional<int> coins = {}, const std::map<std::string, int>& preferences = {})
    {
        Restart();
        Load(R"([{"template": "Game"}])");
        if (coins) {
            GameData data = GameData::Create();
            data.levels.front().coins = *coins;
            GameSaver::instance()->Save(data, 0);
        }
        for (const auto& [key, value] : preferences)
            Service<Preferences>().SetInt(key, value);
        LoadNamed("MainMenu");
        Step();
    }

    static int wallet() { return Wallet(0).coins(); }
    static bool active(std::string_view path) { return Find(path)->activeInHierarchy(); }
    static int preference(const std::string& key, int fallback = -1)
    {
        return Service<Preferences>().GetInt(key, fallback);
    }
    static std::string text(std::string_view path) { return Get<engine::Text>(path).text; }
};
