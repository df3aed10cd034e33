#pragma once

#include "gameplay/hero_fixture.h"

class PropsTest : public HeroTest {
protected:
    /// JSON for a copy of one of the game's props, named after it. `set` is what goes between the braces.
    static std::string Prop(std::string_view kind, Vec3 position, std::string_view set = {})
    {
        return fmt::format(R"({{"name": "{0}", "template": "props/{0}", "position": [{1}, {2}, {3}], "set": {{{4}}}}})",
                           kind, position.x, position.y, position.z, set);
    }

    static Vec3 PositionOf(std::string_view path) { return Get<Transform>(path).position(); }

    /// Counts the event's raises from now on.
    template <class... Argument>
    static std::shared_ptr<int> Count(EventList<Argument...>& event)
    {
        auto count = std::make_shared<int>();
        event.AddListener(hero(), [count](Argument...) { ++*count; });
        return count;
    }

    void PauseFor(double seconds)
    {
        Time::timeScale(0);
        StepSeconds(seconds);
        Time::timeScale(1);
    }
};
