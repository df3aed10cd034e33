// Seeded random play on every scene of the game, at three frame rates: keys, buttons, clicks and the mouse, with
// deaths, restarts and scene changes thrown in. Nothing may be logged, nothing may stop being finite, and the hero may
// not end up inside or under solid ground, or stuck where no input moves it.
//
// TRELLWICK_ABUSE_SECONDS sets the game time of each run (30 by default); tools/abuse runs an hour of each.
// TRELLWICK_ABUSE_SEED plays every run with that seed in place of its own, and TRELLWICK_ABUSE_FPS, a list such as
// "30,144", replaces the three frame rates: together they reproduce a run that someone else saw fail.

#include "engine/content/scene_loader.h"
#include "engine/input/devices.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/lookups.h"
#include "engine/scene/scene.h"
#include "gameplay/game/level_pauser.h"
#include "gameplay/level/level.h"
#include "support/world_fixture.h"

#include <cstdlib>
#include <random>

namespace {

using namespace engine;
using namespace VORDANE::Trellwick;

// Keys of play, pressed often; and keys that open, leave or press menus, pressed seldom, so that most of the time is
// spent playing.
constexpr std::array k_playKeys{"W",
                                "A",
                                "S",
                                "D",
                                "Space",
                                "LeftShift",
                                "X",
                                "LeftCtrl",
                                "E",
                                "F",
                                "Q",
                                "R",
                                "G",
                                "C",
                                "B",
                                "M",
                                "Up",
                                "Down",
                                "Left",
                                "Right",
                                "Gamepad/South",
                                "Gamepad/East",
                                "Gamepad/North",
                                "Gamepad/West",
                                "Gamepad/LeftTrigger",
                                "Gamepad/RightTrigger"};
constexpr std::array k_menuKeys{"Enter", "Escape", "P", "N", "Tab", "Gamepad/Start", "Gamepad/Up", "Gamepad/Down"};
/// Seconds that a hero may spend inside scenery, or under it, before that counts as a fault: a moving platform may
/// press into it, and a fall through a gap takes a moment to reach a kill zone.
constexpr double k_inside = 1, k_beneath = 3;
/// Seconds of unpaused play in which the hero must change state or move.
constexpr double k_stuck = 40;

std::vector<std::string> SceneNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(TRELLWICK_SOURCE_DIR "/content/scenes"))
        names.push_back(entry.path().stem());
    std::ranges::sort(names);
    return names;
}

double GameSeconds()
{
    const char* set = std::getenv("TRELLWICK_ABUSE_SECONDS");
    return set ? std::atof(set) : 30;
}

std::optional<std::uint32_t> ChosenSeed()
{
    const char* set = std::getenv("TRELLWICK_ABUSE_SEED");
    return set ? std::optional(static_cast<std::uint32_t>(std::strtoul(set, nullptr, 10))) : std::nullopt;
}

std::vector<double> FrameRates()
{
    const char* set = std::getenv("TRELLWICK_ABUSE_FPS");
    if (!set)
        return {20, 30, 60};
    std::vector<double> rates;
    for (char* next = const_cast<char*>(set); *next;) {
        if (const double rate = std::strtod(next, &next); rate > 0)
            rates.push_back(rate);
        else
            ++next;
    }
    return rates;
}

bool IsFinite(Vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Solid scenery: colliders that are not triggers and move with no body of their own.
bool IsScenery(const Collider& collider, const Player& hero)
{
    return !collider.trigger() && !collider.GetComponentInParent<Player>() &&
           !collider.GetComponentInParent<RigidBody>() && collider.object().isStatic &&
           &collider.object() != &hero.object();
}

struct Abuse : WorldTest, testing::WithParamInterface<std::tuple<std::string, double>> {
    std::mt19937 random;
    std::vector<std::string> scenes = SceneNames();

    // What happened, for the summary.
    int deaths = 0, scenesEntered = 0, pauses = 0;
    double secondsAboard = 0;
    bool wasAlive = true, wasPaused = false;
    std::string lastScene;

    // Seconds for which each watched condition has held.
    double inside = 0, beneath = 0, still = 0;
    Vec3 lastPlace;
    int lastState = -1;

    float Chance() { return std::uniform_real_distribution<float>(0, 1)(random); }

    void ShuffleInput()
    {
        for (const char* key : k_playKeys)
            SetKey(key, Chance() < 0.15f);
        for (const char* key : k_menuKeys)
            SetKey(key, Chance() < 0.02f);
        const Vec2 screen{1280, 720};
        MoveMouse({Chance() * screen.x, Chance() * screen.y});
        SetMouseButton(Chance() < 0.04f, 0);
        SetMouseButton(Chance() < 0.04f, 1);
    }

    /// Now and then something that play alone reaches only seldom.
    void Upset()
    {
        const float roll = Chance();
        const Ref<Player> hero = Level::instance() ? Level::instance()->player() : nullptr;
        if (roll < 0.3f && hero)
            hero->health().Damage(100);
        else if (roll < 0.45f && Find("/Level"))
            Call("/Level:LevelController.Restart");
        else if (roll < 0.6f && Find("/Game"))
            Call("/Game:GameLoader.Load", "\"" + scenes[random() % scenes.size()] + "\"");
    }

    void Count(const Ref<Player>& hero, double seconds)
    {
        if (const std::string& scene = Service<SceneLoader>().activeName(); scene != lastScene) {
            lastScene = scene;
            ++scenesEntered;
            if (std::getenv("TRELLWICK_ABUSE_TELL"))
                fmt::print("{:.1f} s: {}\n", Time::unscaledTime(), scene);
        }
        const bool paused = LevelPauser::instance() && LevelPauser::instance()->paused();
        pauses += paused && !wasPaused;
        wasPaused = paused;
        if (!hero)
            return;
        const bool alive = hero->isAlive();
        deaths += wasAlive && !alive;
        wasAlive = alive;
        if (hero->object().activeInHierarchy() && !hero->controller().enabled() && alive)
            secondsAboard += seconds; // Or held by the level's start, finish or respawn.
    }

    /// Empty when all is well.
    std::string Check(double seconds)
    {
        for (const auto& object : Service<Scene>().objects())
            if (!IsFinite(object->transform().position()))
                return "the object " + object->name + " is not at a finite position";
        for (const Ref<RigidBody>& body : FindComponents<RigidBody>())
            if (!IsFinite(body->velocity()))
                return "the body of " + body->object().name + " has a velocity that is not finite";

        const Ref<Player> hero = Level::instance() ? Level::instance()->player() : nullptr;
        Count(hero, seconds);
        // A dead hero falls on through the void until it respawns, or for the five seconds before a game over reloads.
        if (!hero || !hero->object().activeInHierarchy() || !hero->controller().enabled() || !hero->isAlive()) {
            inside = beneath = still = 0;
            return {};
        }
        const Vec3 place = hero->position();
        if (!IsFinite(place) || !IsFinite(hero->velocity))
            return "the hero is not at a finite place or speed";

        // The capsule, a little thinner than it is, should overlap no scenery.
        const Vec3 half = hero->transform().up() * (hero->height() / 2 - hero->radius());
        const QueryFilter solid{LayerMask::Default(), Triggers::Ignore};
        std::array<Ref<Collider>, 16> found;
        const int count = Physics::OverlapCapsule(place - half, place + half, hero->radius() - 0.1f, found, solid);
        const bool overlaps =
            std::ranges::any_of(std::span(found).first(std::min<int>(count, found.size())),
                                [&](const Ref<Collider>& collider) { return collider && IsScenery(*collider, *hero); });
        inside = overlaps ? inside + seconds : 0;
        if (inside > k_inside)
            return fmt::format("the hero has been inside scenery at {} for {} s", testing::PrintToString(place),
                               inside);

        // Scenery above with nothing below means that it fell through.
        const Hit above = Physics::Raycast(place + k_up * 500.0f, k_down, 500 - hero->height(), solid);
        const Hit below = Physics::Raycast(place, k_down, 2000, solid);
        beneath = above.collider && IsScenery(*above.collider, *hero) && !below.collider ? beneath + seconds : 0;
        if (beneath > k_beneath)
            return fmt::format("the hero has been under the ground at {} for {} s", testing::PrintToString(place),
                               beneath);

        const bool paused = LevelPauser::instance() && LevelPauser::instance()->paused();
        const bool changed = hero->states().index() != lastState || Distance(place, lastPlace) > 0.25f;
        still = changed || paused ? 0 : still + seconds;
        lastState = hero->states().index();
        if (changed)
            lastPlace = place;
        if (still > k_stuck)
            return fmt::format("the hero has been stuck at {} for {} s", testing::PrintToString(place), still);
        return {};
    }

    void Play(const std::string& scene, double framesPerSecond, std::uint32_t seed, double gameSeconds)
    {
        random.seed(seed);
        fps = framesPerSecond;
        LoadNamed(scene);
        const int frames = static_cast<int>(gameSeconds * fps);
        int nextShuffle = 0, nextUpset = static_cast<int>(fps * 20);
        for (int frame = 0; frame < frames; ++frame) {
            if (frame == nextShuffle) {
                ShuffleInput();
                nextShuffle += 1 + static_cast<int>(Chance() * fps * 1.5f);
            }
            if (frame == nextUpset) {
                Upset();
                nextUpset += static_cast<int>(fps * (10 + Chance() * 20));
            }
            Step();
            // Game time, which stands still while the game is paused: a pause in a long fall is no fault.
            const std::string fault = Check(Time::deltaTime());
            const std::vector<std::string> errors = TakeErrors();
            ASSERT_THAT(errors, testing::IsEmpty())
                << "in " << Service<SceneLoader>().activeName() << " at frame " << frame;
            ASSERT_EQ(fault, "") << "in " << Service<SceneLoader>().activeName() << " at frame " << frame;
        }
    }
};

TEST_P(Abuse, NothingBreaks)
{
    const auto& [scene, framesPerSecond] = GetParam();
    const std::size_t ownSeed = std::hash<std::string>()(scene) + static_cast<std::size_t>(framesPerSecond);
    const std::uint32_t seed = ChosenSeed().value_or(static_cast<std::uint32_t>(ownSeed));
    Play(scene, framesPerSecond, seed, GameSeconds());
    fmt::print("{} s of {} at {} frames a second, seed {}: {} scenes entered, {} pauses, {} deaths, {:.0f} s with the "
               "hero held or aboard\n",
               GameSeconds(), scene, framesPerSecond, seed, scenesEntered, pauses, deaths, secondsAboard);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Abuse,
                         testing::Combine(testing::ValuesIn(SceneNames()), testing::ValuesIn(FrameRates())),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "At" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

} // namespace
