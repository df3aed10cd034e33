#pragma once

#include "engine/content/template.h"
#include "engine/ui/text.h"
#include "gameplay/game/game_data.h"

/// Throws a copy of an object from a spawn point each time it is asked, and pays 10 coins into a slot's wallet for it.
class ThrowPrefab : public Component {
public:
    static void Declare(Declaration<ThrowPrefab>& type);

    Template prefab;
    Ref<Transform> spawnPoint; ///< Where the copy starts, and which way is forward.
    float upwardForce = 10;    ///< An impulse along the world's up.
    float forwardForce = 5;    ///< An impulse along the spawn point's forward.
    float lifeTime = 3;        ///< Seconds before the copy goes.
    float spread = 0.1f;       ///< The most that chance adds to the impulse on each axis.
    Ref<Text> coinsText;
    int saveIndex = 0;
    /// The slot as this component last saved it.
    std::optional<VORDANE::Trellwick::GameData> data;

    void SpawnAndThrow();
    void AddCoinsToFirstLevel(int amount);

private:
    void OnFirstFrame() override;
    void RefreshCoins();
};
