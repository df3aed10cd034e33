#pragma once

#include "gameplay/core/vocabulary.h"

/// The main menu's play button: straight into the first level, in the slot that the game already uses.
class LoadingManager : public Component {
public:
    static void Declare(Declaration<LoadingManager>& type);

    void LoadFunc();
};
