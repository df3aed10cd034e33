/*
 * Loads small JSON scenes, assets and templates into a test world and checks what the content
 * system makes of them. The Recipe, Gadget and Addon types register themselves, and their Declare
 * functions give the keys that the JSON may use. Tests then read the result through the live
 * objects, through Watched paths that answer in JSON text, or through the list of faults that
 * TryLoad returns. Scenes and templates that are referred to by name are provided before the load
 * that needs them. Frames advance only through Step, so delayed calls and background loads can be
 * checked to the exact frame.
 */
#include "engine/content/declaration.h"
#include "engine/content/describe.h"
#include "engine/content/json.h"
#include "engine/content/scene_loader.h"
#include "engine/content/wiring.h"
#include "support/world_fixture.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// An asset that points back into the scene: its cook is filled with a scene object, so assets and
// objects must be resolved together.
struct Recipe : Asset {
    int eggs = 1;
    Ref<SceneObject> cook;

    static void Declare(Declaration<Recipe>& type)
    {
        type.Setting("eggs", &Recipe::eggs);
        type.Setting("cook", &Recipe::cook);
    }
};
REGISTER_TYPE(Recipe);

// Declared without being registered, because it is used as a plain group inside Gadget. Its list
// is reached by nesting, as in "events": { "onCount": [...] }.
struct GadgetEvents {
    EventList<int> onCount;

    static void Declare(Declaration<GadgetEvents>& type) { type.Setting("onCount", &GadgetEvents::onCount); }
};

struct Gadget : Component {
    enum class Mode { Off, Slow, Fast };

    float speed = 0.1f;
    Mode mode = Mode::Off;
    LayerMask layers;
    Color color;
    Ref<Gadget> partner;
    std::vector<Ref<Recipe>> recipes;
    Template spawn;
    GadgetEvents events;
    int total = 0;
    bool sawPartnerFilled = false;

    void Add(int amount) { total += amount; }
    void Double() { total *= 2; }
    void OnCreate() override
    {
        // Holds only if the other gadget already exists and already has its loaded speed. In the
        // first test A is listed before B and points at it, so a loader that filled and started
        // objects one at a time would leave this false.
        sawPartnerFilled = partner && partner->speed == 7 && FindComponents<Gadget>().size() == 2;
    }

    static void Declare(Declaration<Gadget>& type)
    {
        type.Heading("Drive");
        type.Setting("speed", &Gadget::speed).Range(0.1f, 10).Tooltip("How fast.");
        type.Setting("mode", &Gadget::mode);
        type.Setting("layers", &Gadget::layers);
        type.Setting("color", &Gadget::color);
        type.Setting("partner", &Gadget::partner);
        type.Setting("recipes", &Gadget::recipes);
        type.Setting("spawn", &Gadget::spawn);
        type.Setting("events", &Gadget::events);
        // A property can be read and driven while running but is not a setting: a scene that
        // writes "total" is refused with "no such setting".
        type.Property("total", &Gadget::total);
        type.Call("Add", &Gadget::Add);
        // Shares its name with the call above and is told apart by its arguments: "with": [1000,
        // 2] arrives here and adds 2000, while a single number goes to the one-argument form.
        type.Call("Add", [](Gadget& self, int amount, int times) { self.Add(amount * times); });
        type.Call("Double", &Gadget::Double);
    }
};
REGISTER_TYPE(Gadget);

struct Addon : Component {
    Ref<Transform> mount;

    static void Declare(Declaration<Addon>& type)
    {
        // An Addon on an object without a Gadget is a load fault, as is one whose mount is left
        // out. The faults test relies on both.
        type.Requires<Gadget>();
        type.Setting("mount", &Addon::mount).Required();
    }
};
REGISTER_TYPE(Addon);

using Content = WorldTest;

TEST_F(Content, EverythingIsFilledBeforeTheFirstHook)
{
    // A names B and the Cake before either has been read, and the Cake names B in turn, so
    // references must work forwards and across assets and objects. Mode is given once by name and
    // once by number, and the layers are the two ends of the range, 0 and 31.
    Load(R"({ "assets": { "Cake": { "type": "Recipe", "eggs": 4, "cook": "/B" } },
      "objects": [ // Comments are allowed.
        { "name": "A", "components": [{ "type": "Gadget", "partner": "/B", "mode": "Fast", "layers": [0, 31],
                                        "color": "#ff000000", "recipes": ["Cake"] }] },
        { "name": "B", "rotation": [0, -90, 0], "components": [{ "type": "Gadget", "speed": 7, "mode": 1 }] } ] })");

    EXPECT_TRUE(Get<Gadget>("/A").sawPartnerFilled);
    EXPECT_EQ(Get<Gadget>("/A").recipes.at(0)->cook, Find("/B"));
    // The path follows the reference from A to B, whose mode 1 comes back by name as "Slow". The
    // angle of -90 likewise reads back as 270.
    EXPECT_EQ(Watched("/A:Gadget.partner.mode"), R"("Slow")");
    EXPECT_EQ(Watched("/A:Gadget.layers"), "[0,31]");
    EXPECT_EQ(Watched("/A:Gadget.color"), "[1.0,0.0,0.0,0.0]");
    EXPECT_EQ(Watched("/B:Transform.eulerAngles"), "[0.0,270.0,0.0]");
    EXPECT_EQ(Watched("/B.active"), "true");
    // In turn: no such object, no such component, no such member, and a reference that is empty
    // because B has no partner. Each gives null rather than an error.
    for (const char* nothing : {"/C", "/A:Addon", "/A:Gadget.size", "/B:Gadget.partner.mode"})
        EXPECT_EQ(Watched(nothing), "null") << nothing;
}

TEST_F(Content, WiringPassesItsOwnValueOrTheEvents)
{
    Load(
        R"([{ "name": "A", "children": [{ "name": "Lamp" }], "components": [{ "type": "Gadget", "events": { "onCount": [
        { "call": ".:Gadget.Add" }, { "call": ".:Gadget.Double" }, { "call": ".:Gadget.Add", "with": 100 },
        { "call": ".:Gadget.Add", "with": [1000, 2] }, { "call": "Lamp.active", "with": false } ] } }] }])");
    Gadget& gadget = Get<Gadget>("/A");
    // Added after loading, so it runs after the five wired calls. Its sign change shows the order,
    // since negating earlier would give another total.
    gadget.events.onCount.AddListener(gadget, [&](int) { gadget.total *= -1; });

    // Calls without "with" that take a number receive the event's 3. The total goes 3, doubled to
    // 6, plus 100 is 106, plus 1000 * 2 is 2106, and the listener makes it -2106.
    gadget.events.onCount.Invoke(3);
    EXPECT_EQ(gadget.total, -2106);
    EXPECT_FALSE(Find("/A/Lamp")->active());

    // Disabling the gadget must not cancel a delayed call. Half a second is 30 steps here, so
    // nothing has happened after 29 and the doubling comes with the next one.
    gadget.enabled(false);
    CallLater(gadget, "Double", 0.5f);
    Step(29);
    EXPECT_EQ(gadget.total, -2106);
    Step();
    EXPECT_EQ(gadget.total, -4212);
}

TEST_F(Content, AnInstanceHoldsOverItsTemplate)
{
    ProvideTemplate(
        "Inner", R"({ "position": [1, 0, 0], "components": [{ "type": "Gadget", "speed": 1, "partner": "/Gone" }] })");
    // Each layer overrides the one inside it: speed is 1 in Inner, 2 through Outer and 3 in the
    // scene's instance. Setting partner to null also replaces "/Gone", which names no object in
    // the scene, before it has to be resolved.
    ProvideTemplate(
        "Outer",
        R"({ "children": [{ "template": "Inner", "set": { ".:Gadget.speed": 2, ".:Gadget.partner": null } }] })");
    Load(
        R"([{ "name": "A", "template": "Outer", "position": [0, 5, 0], "set": { "Inner:Gadget.speed": 3, "Inner.active": false } }])");

    EXPECT_EQ(Get<Gadget>("/A/Inner").speed, 3);
    EXPECT_FALSE(Find("/A/Inner")->active());
    EXPECT_THAT(Get<Transform>("/A/Inner").position(), IsNear({1, 5, 0}));

    // Made from the template, not from the instance A, so its speed is Outer's 2. The quarter turn
    // carries Inner's offset of (1, 0, 0) to (0, 0, -1), which puts it at z = 9 - 1 = 8.
    SceneObject& copy = Instantiate({"Outer"}, {0, 0, 9}, FromEuler({0, 90, 0}));
    EXPECT_EQ(copy.GetComponentInChildren<Gadget>()->speed, 2);
    EXPECT_THAT(Get<Transform>("/Outer/Inner").position(), IsNear({0, 0, 8}));
}

TEST_F(Content, EveryFaultIsListedWithItsPlaceAndNothingRuns)
{
    Load(R"([{ "name": "Old" }])");
    ProvideTemplate("Loop", R"({ "children": [{ "template": "Loop" }] })");
    ProvideTemplate("Broken", R"({ "components": [{ "type": "Gadget", "sped": 1 }] })");
    // One load gathers faults from the scene and from both templates, so a mistake must not stop
    // the reading of what follows it. Faults inside a template are listed under the template's own
    // file.
    const Faults faults = TryLoad(R"([
        { "name": "A", "colour": 1, "layer": 32, "components": [{ "type": "Gizmo" }, { "type": "Recipe" },
          { "type": "Gadget", "speed": 11, "mode": "Warp", "partner": "Nobody", "recipes": ["../secret"], "total": 1,
            "spawn": "Broken", "events": { "onCount": [{ "call": ".:Gadget.Fly" }, { "call": ".:Gadget.Add", "with": "x" }] } }] },
        { "name": "B", "template": "Loop", "position": [1, 2], "components": [{ "type": "Addon" }] },
        { "name": "C", "components": [{ "type": "Addon", "mount": "." }], "set": { "/A:Gadget.speed": 1 } } ])");

    const std::pair<const char*, const char*> expected[] = {
        {"scenes/Test.json: /A.colour", "no such key"},
        {"/A.layer", "from 0 to 31"},
        {"/A.components[0].type", "Gizmo"},
        {"/A.components[1].type", "Recipe"},
        {"/A:Gadget.speed", "a number from 0.1 to 10,"},
        {"/A:Gadget.mode", "one of Off, Slow, Fast"},
        {"/A:Gadget.partner", "no object at \"Nobody\""},
        {"/A:Gadget.recipes[0]", "inside the content folder"},
        {"/A:Gadget.total", "no such setting"},
        {"/A:Gadget.events.onCount[0]", "Fly"},
        {"/A:Gadget.events.onCount[1].with", "a whole number"},
        {"templates/Broken.json: /Broken:Gadget.sped", "no such setting"},
        {"templates/Loop.json", "contains itself"},
        {"/B.position", "3 numbers"},
        {"/B:Addon.mount", "must be set"},
        {"/C:Addon", "needs a Gadget"},
        {"/C.set", "outside"},
    };
    for (const auto& [where, what] : expected)
        EXPECT_THAT(faults, Contains(AllOf(HasSubstr(where), HasSubstr(what))));
    // Together with the rows above, the count keeps out extra faults, such as a second report that
    // follows from a first one.
    EXPECT_EQ(faults.size(), std::size(expected));
    // A refused load leaves the running scene as it was: the old object stays and none of the new
    // ones appear.
    EXPECT_TRUE(Find("/Old") && !Find("/A"));

    EXPECT_THAT(TryLoad("{\n\"objects\": [,]}"),
                ElementsAre(AllOf(HasSubstr("scenes/Test.json"), HasSubstr("line 2"))));
    // Nesting this deep must end in one ordinary fault, not in exhausting the stack.
    EXPECT_THAT(TryLoad(std::string(100000, '[')), ElementsAre(HasSubstr("too deeply")));
}

TEST_F(Content, AFaultSaysWhatIsWrongWithTheValueAsItWasWritten)
{
    // The numbers straddle the limits of the types: 3e38 still fits a float but is refused as a
    // position, 1e39 fits only a double, and 1e308 is close to a double's own limit. Each case
    // must give exactly one fault.
    const struct {
        const char* settings;
        const char* said;
    } cases[] = {
        {R"("position": [3e38, 0, 0])", "expected smaller numbers"},
        {R"("position": [1e39, 0, 0])", "expected smaller numbers"},
        {R"("position": [0, 1e308, 0])", "expected smaller numbers"},
        {R"("position": [0, 1])", "expected a list of 3 numbers"},
        {R"("components": [{ "type": "Gadget", "speed": 0 }])", "expected a number from 0.1 to 10, found 0"},
        {R"("components": [{ "type": "Gadget", "speed": 1e39 }])", "expected a number from 0.1 to 10, found"},
        {R"("components": [{ "type": "Gadget", "color": [1e39, 0, 0] }])", "expected smaller numbers"},
    };
    for (const auto& [settings, said] : cases)
        EXPECT_THAT(TryLoad(fmt::format(R"([{{ "name": "A", {} }}])", settings)), ElementsAre(HasSubstr(said)))
            << settings;

    // The length is passed because the text holds zero bytes, at which a plain C string would end.
    // The literal is split after \x18 because the f that follows is a hexadecimal digit and would
    // be read as part of the escape.
    const std::string binary("\0\0\0\x18"
                             "ftypmp42\0\0\0\0",
                             16); // The start of a video.
    EXPECT_THAT(TryLoad(binary), ElementsAre(AllOf(HasSubstr("scenes/Test.json"), HasSubstr("not JSON text"))));
}

TEST_F(Content, ALoadTakesFramesAndSparesSurvivors)
{
    ProvideScene("Next", R"([{ "name": "New", "components": [{ "type": "Gadget", "partner": "/Kept" }] }])");
    Load(R"([{ "name": "Kept", "components": [{ "type": "Gadget" }] }, { "name": "Old" }])");
    Find("/Kept")->SurviveSceneLoads();

    // Both loads are asked for before any frame runs. The failing one must neither remove the
    // current scene nor hold up the one behind it.
    const auto missing = Service<SceneLoader>().Load("Nowhere");
    const auto load = Service<SceneLoader>().Load("Next");
    Step(3);
    EXPECT_TRUE(missing->done && missing->failed && Find("/Old"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    // After three steps the second load has begun but not finished, and the fourth step completes
    // it. A change in how the work is divided over frames shows up here.
    EXPECT_TRUE(load->progress > 0 && !load->done);

    Step();
    EXPECT_TRUE(load->done && !load->failed && !Find("/Old"));
    EXPECT_EQ(Service<SceneLoader>().activeName(), "Next");
    // The new scene can refer by path to an object that survived from the old one, and gets that
    // very object.
    EXPECT_EQ(Get<Gadget>("/New").partner, &Get<Gadget>("/Kept"));
}

TEST_F(Content, DescriptionsComeFromTheDeclaration)
{
    const Value types = DescribeTypes();
    const Value& gadget = *types.Find("Gadget");
    // The default comes from the member's initializer and must print as 0.1, not as the longer
    // decimal that a float widened to a double would show. The two Add overloads appear under one
    // name.
    EXPECT_EQ(ToJson(*gadget.Find("fields")->Find("speed")),
              R"({"default":0.1,"heading":"Drive","tooltip":"How fast."})");
    EXPECT_EQ(ToJson(*gadget.Find("calls")), R"(["Add","Double"])");
}

} // namespace
