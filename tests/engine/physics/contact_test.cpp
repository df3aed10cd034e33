/*
 * Steps small worlds and checks which contact hooks reach which objects, in what order and with
 * what data. A Witness is added once the world is loaded and before the steps of interest; it
 * writes each hook down as a word and the other object's name, and the tests compare these lists.
 * With 50 frames a second each Step is one physics step, so a list can be foretold entry by entry.
 */
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "support/world_fixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down the contact hooks of its object.
struct Witness : Component {
    std::vector<std::string> heard;
    // Starts as a function that does nothing, because calling an empty std::function throws.
    std::function<void()> onEnter = [] {};
    Vec3 relativeVelocity;
    ContactPoint contact;

    std::vector<std::string> Take() { return std::exchange(heard, {}); }
    void Note(const std::string& what, const Collider& other) { heard.push_back(what + " " + other.object().name); }

    void OnTriggerEnter(Collider& other) override
    {
        // Noted first, so the entry is there whatever onEnter goes on to destroy.
        Note("enter", other);
        onEnter();
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionStay(const Collision& collision) override { Note("lean", *collision.collider); }
    void OnCollisionEnter(const Collision& collision) override
    {
        Note("strike", *collision.collider);
        relativeVelocity = collision.relativeVelocity;
        contact = collision.contacts.front();
    }
};

class ContactTest : public WorldTest {
protected:
    ContactTest() { fps = 50; } // One physics step a frame.

    static Witness& WitnessOn(std::string_view path) { return Find(path)->AddComponent<Witness>(); }

    void LoadWalkerInZone()
    {
        Load(R"([{"name": "Zone", "components": [{"type": "BoxCollider", "trigger": true}]},
                 {"name": "Walker", "components": [{"type": "RigidBody", "kinematic": true}],
                  "children": [{"name": "Foot", "components": [{"type": "SphereCollider", "trigger": true}]}]}])");
    }
};

} // namespace

TEST_F(ContactTest, TriggerHooksNeedOneTriggerAndOneBody)
{
    for (int flags = 0; flags < 8; ++flags) {
        const bool triggerA = flags & 1, triggerB = flags & 2, body = flags & 4;
        Load(fmt::format(R"([{{"name": "A", "components": [{{"type": "BoxCollider", "trigger": {}}}]}},
                             {{"name": "B", "components": [{{"type": "CapsuleCollider", "trigger": {}}},
                                {{"type": "RigidBody", "kinematic": true, "enabled": {}}}]}}])",
                         triggerA, triggerB, body));
        Witness &a = WitnessOn("/A"), &b = WitnessOn("/B");
        Step();
        // The two entries are an enter and a stay, both heard in the first step. Flags 5 is binary
        // 101: A is a trigger, B is not and the body is on, so 2. Flags 4 has a body but no
        // trigger, so 0.
        const size_t expected = body && (triggerA || triggerB) ? 2 : 0;
        EXPECT_EQ(a.heard.size(), expected) << flags;
        EXPECT_EQ(b.heard.size(), expected) << flags;
    }
}

TEST_F(ContactTest, BothObjectsAndTheBodyHearOfEnteringStayingAndLeaving)
{
    LoadWalkerInZone();
    Witness &zone = WitnessOn("/Zone"), &walker = WitnessOn("/Walker"), &foot = WitnessOn("/Walker/Foot");
    Step(2);
    walker.transform().position({5, 0, 0});
    Step(2);
    EXPECT_THAT(zone.heard, ElementsAre("enter Foot", "stay Foot", "stay Foot", "exit Foot"));
    EXPECT_THAT(foot.heard, ElementsAre("enter Zone", "stay Zone", "stay Zone", "exit Zone"));
    // A hook goes to the collider's own object and also to that of its body, here the parent.
    EXPECT_EQ(walker.heard, foot.heard);
}

TEST_F(ContactTest, DisablingOrDestroyingEndsAPairWithoutAnExit)
{
    LoadWalkerInZone();
    Witness& zone = WitnessOn("/Zone");
    Collider& foot = Get<Collider>("/Walker/Foot");
    Step();
    zone.Take();

    foot.enabled(false);
    Step(2);
    EXPECT_THAT(zone.Take(), IsEmpty());
    // Switching the collider on starts the pair anew, with an enter and not just another stay.
    foot.enabled(true);
    Step();
    EXPECT_THAT(zone.Take(), ElementsAre("enter Foot", "stay Foot"));
    Destroy(Find("/Walker"));
    Step(3);
    EXPECT_THAT(zone.Take(), IsEmpty());
}

TEST_F(ContactTest, AColliderTakenFromItsBodyNoLongerCounts)
{
    LoadWalkerInZone();
    Witness& zone = WitnessOn("/Zone");
    Step();
    Get<Transform>("/Walker/Foot").SetParent(nullptr);
    Step();
    // Whatever the step right after the change brings is thrown away; the test asks for silence
    // from the next one on.
    zone.Take();
    Step();
    EXPECT_THAT(zone.Take(), IsEmpty());
}

TEST_F(ContactTest, APickupTouchedByTwoCollidersIsTakenOnce)
{
    Load(R"([{"name": "Coin", "components": [{"type": "SphereCollider", "trigger": true}]},
             {"name": "Hero", "components": [{"type": "RigidBody", "kinematic": true}, {"type": "BoxCollider"},
                                             {"type": "CapsuleCollider"}]}])");
    int taken = 0;
    // Both of Hero's colliders reach Coin in the same step, so a second enter is already due when
    // the first destroys Coin, and it must be dropped.
    WitnessOn("/Coin").onEnter = [&] {
        ++taken;
        Destroy(Find("/Coin"));
    };
    Step(2);
    EXPECT_EQ(taken, 1);
}

TEST_F(ContactTest, ALandingIsToldToBothAndStayGoesOnAtRest)
{
    Load(R"([{"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [9, 1, 9]}]},
             {"name": "Mist", "components": [{"type": "BoxCollider", "trigger": true}]},
             {"name": "Crate", "position": [0, 2.5, 0], "components": [{"type": "BoxCollider"}, {"type": "RigidBody"}]}])");
    Witness &floor = WitnessOn("/Floor"), &crate = WitnessOn("/Crate");
    StepSeconds(6);

    EXPECT_EQ(std::ranges::count(floor.heard, "strike Crate"), 1);
    // The crate's underside falls 2 units, and sqrt(2 * 9.81 * 2) = 6.26; the tolerance covers the
    // 0.2 gained in one step. Each side is told the other's velocity relative to its own, so the
    // two are opposite.
    EXPECT_THAT(floor.relativeVelocity, IsNear({0, -6.26f, 0}, 0.25f));
    EXPECT_EQ(crate.relativeVelocity, -floor.relativeVelocity);
    EXPECT_THAT(crate.contact.normal, IsNear(k_up));
    EXPECT_THAT(floor.contact.normal, IsNear(k_down));
    EXPECT_NEAR(floor.contact.point.y, 0, 0.001f);

    crate.Take();
    Step();
    // The order counts as well: the trigger's hook comes before the collision's.
    EXPECT_THAT(crate.heard, ElementsAre("stay Mist", "lean Floor"));
}

TEST_F(ContactTest, NothingFlyingAt120PassesThroughAThinWall)
{
    for (const char* wall :
         {R"({"type": "BoxCollider", "size": [9, 9, 0.02]})", R"({"type": "MeshCollider", "size": [9, 9, 0.02]})",
          R"({"type": "BoxCollider", "size": [9, 9, 0.02]}, {"type": "RigidBody", "mass": 500})"}) {
        for (const char* shot : {R"("SphereCollider", "radius": 0.05)", R"("BoxCollider", "size": [0.2, 0.2, 1])",
                                 R"("CapsuleCollider")"}) {
            // At 120 a shot covers 2.4 units a step. Starts spread over that same length make it
            // meet the wall at different moments within a step, not just where a step happens to
            // end.
            for (float distance = 5; distance < 7.4f; distance += 0.3f) {
                SCOPED_TRACE(fmt::format("{} at {} from {}", shot, wall, distance));
                Load(fmt::format(R"([{{"name": "Wall", "components": [{}]}},
                                     {{"name": "Shot", "position": [0, 0, {}], "components": [{{"type": {}}},
                                        {{"type": "RigidBody", "velocity": [0, 0, 120]}}]}}])",
                                 wall, -distance, shot));
                Witness& witness = WitnessOn("/Shot");
                Step(10);
                // Measured against the wall's present place, not 0, since the wall with a body is
                // itself pushed along.
                EXPECT_LT(witness.transform().position().z, Get<Transform>("/Wall").position().z);
                EXPECT_THAT(witness.heard, testing::Contains("strike Wall"));
            }
        }
    }
}
