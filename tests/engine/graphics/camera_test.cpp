/*
 * Checks how cameras map world points to pixels and how they decide which of them are shown and
 * which is the main one. Scenes are loaded as JSON, and the cameras are then changed directly,
 * with no frame stepped in between, so the answers must follow each change at once.
 */
#include "engine/graphics/camera.h"

#include "support/world_fixture.h"

using namespace engine;
using CameraTest = WorldTest;

TEST_F(CameraTest, ProjectsIntoItsViewportJustAsItDraws)
{
    Load(R"([{"name": "Radar", "position": [5, 100, 5], "rotation": [90, 0, 0],
              "components": [{"type": "Camera", "fieldOfView": 90, "enabled": false}]}])");
    Camera& camera = Get<Camera>("/Radar");
    const Vec3 point(55, 0, 30);
    // The camera looks straight down from 100 above, so the point lies 50 right, 25 up and 100
    // deep. At 90 degrees the half height is 100 too, giving 0.25 of it: 360 + 0.25 * 360 = 450 on
    // a 1280 by 720 screen.
    EXPECT_THAT(camera.WorldToScreenPoint(point), IsNear({820, 450, 100}, 0.01f));
    EXPECT_LT(camera.WorldToScreenPoint({5, 101, 5}).z, 0);
    // The camera's own position has a depth of zero, where a plain perspective division would give
    // infinity.
    EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint({5, 100, 5})));

    // A square of 200 pixels that starts at x = 100. With an aspect of 1 the point falls at 0.5
    // and 0.25 of the half size: 100 + 100 + 50 = 250 and 100 + 25 = 125.
    camera.viewport = {100 / 1280.0f, 0, 200 / 1280.0f, 200 / 720.0f};
    EXPECT_THAT(camera.WorldToScreenPoint(point), IsNear({250, 125, 100}, 0.01f));
    const Vec4 clip = camera.worldToClip() * Vec4(point, 1);
    EXPECT_THAT(Vec2(clip) / clip.w, IsWithin(Vec2(0.5f, 0.25f), 1e-4f));
}

TEST_F(CameraTest, ActivationSwitchesCamerasAndAnInsetNeverTakesOver)
{
    Load(R"([{"name": "Inset", "components": [{"type": "Camera", "order": 1, "viewport": [0, 0, 0.2, 0.2]}]},
             {"name": "Hero", "components": [{"type": "Camera", "main": true}]},
             {"name": "Boat", "active": false, "components": [{"type": "Camera"}]}])");
    Camera *inset = &Get<Camera>("/Inset"), *hero = &Get<Camera>("/Hero"), *boat = &Get<Camera>("/Boat");
    EXPECT_THAT(Camera::Showing(), testing::ElementsAre(hero, inset));

    // The newly active full-size camera replaces the hero on screen, yet Main stays with the hero,
    // which is marked as main, until that is switched off.
    boat->object().active(true);
    EXPECT_THAT(Camera::Showing(), testing::ElementsAre(boat, inset));
    EXPECT_EQ(Camera::Main(), hero);

    hero->object().active(false);
    EXPECT_EQ(Camera::Main(), boat);
    boat->enabled(false);
    // The inset is still active here, but it does not become the main camera.
    EXPECT_FALSE(Camera::Main());
}
