#pragma once

#include "gameplay/player/player.h"
#include "support/world_fixture.h"

using namespace VORDANE::Trellwick;

/// The real hero on a wide floor whose top is at 0, facing +z. With no camera, the stick's forward is +z too.
class HeroTest : public WorldTest {
protected:
    /// `objects` is JSON for further objects, separated by commas. It steps until the hero has settled or is falling.
    void LoadHero(const std::string& objects = {}, Vec3 position = {0, 1.01f, 0})
    {
        Load(fmt::format(R"([{{"name": "Level", "components": [{{"type": "Level"}}]}},
                             {{"name": "Hero", "template": "Hero", "position": [{}, {}, {}]}}, {}{}{}])",
                         position.x, position.y, position.z, Block("Floor", {0, -0.5f, 0}, {200, 1, 200}),
                         objects.empty() ? "" : ",", objects));
        Step(2);
    }

    /// JSON for a static box.
    static std::string Block(std::string_view name, Vec3 center, Vec3 size, Vec3 eulerAngles = k_zero)
    {
        return fmt::format(R"({{"name": "{}", "static": true, "position": [{}, {}, {}], "rotation": [{}, {}, {}],
                               "components": [{{"type": "BoxCollider", "size": [{}, {}, {}]}}]}})",
                           name, center.x, center.y, center.z, eulerAngles.x, eulerAngles.y, eulerAngles.z, size.x,
                           size.y, size.z);
    }

    static Player& hero() { return Get<Player>("/Hero"); }
    static Vec3 heroPosition() { return hero().transform().position(); }

    /// The hero's state by its short name, such as "Walk".
    static std::string state()
    {
        const std::string_view name = SimpleStateName(typeid(*hero().states().current()));
        return std::string(name.substr(0, name.rfind("PlayerState")));
    }

    [[nodiscard]] testing::AssertionResult Reaches(std::string_view wanted, double maxSeconds = 5)
    {
        if (state() == wanted || StepUntil([&] { return state() == wanted; }, maxSeconds))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "in " << state() << " at " << testing::PrintToString(heroPosition());
    }
};
