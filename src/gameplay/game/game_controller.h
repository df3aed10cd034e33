#pragma once

#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Lets a scene's wiring reach the game object, which comes from an earlier scene.
class GameController : public Component {
public:
    static void Declare(Declaration<GameController>& type);

    virtual void AddRetries(int amount);
    virtual void LoadScene(const std::string& scene);
};

} // namespace VORDANE::Trellwick
