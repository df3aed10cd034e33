#include "engine/camera/camera_brain.h"
#include "engine/camera/follow_body.h"
#include "engine/camera/virtual_camera.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

class FollowCameraTest : public WorldTest {
protected:
    void Start(const std::string& moreObjects = {})
    {
        Load(R"([ { "name": "Eye", "components": [ { "type": "Camera" }, { "type": "CameraBrain" } ] },
            { "name": "Rig", "components": [ { "type": "VirtualCamera", "follow": "/Target", "lookAt": "/Hero" } ] },
            { "name": "Target", "position": [0, 1, 0] },
            { "name": "Hero", "children": [
                { "name": "Load", "position": [0, 1, -2], "components": [ { "type": "BoxCollider" } ] } ] })" +
             moreObjects + "]");
        Find("/Rig")->AddComponent<FollowBody>().distance = 10;
    }

    static Transform& eye() { return Get<Transform>("/Eye"); }
};

TEST_F(FollowCameraTest, ItKeepsBehindTheTargetAndLooksAtTheSubject)
{
    Start();
    Step();
    EXPECT_THAT(eye().position(), IsNear({0, 1, -10}));
    EXPECT_THAT(eye().forward(), IsNear(glm::normalize(Vec3(0, -1, 10))));

    Get<Transform>("/Target").eulerAngles({0, 90, 0});
    Get<CameraBrain>("/Eye").ManualUpdate();
    EXPECT_THAT(eye().position(), IsNear({-10, 1, 0}));
    EXPECT_THAT(eye().right(), IsNear({0, 0, -1}));

    Destroy(Find("/Target"));
    Destroy(Find("/Hero"));
    Step(2);
}

TEST_F(FollowCameraTest, SceneryDrawsItInAtOnceAndItEasesOutUnlessCut)
{
    Start(R"(,
        { "name": "Mist", "position": [0, 1, -3], "components": [ { "type": "BoxCollider", "trigger": true } ] },
        { "name": "Passer-by", "position": [0, 1, -4], "components": [ { "type": "CapsuleCollider" } ] },
        { "name": "Wall", "position": [0, 1, -6.5], "components": [ { "type": "BoxCollider", "size": [9, 9, 1] } ] })");
    Step();
    EXPECT_THAT(eye().position(), IsNear({0, 1, -6 + Get<FollowBody>("/Rig").radius}, 1e-3f));

    Find("/Wall")->active(false);
    Step(5);
    EXPECT_THAT(eye().position().z, testing::AllOf(testing::Lt(-5.7f), testing::Gt(-7)));
    Get<CameraBrain>("/Eye").ManualUpdate();
    EXPECT_THAT(eye().position(), IsNear({0, 1, -10}));
}

TEST_F(FollowCameraTest, ItStaysUnderACeilingThatTheTargetNearlyTouches)
{
    Start(R"(, { "position": [0, 1.7, 0], "components": [ { "type": "BoxCollider", "size": [40, 1, 40] } ] })");
    Get<Transform>("/Target").eulerAngles({20, 0, 0});
    Step();
    EXPECT_LT(eye().position().y, 1.2f);
}

} // namespace
