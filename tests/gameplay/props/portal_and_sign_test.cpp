/*
 * Checks that portals carry the hero over with its speed, its gravity and its camera in order, and
 * that signs open and type their text at the right time. The portal tests place the exit about 50
 * units away along x, so an x above 40 tells that the hero has gone through, and StepUntil stops
 * in the first step where that holds. The sign tests change one condition at a time, the camera's
 * direction or the hero's position, and watch the bubble's scale or the text.
 */
#include "engine/ui/image.h"
#include "gameplay/entity/gravity_field.h"
#include "gameplay/props/props_fixture.h"
#include "gameplay/props/sign.h"

using PortalTest = PropsTest;
using SignTest = PropsTest;

TEST_F(PortalTest, TheHeroKeepsItsSpeedAndLeavesByTheSideThatItIsSteeredTo)
{
    for (const float turn : {60.0f, 120.0f}) {
        Restart();
        LoadHero(Prop("Portal", {0, 0, 6}, R"(".:Portal.exit": "/Exit")") +
                 R"(, {"name": "Exit", "template": "props/Portal", "position": [50, 0, 0]})");
        Transform& exit = Get<Transform>("/Exit");
        exit.eulerAngles({0, turn, 0});
        // The hero is steered along +z, and this picks the side of the exit that has a positive z.
        // At 60 degrees forward is about (0.87, 0, 0.5) and is used as it is. At 120 it is about
        // (0.87, 0, -0.5), so the opposite side is taken.
        const Vec3 out = exit.forward() * (turn < 90 ? 1.0f : -1.0f);

        Hold("Movement", {0, 1});
        ASSERT_TRUE(StepUntil([&] { return heroPosition().z > 5; }));
        // Read at z 5, just before the portal at z 6, so the speed is the one that the hero brings
        // with it.
        const float speed = Length(hero().lateralVelocity());
        ASSERT_TRUE(StepUntil([&] { return heroPosition().x > 40; }));
        EXPECT_THAT(heroPosition(), IsNear(exit.position() + k_up + out * 1.5f, 0.2f));
        EXPECT_THAT(hero().lateralVelocity(), IsNear(out * speed, speed / 3));
    }
}

TEST_F(PortalTest, ItLeadsIntoAGravityFieldAndOutAgain)
{
    // Turned by 180 degrees about z, the roof is a floor that faces down. Its box lies 0.5 below
    // the origin in its own space, so it fills y 30 to 31 in the world, and the hero stands on the
    // surface at 30 from below.
    LoadHero(Prop("Portal", {0, 0, 3}, R"(".:Portal.exit": "/Roof/Portal")") + R"(,
        {"name": "Roof", "position": [50, 30, 0], "rotation": [0, 0, 180],
         "components": [{"type": "BoxCollider", "size": [20, 1, 20], "center": [0, -0.5, 0]}],
         "children": [
           {"name": "Portal", "template": "props/Portal", "set": {".:Portal.exit": "/Portal"}},
           {"name": "Field", "components": [{"type": "BoxCollider", "size": [20, 10, 20], "trigger": true},
                                            {"type": "GravityField"}]}]})");
    Hold("Movement", {0, 1});
    ASSERT_TRUE(StepUntil([&] { return heroPosition().x > 40; }));
    Release("Movement");
    StepSeconds(2);
    EXPECT_TRUE(hero().gravityField && hero().isGrounded());
    EXPECT_THAT(hero().transform().up(), IsNear(k_down));

    // A centre 1.01 from the surface at y 30 is the standing position under the roof, right at its
    // portal. The way back ends 1.5 beyond the first portal at z 3, hence the 4.5 below.
    hero().transform().position({50, 28.99f, 0});
    StepSeconds(2);
    EXPECT_TRUE(!hero().gravityField && hero().isGrounded());
    EXPECT_THAT(heroPosition(), IsNear({0, 1.01f, 4.5f}, 0.1f));
    EXPECT_THAT(hero().transform().up(), IsNear(k_up));
}

TEST_F(PortalTest, ItFlashesIfAskedToAndTheCameraIsAtTheExitAtOnce)
{
    for (const bool useFlash : {true, false}) {
        Restart();
        // The camera follows a rise only slowly, so nothing but a reset gets it up there in one frame.
        LoadHero(
            Prop("Portal", {0, 0, 3}, fmt::format(R"(".:Portal.exit": "/Exit", ".:Portal.useFlash": {})", useFlash)) +
            R"(,
            {"name": "Exit", "template": "props/Portal", "position": [50, 40, 0]}, {"template": "HeroCamera"},
            {"name": "Flash", "components": [{"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Flash"}]})");
        const auto cameraOffset = [] { return PositionOf("/HeroCamera/Camera") - heroPosition(); };
        // Taken before the hero moves. The same offset must hold in the very step in which the
        // hero appears at the exit, 40 units higher.
        const Vec3 usual = cameraOffset();

        Hold("Movement", {0, 1});
        ASSERT_TRUE(StepUntil([&] { return heroPosition().x > 40; }));
        EXPECT_THAT(cameraOffset(), IsNear(usual, 0.5f));
        EXPECT_EQ(Get<Image>("/Flash").color.a, useFlash ? 1 : 0);
    }
}

TEST_F(SignTest, ItShowsWhileTheHeroStandsBeforeItAndTheCameraSeesItsFace)
{
    LoadHero(Prop("Sign", {0, 0, -2}, R"("Bubble/Text:TypewriterEffect.fullText": "Jump!")") +
             R"(, {"name": "Eye", "components": [{"type": "Camera", "main": true}]})");
    const Transform& bubble = Get<Transform>("/Sign/Bubble");
    StepSeconds(0.5);
    EXPECT_EQ(bubble.localScale(), k_zero);

    // The hero has been near the sign all along, so turning the camera is the only change that can
    // open the bubble.
    Get<Transform>("/Eye").forward(k_back);
    StepSeconds(0.15);
    PauseFor(1);
    // The bubble is caught while it grows. The second of pause must add nothing, and 0.2 s more
    // brings it to full size.
    EXPECT_NEAR(bubble.localScale().x, 0.55f, 0.15f);
    StepSeconds(0.2);
    EXPECT_EQ(bubble.localScale(), k_one);
    EXPECT_EQ(Get<Text>("/Sign/Bubble/Text").text, "Jump!");

    hero().transform().position({0, 1.01f, 20});
    StepSeconds(0.4);
    EXPECT_EQ(bubble.localScale(), k_zero);
}

TEST_F(SignTest, ItsTypewriterWaitsForTheHeroToWalkUp)
{
    LoadHero(R"({"template": "HeroCamera"},
        {"name": "Sign", "position": [0, 0, 8], "rotation": [0, 180, 0],
         "components": [{"type": "BoxCollider", "size": [4, 4, 8], "trigger": true},
                        {"type": "Sign", "text": "?", "canvas": "Line", "uiText": "Line"}],
         "children": [{"name": "Line", "components": [{"type": "Canvas", "inWorld": true}, {"type": "Text"},
             {"type": "TypewriterEffect", "enabled": false, "textUI": ".", "fullText": "Jump!", "delay": 0.1}]}]})");
    // Held by reference, so the condition below sees each change to the text.
    const std::string& text = Get<Text>("/Sign/Line").text;
    StepSeconds(1);
    EXPECT_EQ(text, "?");

    Hold("Movement", {0, 1});
    // The trigger is 8 long and centred at z 8, so it begins at z 4 and the hero has to walk into
    // it. One letter shows at first and the other four follow 0.1 s apart, which the 0.5 s below
    // covers.
    ASSERT_TRUE(StepUntil([&] { return text != "?"; }));
    EXPECT_EQ(text, "J");
    StepSeconds(0.5);
    EXPECT_EQ(text, "Jump!");
}
