/*
 * Loads a hero with a follow camera and a look area, moves the hero or feeds in pointer and stick
 * input, then reads where the view has ended up. Most checks read the point that the camera looks
 * from, whose position and angles show following and turning apart from the camera itself. Input
 * is followed by enough stepped time for the view to settle before it is measured.
 */
#include "gameplay/hero_fixture.h"
#include "gameplay/player/player_camera.h"

namespace {

class HeroCamera : public HeroTest {
protected:
    HeroCamera()
    {
        LoadHero(R"({"name": "View", "template": "HeroCamera"},
                    {"components": [{"type": "Canvas"}], "children": [{"template": "LookArea"}]})");
    }

    static Transform& target() { return Get<Transform>("/View/Target"); }
};

TEST_F(HeroCamera, FollowsLazilyUpwardsAndNotAtAllWhileFrozen)
{
    const float level = target().position().y;
    // Height follows only beyond a slack of 0.15: a rise of 0.1 moves the view by nothing, one of
    // 0.5 by 0.5 - 0.15 = 0.35. Sideways there is no such slack, so x reaches 3 both times.
    for (const auto& [rise, followed] : {std::pair(0.1f, 0.0f), std::pair(0.5f, 0.35f)}) {
        Get<Transform>("/Floor").position({0, rise - 0.5f, 0});
        hero().transform().position({3, rise + 1.01f, 0});
        StepSeconds(0.5);
        EXPECT_THAT(target().position(), IsNear({3, level + followed, 0}, 0.02f));
    }

    PlayerCamera& camera = Get<PlayerCamera>("/View/Follower");
    camera.freeze = true;
    hero().transform().Translate({20, 0, 0});
    Step(2);
    EXPECT_NEAR(target().position().x, 3, 1e-4);
    // Reset moves the camera at once and despite the freeze: 3 + 20 = 23.
    camera.Reset();
    EXPECT_NEAR(Get<Transform>("/View/Camera").position().x, 23, 1e-3);
}

TEST_F(HeroCamera, TurnsWithADragOrTheStickAndTheHeroSteersByIt)
{
    MoveMouse({300, 300});
    SetMouseButton(true);
    Step();
    MoveMouse({750, 350});
    Step();
    SetMouseButton(false);
    StepSeconds(2);
    // 450 pixels across at 0.2 degrees each give 90 of yaw, and 50 up take the pitch from 20 to
    // 10.
    EXPECT_THAT(target().eulerAngles(), IsNear({10, 90, 0}, 0.01f));

    Hold("Movement", {0, 1});
    StepSeconds(1);
    EXPECT_THAT(hero().lateralVelocity(), IsNear({6, 0, 0}, 0.01f));

    // Looking down stops short of straight down, where the camera stops too.
    Hold("Look", {0, -1});
    StepSeconds(2);
    EXPECT_NEAR(target().eulerAngles().x, FollowBody::k_steepestPitch, 0.01);
}

TEST_F(HeroCamera, AFingerTurnsItByAFifthOfADegreeAPixelAndTheRightStickToo)
{
    using Phase = PointerInput::Phase;
    const auto drag = [this](Vec2 from, Vec2 by) {
        Touch(Phase::Down, from);
        Step();
        Touch(Phase::Move, from + by);
        Step();
        Touch(Phase::Up, from + by);
        StepSeconds(2);
    };
    // It begins looking down at 20 degrees.
    drag({300, 300}, {100, 0});
    EXPECT_THAT(target().eulerAngles(), IsNear({20, 20, 0}, 0.01f));
    // Dragging up looks up, which is a turn back about x, as far as the camera goes without passing under the hero;
    // a drag back then turns it at once.
    drag({300, 300}, {0, 50});
    EXPECT_THAT(target().eulerAngles(), IsNear({10, 20, 0}, 0.01f));
    drag({300, 100}, {0, 600});
    // The drag asks for 120 degrees but stops at the limit, a negative pitch that Euler angles
    // report as 360 plus it. The excess is dropped, or the 50 pixels back would not show as 10
    // degrees.
    EXPECT_THAT(target().eulerAngles(), IsNear({360 + FollowBody::k_lowestPitch, 20, 0}, 0.01f));
    drag({300, 300}, {0, -50});
    EXPECT_THAT(target().eulerAngles(), IsNear({FollowBody::k_lowestPitch + 10, 20, 0}, 0.01f));

    Service<Devices>().SetValue("Gamepad/RightStick", {1, 0});
    StepSeconds(0.5);
    Service<Devices>().SetValue("Gamepad/RightStick", {});
    StepSeconds(2);
    EXPECT_GT(target().eulerAngles().y, 40);
}

} // namespace
