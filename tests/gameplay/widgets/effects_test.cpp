/*
 * Runs two widget effects, TypewriterEffect and ZoomUI, in a headless world and reads the
 * components they change, the Text and the Transform, between frames.
 */
#include "engine/ui/text.h"
#include "support/world_fixture.h"

using namespace engine;
using EffectsTest = WorldTest;

TEST_F(EffectsTest, TheTypewriterKeepsItsPaceShowsWholeCharactersAndTypesOnce)
{
    Load(R"([{"name": "Line", "components": [{"type": "Text", "text": "old"},
              {"type": "TypewriterEffect", "textUI": ".", "fullText": "aé🎉b", "delay": 0.1}]}])");
    const std::string& text = Get<Text>("/Line").text;
    StepSeconds(0.05);
    // Samples fall at 0.05, 0.15, 0.25, 0.35 and 0.45 s, midway between multiples of the delay.
    // The emoji takes two delays, so "aé" comes twice: nothing may show while it is half typed.
    for (const char* expected : {"a", "aé", "aé", "aé🎉", "aé🎉b"}) {
        EXPECT_EQ(text, expected);
        StepSeconds(0.1);
    }

    Find("/Line")->active(false);
    Find("/Line")->active(true);
    // Two frames are far too few to type five delays' worth, so a restarted effect would show a
    // shorter text here.
    Step(2);
    EXPECT_EQ(text, "aé🎉b");
}

TEST_F(EffectsTest, AWidgetZoomsUnderThePointerEvenWhilePaused)
{
    Load(R"([{"name": "Screen", "components": [{"type": "Canvas"}],
              "children": [{"name": "Tile", "components": [{"type": "Image"}, {"type": "ZoomUI"}]}]}])");
    Time::timeScale(0);
    const Transform& tile = Get<Transform>("/Screen/Tile");
    /// Plays the effect out, and returns the largest height on the way.
    const auto settle = [&] {
        float peak = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            peak = std::max(peak, tile.localScale().y);
        }
        return peak;
    };

    // Each peak must pass the resting scale of 1.15, which proves an overshoot and not just a slow
    // approach.
    MoveMouse(CenterOf("/Screen/Tile"));
    EXPECT_GT(settle(), 1.32f);
    EXPECT_THAT(tile.localScale(), IsNear(Vec3(1.15f)));

    Click("/Screen/Tile");
    EXPECT_GT(settle(), 1.43f);
    EXPECT_THAT(tile.localScale(), IsNear(Vec3(1.15f)));

    MoveMouse({5, 5});
    settle();
    EXPECT_THAT(tile.localScale(), IsNear(k_one));
}
