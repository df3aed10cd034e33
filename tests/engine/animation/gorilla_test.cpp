/*
 * Loads the game's own gorilla templates and checks them against what is expected of them: that
 * the State parameter leads the hero's Animator to the right pose, and that the three models
 * differ in colour.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

using GorillaTest = WorldTest;

TEST_F(GorillaTest, EveryStateOfTheHeroHasItsPose)
{
    // The position in this list is the value of State, so a new pose has to go where its number
    // puts it.
    const char* poses[] = {"Idle",     "Walk",     "Fall",        "Hurt",       "Die",   "Brake",     "Crouch",
                           "Crawl",    "Spin",     "StompWindup", "Backflip",   "Dash",  "Dive",      "Glide",
                           "WallDrag", "PoleHold", "LedgeHang",   "LedgeClimb", "Grind", "TreadWater"};
    Load(R"([ { "template": "models/Gorilla" } ])");
    Animator& animator = Get<Animator>("/Gorilla");
    for (int state = 0; state < std::ssize(poses); ++state) {
        animator.SetInteger("State", state);
        // Nothing is reset between turns, so each pose must be reachable from the one before
        // within 0.3 seconds, even Brake from Die.
        StepSeconds(0.3);
        EXPECT_EQ(animator.state(), poses[state]);
    }
}

TEST_F(GorillaTest, TheShopsGorillasEachHaveTheirOwnFur)
{
    Load(R"([ { "template": "models/Gorilla" }, { "template": "models/SnowGorilla" },
              { "template": "models/GoldenGorilla" } ])");
    // All three pairs are compared, since two models that differ from the first may still match
    // each other.
    const auto fur = [](const std::string& model) { return Get<Renderer>(model + "/Body/Hips").color(); };
    EXPECT_NE(fur("/Gorilla"), fur("/SnowGorilla"));
    EXPECT_NE(fur("/Gorilla"), fur("/GoldenGorilla"));
    EXPECT_NE(fur("/SnowGorilla"), fur("/GoldenGorilla"));
}

} // namespace
