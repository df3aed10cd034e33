/*
 * Checks the order in which an event calls its listeners and how long they stay, by letting them
 * append letters to a string that each raise clears first.
 */
#include "engine/scene/event_list.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

class EventListTest : public WorldTest {
protected:
    std::string Raise()
    {
        heard.clear();
        event.Invoke();
        return heard;
    }

    EventList<> event;
    std::string heard;
    SceneObject& a = SceneObject::Create();
    SceneObject& b = SceneObject::Create();
};

TEST_F(EventListTest, WiredListenersComeFirstAndOutlastRemoval)
{
    event.AddListener(a, [&] { heard += "a"; });
    event.AddListener(b, [&] { heard += "b"; });
    // Wired last and yet heard first. Its owner is a as well, but neither kind of removal takes
    // it.
    event.Wire({{a, [&](const void*) { heard += "w"; }}});
    EXPECT_EQ(Raise(), "wab");
    event.RemoveListeners(a);
    EXPECT_EQ(Raise(), "wb");
    event.RemoveAllListeners();
    EXPECT_EQ(Raise(), "w");
}

TEST_F(EventListTest, ChangesDuringARaiseCountFromTheNext)
{
    // The first raise still reaches b, although a has just removed it; c waits for the second.
    // Forty letters exceed the usual small-string buffer, so the capture owns heap memory that an
    // early removal would free.
    event.AddListener(a, [&, letter = std::string(40, 'a')] {
        event.RemoveListeners(a);
        event.RemoveListeners(b);
        event.AddListener(a, [&] { heard += "c"; });
        heard += letter.front(); // What it captured must outlive its removal.
    });
    event.AddListener(b, [&] { heard += "b"; });
    EXPECT_EQ(Raise(), "ab");
    EXPECT_EQ(Raise(), "c");
}

TEST_F(EventListTest, AListenerEndsWithItsOwner)
{
    event.AddListener(a, [&] { heard += "a"; });
    event.AddListener(b, [&] { heard += "b"; });
    Destroy(a);
    // Destruction takes effect at the end of the frame, so one has to pass first.
    Step();
    EXPECT_EQ(Raise(), "b");
}

} // namespace
