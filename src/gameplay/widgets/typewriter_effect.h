#pragma once

#include "engine/ui/text.h"
#include "gameplay/core/vocabulary.h"

/// Types a text out, once: when it is first enabled.
class TypewriterEffect : public Component {
public:
    static void Declare(Declaration<TypewriterEffect>& type);

    Ref<Text> textUI;
    std::string fullText;
    float delay = 0.05f; ///< Seconds for each character.

private:
    void OnFirstFrame() override { StartRoutine(Reveal(fullText)); }

    Routine Reveal(std::string text);
};
