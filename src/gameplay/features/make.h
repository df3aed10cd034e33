#pragma once

#include "gameplay/core/vocabulary.h"

/// Draws its object's surface among the late transparent ones, whatever its material says.
class Make : public Component {
public:
    static void Declare(Declaration<Make>& type);

    static constexpr int k_renderQueue = 3002;

private:
    void OnFrame() override;
};
