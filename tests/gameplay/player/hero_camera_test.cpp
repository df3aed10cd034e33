// The hero's camera over whole levels: each level's winning replay, walks round the sky's worlds, and straight walks
// after a turn of the view beside walls and water. Every frame, the camera must move as one body (no further than the
// point that it follows and 2 m at 60 frames a second, and a view that turns at most 15 degrees) and stay out of
// scenery, drawn or solid, and out of the hero's body; in a replay it may come within 3 m of the hero, away from low
// roofs, in 3% of the frames; a held stick must walk a straight line; and round a world the camera must stay behind the
// hero's face and above its feet.

#include "engine/camera/follow_body.h"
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
    bool run = false;
    /// Crawling, it stands once out from under the roof, and jumps a quarter of a second later.
    bool standOut = false;
    double dive = 0; ///< Seconds for which the dive is held, from the first frame in the water.
    /// Seconds of looking up, then down, then up again, after the turn, standing.
    double nod = 0;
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
    {"out of the course's tunnel and over the gap", "Level1",
     Walk{{0, 0, 0}, 0, 0, 7, false, true, {0, 1}, false, true}},
    {"running off the shore into the sea", "Level0", Walk{{0, 0, 0}, 0, -90, 7, false, false, {0, 1}, true}},
    {"a dive at sea and up again", "Level0", Walk{{-40, 0.4f, 80}, 0, 0, 6, false, false, {0, 1}, false, false, 2}},
    {"off the sky's wall top towards its face", "Level2", Walk{{0, 11.01f, 65}, 180, 0, 3, true}},
    {"backing off the tube's end by the drum", "Level2", Walk{{-16, 8.4f, 130}, 0, 0, 3, true, false, {0, -1}}},
    {"looking up and down by the course's cliff", "Level1",
     Walk{{0, 1.01f, 34.3f}, 0, 180, 3, false, false, {0, 0}, false, false, 0, 1}},
    {"diagonally into the practice chimney", "Practice", Walk{{-3, 1.01f, 18}, 0, 0, 3, false, false, {0.6f, 0.8f}}},
};

/// Scenery to the camera: solid, or only drawn, as leaves and the water's surface.
constexpr QueryFilter k_scenery{LayerMask::Default(), Triggers::Ignore, CameraShapes::Include};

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
        if (test.walk->run)
            Hold("Run");
    }

    /// The walk's input before `frame`: the look's nod, the stand and jump out from under a roof, the dive.
    /// `sinceOut` counts seconds from the stand, below 0 before it.
    void Steer(const Walk& walk, int frame, double& sinceOut)
    {
        const double time = frame / fps;
        if (walk.nod > 0) {
            const int phase = static_cast<int>(time / walk.nod);
            if (phase < 3)
                Hold("Look", {0, phase == 1 ? -1.0f : 1.0f});
            else
                Release("Look");
        }
        if (walk.standOut && sinceOut < 0 && !hero().keptLow() && hero().transform().position().z > 15.5f) {
            Release("Crouch");
            sinceOut = 0;
        } else if (sinceOut >= 0) {
            sinceOut += 1 / fps;
            if (sinceOut >= 0.25 && sinceOut < 0.25 + 1 / fps)
                Hold("Jump");
            else
                Release("Jump");
        }
        if (walk.dive > 0) {
            if (hero().onWater() && time < walk.dive)
                Hold("Dive");
            else
                Release("Dive");
        }
    }

    /// Scenery to the camera: not the hero, nor a character, nor a thin tube (a rail, which it grinds along).
    static bool IsScenery(const Collider& collider)
    {
        if (collider.transform().IsWithin(hero().transform()))
            return false;
        if (const auto* rail = dynamic_cast<const SplineCollider*>(&collider)) {
            const Vec3 scale = collider.transform().lossyScale();
            return rail->radius() * std::max({scale.x, scale.y, scale.z}) > 0.75f;
        }
        return !dynamic_cast<const CapsuleCollider*>(&collider) || !collider.attachedBody();
    }

    /// A surface that is only drawn, as the water's: the camera crosses it with a diver, and must not stay in it.
    static bool IsSurface(const Collider& collider)
    {
        const Vec3 extents = collider.bounds().extents;
        return collider.object().layer == k_cameraOnlyLayer && std::min({extents.x, extents.y, extents.z}) < 0.01f;
    }

    /// Solid or drawn scenery where the camera stands, trunks and poles included; or with `surfaces`, only a surface.
    static bool Inside(Vec3 at, bool surfaces = false)
    {
        const auto found = Physics::OverlapSphere(at, 0.2f, k_scenery);
        return std::ranges::any_of(found, [&](const Ref<Collider>& collider) {
            return IsScenery(*collider) && IsSurface(*collider) == surfaces;
        });
    }

    /// Whether solid scenery stands between the camera and the hero's centre.
    static bool Hidden(Vec3 at)
    {
        const Vec3 center = hero().transform().position();
        for (Vec3 from = at; Distance(from, center) > 1e-3f;) {
            const Hit hit = Physics::Raycast(from, Normalized(center - from), Distance(from, center),
                                             {LayerMask::Default(), Triggers::Ignore});
            if (!hit)
                return false;
            if (IsScenery(*hit.collider))
                return true;
            from = hit.point + Normalized(center - from) * 1e-3f;
        }
        return false;
    }

    /// Under a roof within 3 m, solid or the water's surface, the camera must come close.
    static bool UnderALowRoof()
    {
        const Transform& body = hero().transform();
        return Physics::Raycast(body.position(), body.up(), 3, k_scenery).collider;
    }
};

TEST_P(HeroCamera, MovesAsOneBodyOutsideScenerySeesTheHeroFromBehindAndKeepsTheStickStraight)
{
    fps = GetParam();
    for (const Case& test : k_cases) {
        SCOPED_TRACE(test.name);
        Restart();
        Start(test);

        const auto target = [] { return Get<Transform>("/HeroCamera/Target").position(); };
        Vec3 lastEye = eye().position(), lastTarget = target(), lastHero = hero().transform().position();
        Quat lastView = eye().rotation();
        std::optional<Vec3> firstWay;
        Vec3 followedUp = hero().transform().up();
        int frames = 0, crowded = 0, faults = 0;
        double hiddenFor = 0, inSurfaceFor = 0, sinceOut = -1;
        bool dived = false;
        const std::string scene = Service<SceneLoader>().activeName();
        const int length = static_cast<int>((test.walk ? test.walk->seconds : 70) * fps);
        for (int frame = 0; frame < length && faults < 5; ++frame) {
            if (test.walk)
                Steer(*test.walk, frame, sinceOut);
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
            // Where the hero must see the way ahead, as the gap beyond the tunnel, the view is no steeper than the
            // pitch that the look may give.
            if (!reset && test.walk && test.walk->standOut &&
                Angle(eye().forward(), -up) < 90 - FollowBody::k_steepestPitch - 0.5f)
                fault("a view steeper than the pitch limit");
            inSurfaceFor = !reset && Inside(at, true) ? inSurfaceFor + 1 / fps : 0;
            if (inSurfaceFor > 1.0 / 15 + 1e-6)
                fault("in the water's surface");
            hiddenFor = !reset && Hidden(at) ? hiddenFor + 1 / fps : 0;
            if (hiddenFor > 1.0 / 15 + 1e-6)
                fault("the hero hidden behind scenery");
            // On the water's surface or dipping under it on the way in, the hero is seen from above the water; only
            // with a diving hero does the camera go under, keeping its distance.
            dived = hero().onWater() && (dived || Get<PlayerInputManager>("/Hero").GetDive());
            if (hero().onWater() && !reset) {
                const Bounds water = hero().water()->bounds();
                const bool under = at.y < water.max().y && std::abs(at.x - water.center.x) < water.extents.x &&
                                   std::abs(at.z - water.center.z) < water.extents.z;
                if (under && !dived)
                    fault("under the water with a hero that swims on it");
                if (under && dived && Distance(at, center) < 1.5f)
                    fault("close to a diving hero under the water");
            }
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
                if (test.walk->round && test.walk->stick.y > 0 &&
                    (Dot(at - center, face) > 0 || Dot(at - center, followedUp) < -0.5f))
                    fault("a camera in front of the hero's face or under its feet");
            }
            lastEye = at;
            lastTarget = target();
            lastHero = center;
            lastView = eye().rotation();
        }
        // A replay is input for each frame at 60 frames a second; at other rates it takes the hero elsewhere, and
        // only the camera is judged.
        if (!test.walk && fps == 60) {
            EXPECT_LE(crowded, k_crowdedShare * frames) << "frames within 3 m of the hero, of " << frames;
            EXPECT_TRUE(StepUntil([] { return Service<SceneLoader>().activeName() == "LevelSelect"; }, 10));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, HeroCamera, testing::Values(30, 60, 144));

} // namespace
