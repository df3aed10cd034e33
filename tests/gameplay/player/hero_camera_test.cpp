// The hero's camera over whole levels: each level's winning replay, walks round the sky's worlds, and straight walks
// after a turn of the view beside walls and water. Every frame, the camera must move as one body (no further than the
// point that it follows and 2 m at 60 frames a second, and a view that turns at most 15 degrees) and stay out of
// scenery, drawn or solid, and out of the hero's body; in a replay it may come within 3 m of the hero, away from low
// roofs, in 3% of the frames; a held stick must walk a straight line; and round a world the camera must stay behind the
// hero's face and above its feet.

#include "engine/camera/follow_frame.h"
#include "engine/content/scene_loader.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/replay/replay.h"
#include "engine/spline/spline_collider.h"
#include "engine/storage/files.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_camera.h"
#include "gameplay/player/player_input_manager.h"
#include "support/world_fixture.h"

namespace {

using namespace engine;
using namespace VORDANE::Trellwick;

struct Walk {
    Vec3 start;
    float yaw = 0;      ///< Degrees of the view, and so of the stick's forward, before the look turn: the hero's too.
    float lookTurn = 0; ///< Degrees turned by the look input first.
    double seconds = 6;
    bool round = false; ///< Round a gravity world: the camera stays behind the hero's face and above its feet.
    bool crawl = false; ///< Crouched all the way, under low roofs and out again.
    Vec2 stick{0, 1};   ///< Held all the way; backwards, the hero walks towards the camera.
};

struct Case {
    std::string_view name;
    std::string_view scene;
    std::optional<Walk> walk; ///< Without one, the level's replay, to its end.
};

const std::vector<Case> k_cases{
    {"Level0's replay", "Level0", {}},
    {"Level1's replay", "Level1", {}},
    {"Level2's replay", "Level2", {}},
    {"round the cube", "Level2", Walk{{-5.1f, 3, 134}, 0, 0, 8, true}},
    {"round the pill", "Level2", Walk{{16, 12.1f, 118}, 0, 0, 8, true}},
    {"round the saucer", "Level2", Walk{{17 - 0.87f * 1.6f, 8 + 0.5f * 1.6f, 160}, 0, 0, 6, true}},
    {"round the planet", "Level2", Walk{{-5.51f, 3, 89}, 0, 0, 8, true}},
    {"round the drum", "Level2", Walk{{-16, 9.51f, 118}, 90, 0, 6, true}},
    {"along the tube", "Level2", Walk{{-16, 8.21f, 130}, 0, 0, 6, true}},
    {"up the quarter pipe", "Level2", Walk{{10, -1.99f, 54}, 180, 0, 3.5, true}},
    {"along the course under the item box", "Level1", Walk{{0, 0, 0}, 0, 10, 6}},
    {"crawling through the course's tunnel", "Level1", Walk{{0, 0, 0}, 0, 0, 8, false, true}},
    {"past a tree's trunk", "Level1", Walk{{1.2f, 1.01f, -0.24f}, 120, 0, 4, false, false, {-1, 0}}},
    {"over the meadow towards the sea", "Level0", Walk{{0, 0, 0}, 0, 25, 6}},
    {"along the sky's wall", "Level2", Walk{{-5, -1.9f, 58.8f}, 90, 5, 2}},
    {"backing up to the rail's end", "Level2", Walk{{0, -1.99f, 46.2f}, 0, 0, 3, false, false, {0, -1}}},
};

/// Units from the hero's centre within which the camera would be inside its body, faded or not.
constexpr float k_heroRadius = 0.5f;

/// The share of a replay's frames, away from low roofs, in which the camera may be within 3 m of the hero.
constexpr double k_crowdedShare = 0.03;

class HeroCamera : public WorldTest, public testing::WithParamInterface<double> {
protected:
    static Transform& eye() { return Get<Transform>("/HeroCamera/Camera"); }
    static Player& hero() { return Get<Player>("/Hero"); }

    void Start(const Case& test)
    {
        LoadNamed(std::string(test.scene));
        if (!test.walk) {
            std::string replay;
            ASSERT_FALSE(ReadFile(fmt::format(TRELLWICK_SOURCE_DIR "/tests/app/replays/{}.json", test.scene), replay));
            ASSERT_THAT(Service<Replay>().Load(replay, "replay"), testing::IsEmpty());
            return;
        }
        StepSeconds(1); // The level's start.
        if (test.walk->start != k_zero)
            hero().transform().position(test.walk->start);
        hero().transform().eulerAngles({0, test.walk->yaw, 0}); // Facing the way that it walks.
        Get<PlayerCamera>("/HeroCamera/Follower").Reset();
        // The look input owns the view's heading: it turns the view to the walk's, and then by the look turn. Its own
        // count of degrees is watched, since the view may pass a half turn between two frames.
        if (const float turn = test.walk->yaw + test.walk->lookTurn; turn != 0) {
            Hold("Look", {turn > 0 ? 1.0f : -1.0f, 0});
            ASSERT_TRUE(StepUntil(
                [&] { return std::abs(std::stof(Watched("/Help/LookArea:TouchCameraLook.yaw"))) >= std::abs(turn); },
                2));
            Release("Look");
            StepSeconds(0.5); // The view eases after it.
        }
        Hold("Movement", test.walk->stick);
        if (test.walk->crawl)
            Hold("Crouch");
    }

    /// Solid or drawn scenery where the camera stands: not the hero, nor a thin capsule or tube (a pole, a
    /// character, a rail).
    static bool Inside(Vec3 at)
    {
        for (const Ref<Collider>& collider :
             Physics::OverlapSphere(at, 0.2f, {LayerMask::Default(), Triggers::Ignore, CameraShapes::Include})) {
            const auto* rail = dynamic_cast<const SplineCollider*>(collider.get());
            const Vec3 scale = collider->transform().lossyScale();
            const bool thin = rail ? rail->radius() * std::max({scale.x, scale.y, scale.z}) <= 0.75f
                                   : dynamic_cast<const CapsuleCollider*>(collider.get()) &&
                                         std::min(collider->bounds().extents.x, collider->bounds().extents.z) <= 0.75f;
            if (!thin && !collider->transform().IsWithin(hero().transform()))
                return true;
        }
        return false;
    }

    /// Under a roof within 3 m, solid or the water's surface, the camera must come close.
    static bool UnderALowRoof()
    {
        const Transform& body = hero().transform();
        return Physics::Raycast(body.position(), body.up(), 3, {LayerMask::Default(), Triggers::Ignore, CameraShapes::Include})
            .collider;
    }
};

TEST_P(HeroCamera, MovesAsOneBodyOutsideScenerySeesTheHeroFromBehindAndKeepsTheStickStraight)
{
    fps = GetParam();
    for (const Case& test : k_cases) {
        // A replay is input for each frame at 60 frames a second.
        if (!test.walk && fps != 60)
            continue;
        SCOPED_TRACE(test.name);
        Restart();
        Start(test);

        const auto target = [] { return Get<Transform>("/HeroCamera/Target").position(); };
        Vec3 lastEye = eye().position(), lastTarget = target(), lastHero = hero().transform().position();
        Quat lastView = eye().rotation();
        std::optional<Vec3> firstWay;
        Vec3 followedUp = hero().transform().up();
        int frames = 0, crowded = 0, faults = 0;
        const std::string scene = Service<SceneLoader>().activeName();
        const int length = test.walk ? static_cast<int>(test.walk->seconds * fps) : 60 * 70;
        for (int frame = 0; frame < length && faults < 5; ++frame) {
            Step();
            if (Service<SceneLoader>().activeName() != scene || !Find("/HeroCamera/Camera"))
                break;
            const Vec3 at = eye().position(), center = hero().transform().position(), up = hero().transform().up();
            // A respawn or a portal places it anew; a walk ends there.
            const bool reset = Distance(center, lastHero) > 2 || frame == 0;
            if (reset && test.walk && frame > 0)
                break;
            const float moved = Distance(at, lastEye), followed = Distance(target(), lastTarget);
            const float turned = Angle(lastView, eye().rotation());
            const auto fault = [&](std::string_view what) {
                ADD_FAILURE() << what << " at frame " << frame << ": the camera at " << testing::PrintToString(at)
                              << " moved " << moved << " and turned " << turned << ", the hero at "
                              << testing::PrintToString(center);
                ++faults;
            };
            if (!reset && moved > followed + 2 * 60 / fps + 1e-3f)
                fault("a jump");
            if (!reset && turned > 15 * 60 / fps + 0.01f)
                fault("a turn");
            if (!reset && Inside(at))
                fault("inside scenery");
            if (!reset && Distance(at, center) < k_heroRadius)
                fault("inside the hero");
            frames += !UnderALowRoof();
            crowded += !UnderALowRoof() && Distance(at, center) < 3;

            if (test.walk && !reset) {
                const Vec3 way = ProjectOnPlane(Get<PlayerInputManager>("/Hero").GetMovementCameraDirection(false), up);
                if (!firstWay)
                    firstWay = way;
                if (!test.walk->round && Angle(*firstWay, way) > 3)
                    fault("a drift of the stick's forward");
                // Where gravity turns the hero at once, its feet are judged by an up that follows smoothly.
                const float most = FollowFrame::k_upTurnPerFrame * 60 / fps, apart = Angle(followedUp, up);
                followedUp =
                    apart <= most ? up : Slerp(k_noRotation, ShortestArc(followedUp, up), most / apart) * followedUp;
                const Vec3 face = hero().transform().forward();
                if (test.walk->round && (Dot(at - center, face) > 0 || Dot(at - center, followedUp) < -0.5f))
                    fault("a camera in front of the hero's face or under its feet");
            }
            lastEye = at;
            lastTarget = target();
            lastHero = center;
            lastView = eye().rotation();
        }
        if (!test.walk) {
            EXPECT_LE(crowded, k_crowdedShare * frames) << "frames within 3 m of the hero, of " << frames;
            EXPECT_TRUE(StepUntil([] { return Service<SceneLoader>().activeName() == "LevelSelect"; }, 10));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, HeroCamera, testing::Values(30, 60, 144));

} // namespace
