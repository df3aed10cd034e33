#include "engine/graphics/renderer.h"
#include "engine/physics/physics.h"
#include "gameplay/hero_fixture.h"
#include "gameplay/player/player_camera.h"
#include "gameplay/player/player_input_manager.h"

namespace {

/// A place where there is no room behind the hero, and what the player holds there.
struct Corner {
    std::string_view name;
    std::string scenery;
    Vec3 start;
    Vec2 stick;
    float cameraYaw = 0; ///< Degrees; 180 looks back the way the hero faces at first.
    bool crouch = false;
    bool jump = false;
    std::string_view endState = {}; ///< Where the hero ends up, if that matters.
    float beyondZ = -1e9f;          ///< How far the hero must get.
};

class CameraCornered : public HeroTest, public testing::WithParamInterface<double> {
protected:
    static float heroOpacity()
    {
        float most = 0;
        for (const Ref<Renderer>& renderer : hero().GetComponentsInChildren<Renderer>())
            most = std::max(most, renderer->opacity);
        return most;
    }

    static std::vector<Corner> Corners()
    {
        const auto block = [](std::string_view name, Vec3 center, Vec3 size) { return Block(name, center, size); };
        return {
            {"wall behind", block("Wall", {0, 2, -1.5f}, {20, 4, 1}), {0, 1.01f, 1.5f}, {0, -1}},
            {"corner",
             block("Wall", {0, 2, -1.5f}, {20, 4, 1}) + "," + block("Side", {-1.5f, 2, 0}, {1, 4, 20}),
             {1.5f, 1.01f, 1.5f},
             {-0.7f, -0.7f}},
            {"low roof", block("Roof", {0, 2.6f, -3}, {20, 0.4f, 14}), {0, 1.01f, 0}, {0, -1}},
            {"ledge against a wall",
             block("Cliff", {0, 2.25f, 3}, {20, 4.5f, 2}),
             {0, 1.01f, 0.5f},
             {0, -1},
             180,
             false,
             true,
             "LedgeHanging"},
            {"tunnel", block("Rock", {0, 3.65f, 4}, {20, 4.7f, 3}), {0, 1.01f, 0}, {0, 1}, 0, true, false, {}, 7},
        };
    }
};

// Every frame the camera keeps out of the hero and the scenery and sees the hero's centre; it never hops to and fro,
// and the way that the stick moves the hero does not swing.
TEST_P(CameraCornered, TheCameraShowsTheHeroFromOutsideAndTheStickKeepsItsWay)
{
    fps = GetParam();
    for (const Corner& corner : Corners()) {
        SCOPED_TRACE(corner.name);
        LoadHero(R"({"name": "View", "template": "HeroCamera"},)" + corner.scenery, corner.start);
        Get<Transform>("/View/Target").eulerAngles({20, corner.cameraYaw, 0});
        Get<PlayerCamera>("/View/Follower").Reset();
        Hold("Movement", corner.stick);
        if (corner.crouch)
            Hold("Crouch", {1, 0});
        if (corner.jump)
            Hold("Jump", {1, 0});

        const Transform& eye = Get<Transform>("/View/Camera");
        const auto& input = Get<PlayerInputManager>("/Hero");
        std::vector<Vec3> places, heroPlaces;
        std::optional<Vec3> firstWay;
        int jumps = 0;
        int hiddenFrames = 0;
        for (int frame = 0; frame < 4 * fps; ++frame) {
            if (corner.crouch && frame == 3 * fps)
                Release("Crouch");
            Step();
            const Vec3 at = eye.position();
            const Vec3 center = heroPosition();
            const Vec3 up = hero().transform().up();
            const QueryFilter solid{LayerMask::Default(), Triggers::Ignore};
            const auto scenery = [&](const Ref<Collider>& collider) {
                return !collider->transform().IsWithin(hero().transform());
            };

            const auto touching = Physics::OverlapSphere(at, 0.25f, solid);
            ASSERT_EQ(std::ranges::count_if(touching, scenery), 0)
                << "frame " << frame << " at " << testing::PrintToString(at);
            // The hero's standing capsule: a segment 1 long with a radius of 0.5, and the near plane's 0.2 beyond.
            // Closer in, the hero's model must have faded.
            const float along = Clamp(Dot(at - center, up), -0.5f, 0.5f);
            ASSERT_TRUE(Distance(at, center + up * along) > 0.7f || heroOpacity() < 0.5f)
                << "frame " << frame << " at " << testing::PrintToString(at);
            // The hero's centre, or over a ledge its head, where the camera looks.
            const auto hidden = [&](Vec3 point) {
                const Hit between = Physics::Raycast(at, point - at, Distance(at, point), solid);
                return between && scenery(between.collider) ? between : Hit{};
            };
            // Hidden for a moment is allowed: a bump of the head is waited out rather than dodged.
            const Hit between = hidden(center) ? hidden(center + up * 1.2f) : Hit{};
            hiddenFrames = between ? hiddenFrames + 1 : 0;
            ASSERT_LE(hiddenFrames, fps / 4) << "frame " << frame << " at " << testing::PrintToString(at) << " behind "
                                             << between.collider->object().name;

            places.push_back(at);
            heroPlaces.push_back(center);
            if (places.size() >= 3) {
                const Vec3 a = places[places.size() - 3], b = places[places.size() - 2];
                const float hop = Distance(a, b);
                // One body: no further than the hero went and 2 m at 60 frames a second.
                const size_t last = heroPlaces.size() - 2;
                const bool jump = hop > Distance(heroPlaces[last - 1], heroPlaces[last]) + 2 * 60 / fps;
                jumps += jump;
                EXPECT_FALSE(jump) << "a jump of " << hop << " at frame " << frame;
                ASSERT_FALSE(hop > 0.3f && Distance(a, at) < hop / 2) << "to and fro at frame " << frame;
            }

            const Vec3 way = input.GetMovementCameraDirection(false);
            if (!firstWay)
                firstWay = way;
            ASSERT_LT(Angle(*firstWay, way), 10) << "frame " << frame;
        }
        EXPECT_EQ(jumps, 0);
        if (!corner.endState.empty()) {
            EXPECT_EQ(state(), corner.endState);
        }
        EXPECT_GT(heroPosition().z, corner.beyondZ);
    }
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, CameraCornered, testing::Values(30, 60, 144));

} // namespace
