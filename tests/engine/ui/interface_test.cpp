/*
 * Builds canvases from JSON, works them by mouse, key, gamepad and touch, and checks which widgets
 * respond. LoadCanvas puts widgets under a canvas named UI, hooks the buttons to `clicks` and runs
 * a frame; a test then feeds input, steps, and reads `clicks`, the selection or what a Spy noted.
 * Input given between two steps is played out in order, so a press and its release may share a
 * frame. Widget positions are offsets from the parent, pointer positions count from the screen's
 * corner: a widget at (-400, 0) is touched at (240, 360).
 */
#include "engine/ui/interface.h"

#include "engine/input/action_set.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_group.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using Phase = PointerInput::Phase;

/// Writes down its pointer hooks by their initials.
struct Spy : Component {
    std::string heard;
    Vec2 last;

    void Note(char hook, const PointerEvent& event)
    {
        heard += hook;
        last = event.position;
    }
    void OnPointerEnter(const PointerEvent& event) override { Note('E', event); }
    void OnPointerLeave(const PointerEvent& event) override { Note('L', event); }
    void OnPointerDown(const PointerEvent& event) override { Note('D', event); }
    void OnPointerDrag(const PointerEvent& event) override { Note('M', event); }
    void OnPointerUp(const PointerEvent& event) override { Note('U', event); }
    void OnPointerClick(const PointerEvent& event) override { Note('C', event); }
};

struct InterfaceTest : WorldTest {
    // Grows through a test, names joined without a gap, so later expectations repeat the earlier
    // clicks unless the test empties it.
    std::string clicks;

    // `components` and `children` are pasted in as they are, so they must be JSON list items
    // without the brackets; empty text gives an empty list.
    static std::string Widget(const char* name, int x, int y, const char* components, const std::string& children = "")
    {
        return fmt::format(R"({{"name": "{}", "position": [{}, {}, 0], "components": [{}], "children": [{}]}})", name,
                           x, y, components, children);
    }

    static std::string Plain(const char* name, int x, int y) { return Widget(name, x, y, R"({"type": "Button"})"); }

    /// Each button adds its name to `clicks`.
    void LoadCanvas(const std::vector<std::string>& widgets)
    {
        std::string children;
        for (const std::string& widget : widgets)
            children += (children.empty() ? "" : ",") + widget;
        Load("[" + Widget("UI", 0, 0, R"({"type": "Canvas"})", children) + "]");
        // Buttons under inactive objects are hooked too, as they may be shown later. The Ref is
        // captured by copy because the loop's reference ends before any click.
        for (const Ref<Button>& button : Find("/UI")->GetComponentsInChildren<Button>(Inactive::Include))
            button->onClick.AddListener(*button, [this, button] { clicks += button->object().name; });
        Step();
    }

    static std::string Selected()
    {
        const Ref<SceneObject> selected = Service<Interface>().selected();
        return selected ? selected->name : "";
    }

    // Enables the whole set and not just the named action, so a call has its use even when the
    // result is dropped.
    static Ref<InputAction> EnabledAction(std::string_view name)
    {
        Loading loading;
        auto& actions = dynamic_cast<ActionSet&>(*Reader(loading, "").FindAsset("PlayerActions"));
        actions.Enable();
        return actions.Find(name);
    }

    // Fills its parent. The Image's alpha and the WidgetGroup's opacity are two separate ways to
    // make it invisible.
    const char* const k_cover =
        R"({"type": "Rectangle", "stretch": [1, 1]}, {"type": "Image"}, {"type": "WidgetGroup"})";
};

TEST_F(InterfaceTest, APressFollowsItsWidgetAndClicksOnlyIfItEndsThere)
{
    // The icon lies over the button but handles no pointer itself, so the press goes to the button
    // around it.
    LoadCanvas({Widget("A", 0, 0, R"({"type": "Button"})", Widget("Icon", 0, 0, R"({"type": "Image"})"))});
    Spy& spy = Find("/UI/A")->AddComponent<Spy>();
    Click("/UI/A");
    EXPECT_EQ(spy.heard, "EDUC");

    // The pointer is still over A from the click, so no E comes first. Moved off while held, A
    // hears M and L, then U without C because the release is elsewhere.
    SetMouseButton(true);
    MoveMouse({10, 10});
    Step();
    SetMouseButton(false);
    Step();
    EXPECT_EQ(spy.heard, "EDUCDMLU");
    EXPECT_EQ(clicks, "A");

    Get<Button>("/UI/A").interactable = false;
    Click("/UI/A");
    Call("/UI/A:Button.Click");
    EXPECT_EQ(clicks, "A");
}

TEST_F(InterfaceTest, OnlyWhatCanBeSeenCoversAButton)
{
    LoadCanvas({Widget("A", 0, 0, R"({"type": "Button"}, {"type": "ActionPress", "bindings": ["B"]})"),
                Widget("Cover", 0, 0, k_cover)});
    // One click each by pointer, by Enter and by the bound key: AAA means that all three reached
    // A, an empty string that none did. Taking `clicks` also clears it for the next round.
    const auto tryEveryWay = [&] {
        Click("/UI/A");
        TapKey("Enter");
        TapKey("B");
        return std::exchange(clicks, "");
    };
    EXPECT_EQ(tryEveryWay(), "");
    Get<WidgetGroup>("/UI/Cover").opacity = 0;
    EXPECT_EQ(tryEveryWay(), "AAA");
    Get<WidgetGroup>("/UI/Cover").opacity = 1;
    EXPECT_EQ(tryEveryWay(), "");
    Get<Image>("/UI/Cover").color.a = 0;
    EXPECT_EQ(tryEveryWay(), "AAA");
    Get<Canvas>("/UI").enabled(false);
    EXPECT_EQ(tryEveryWay(), "");
}

TEST_F(InterfaceTest, AKeyPressesAButtonWhereItCanBeSeenWhenItsMiddleIsCovered)
{
    // The button is 100 high about the screen's middle, y 360; the cover hides all of it above y 330.
    LoadCanvas({Widget("A", 0, 0, R"({"type": "Button"}, {"type": "ActionPress", "bindings": ["B"]})"),
                Widget("Cover", 0, 80, R"({"type": "Rectangle", "size": [300, 200]}, {"type": "Image"})")});
    Spy& spy = Find("/UI/A")->AddComponent<Spy>();
    TapKey("B");
    EXPECT_EQ(clicks, "A");
    EXPECT_LT(spy.last.y, 330);
    EXPECT_GE(spy.last.y, 310);

    // 360 + 50 - 100 = 310: the cover's lower edge is now level with the button's.
    Find("/UI/Cover")->transform().localPosition({0, 50, 0});
    TapKey("B");
    EXPECT_EQ(clicks, "A") << "wholly covered";
}

TEST_F(InterfaceTest, KeysMoveTheSelectionByPlaceAndRepeatAfterADelayEvenWhilePaused)
{
    LoadCanvas({Plain("A", -400, 0), Plain("Below", -300, -200), Plain("B", -200, 0),
                Widget("Locked", 0, 0, R"({"type": "Button", "interactable": false})"), Plain("C", 200, 0),
                Plain("D", 400, 0), Plain("OffScreen", 900, 0)});
    Time::timeScale(0);
    // With nothing selected, the first key press picks a button and does not move on from it.
    TapKey("Down");
    EXPECT_EQ(Selected(), "A");

    // One move comes at once. After 0.45 s there has been no repeat, and by 0.55 s just one, past
    // the locked button to C. A further second ends at D, since OffScreen lies at 640 + 900 =
    // 1540, beyond the edge.
    SetKey("Right", true);
    StepSeconds(0.45);
    EXPECT_EQ(Selected(), "B");
    StepSeconds(0.1);
    EXPECT_EQ(Selected(), "C");
    StepSeconds(1);
    EXPECT_EQ(Selected(), "D");
    SetKey("Right", false);

    // A tap that is over before the frame begins.
    SetKey("Gamepad/Down", true);
    SetKey("Gamepad/Down", false);
    Step();
    Tap("Submit");
    EXPECT_EQ(clicks, "Below");
}

TEST_F(InterfaceTest, AButtonThatStopsTakingPressesHandsTheSelectionToItsNearestNeighbour)
{
    LoadCanvas({Plain("Far", -400, 0), Plain("Buy", 0, -100), Plain("Near", 0, 20), Plain("Aside", 300, -100)});
    Service<Interface>().Select(Find("/UI/Buy"));
    // The button has to be seen usable while it is selected; locking it then hands the selection
    // on.
    Step();
    Get<Button>("/UI/Buy").interactable = false;
    Step();
    // Near is 120 away, Aside 300 and Far about 412: distance decides, not the order in the list.
    EXPECT_EQ(Selected(), "Near");

    // A selection that was never usable is left where it was put, and Enter on it clicks nothing.
    Service<Interface>().Select(Find("/UI/Buy"));
    Step(2);
    EXPECT_EQ(Selected(), "Buy");
    // Nor does a button that goes out of sight hand anything on.
    Get<Button>("/UI/Buy").interactable = true;
    Step();
    Find("/UI/Buy")->active(false);
    Step();
    EXPECT_EQ(Selected(), "Buy");
    EXPECT_EQ(clicks, "");
}

TEST_F(InterfaceTest, APanelTakesTheKeysOnlyWhileItShowsAndItsSubmitIsNoJump)
{
    LoadCanvas(
        {Widget("Hud", 0, 300, R"({"type": "Button", "navigable": false})"),
         Widget("Pause", 0, 0, R"({"type": "WidgetGroup", "opacity": 0})",
                Plain("Quit", 0, 150) + "," + Widget("Resume", 0, 0, R"({"type": "Button", "preferred": true})"))});
    const Ref<InputAction> jump = EnabledAction("Jump");
    int jumps = 0;
    World::Current().OnStage(Stage::Camera, [&] { jumps += jump->pressed(); });

    // Keys cannot reach Hud, so both presses of Space go to the game as jumps.
    Click("/UI/Hud");
    TapKey("Space");
    TapKey("Space");
    EXPECT_EQ(clicks, "Hud");
    EXPECT_EQ(jumps, 2);

    // W is held from before the panel opens and must not move the selection up to Quit. Space then
    // finds the preferred Resume, and that press is a submit and not a third jump.
    SetKey("W", true);
    Step();
    Get<WidgetGroup>("/UI/Pause").opacity = 1;
    StepSeconds(1);
    TapKey("Space");
    EXPECT_EQ(clicks, "HudResume");
    EXPECT_EQ(jumps, 2);
}

TEST_F(InterfaceTest, DraggingACardScrollsInsteadOfClickingAndKeysReachCardsOutOfSight)
{
    LoadCanvas({Widget("View", 0, 0, R"({"type": "ScrollView"})",
                       Widget("Row", 0, 0, R"({"type": "RowLayout", "spacing": 0})",
                              Plain("A", 0, 0) + "," + Plain("B", 0, 0) + "," + Plain("C", 0, 0)))});
    // Press, drag and release all fall in one frame. The drag of 40 units scrolls by 0.2, so the
    // whole range is 200, and it takes the click away from the card.
    MoveMouse({640, 360});
    SetMouseButton(true);
    MoveMouse({600, 360});
    SetMouseButton(false);
    Step();
    EXPECT_FLOAT_EQ(Get<ScrollView>("/UI/View").horizontalPosition, 0.2f);
    EXPECT_EQ(clicks, "");

    TapKey("D");
    TapKey("D");
    EXPECT_EQ(Selected(), "C");
}

TEST_F(InterfaceTest, FingersWorkAStickAButtonAndAnInvisibleAreaAtOnce)
{
    LoadCanvas({Widget("Look", 0, 0, ""),
                Widget("Stick", -400, 0, R"({"type": "Image"}, {"type": "TouchStick", "control": "Screen/Move"})"),
                Widget("Jump", 400, 0, R"({"type": "Image"}, {"type": "TouchButton", "control": "Screen/Jump"})")});
    Spy& look = Find("/UI/Look")->AddComponent<Spy>();
    // Fingers 3 and 4 both land on Look, yet it hears a single D and M: one finger holds a widget
    // at a time. Finger 1 moves 30 up for a value of 0.5, so 60 would be full tilt.
    Devices& devices = Service<Devices>();
    devices.Touch(Phase::Down, 1, {240, 360});
    devices.Touch(Phase::Down, 2, {1040, 360});
    devices.Touch(Phase::Down, 3, {640, 600});
    devices.Touch(Phase::Down, 4, {700, 600});
    devices.Touch(Phase::Move, 1, {240, 390});
    devices.Touch(Phase::Move, 3, {600, 600});
    devices.Touch(Phase::Move, 4, {750, 600});
    Step();
    EXPECT_EQ(EnabledAction("Movement")->value(), Vec2(0, 0.5f));
    EXPECT_TRUE(EnabledAction("Jump")->held());
    EXPECT_EQ(look.heard, "DM");

    // No Step follows: hiding the controls lets go of them at once.
    Find("/UI")->active(false);
    EXPECT_EQ(EnabledAction("Movement")->value(), Vec2());
    EXPECT_FALSE(EnabledAction("Jump")->held());
}

TEST_F(InterfaceTest, AnActionDragsAsAFingerWould)
{
    LoadCanvas(
        {Widget("Look", 0, 0, R"({"type": "ActionDrag", "actions": "PlayerActions", "action": "Look", "speed": 600})"),
         Widget("Stick", 100, 0, R"({"type": "Image"}, {"type": "ActionDrag", "bindings": ["WASD"], "range": 50})")});
    EnabledAction("Look");
    Spy& look = Find("/UI/Look")->AddComponent<Spy>();
    Spy& stick = Find("/UI/Stick")->AddComponent<Spy>();

    Service<Devices>().MoveMouse({-50, -50}, {30, 0});
    SetKey("Right", true);
    SetKey("W", true);
    // At 600 a second, three frames of 1/60 s drag Look by 30, from 640 to 670, with an M in each.
    // The stick goes straight to its range, from 360 to 410, and sends one M because the direction
    // then stays the same.
    Step(3);
    SetKey("Right", false);
    SetKey("W", false);
    Step();
    EXPECT_EQ(look.heard, "DMMMU");
    EXPECT_THAT(look.last, IsWithin(Vec2(670, 360), 0.01f));
    EXPECT_EQ(stick.heard, "DMU");
    EXPECT_EQ(stick.last, Vec2(740, 410));
}

TEST_F(InterfaceTest, AHeldWidgetIsLetGoWhenItsCanvasIsHidden)
{
    LoadCanvas({Widget("Fire", 0, 0, R"({"type": "Button"}, {"type": "ActionPress", "bindings": ["Space"]},
        {"type": "PointerRelay", "onDown": [{"call": "Flame.active", "with": true}],
                                 "onUp": [{"call": "Flame.active", "with": false}]})",
                       R"({"name": "Flame", "active": false})")});
    // Space can also submit a selected button. With navigation off, it reaches Fire through
    // ActionPress alone.
    Get<Canvas>("/UI").navigable = false;
    SetKey("Space", true);
    Step(5);
    EXPECT_TRUE(Find("/UI/Fire/Flame")->active());
    // Hiding must send the up hook, or the flame would stay on, but it must not click.
    Get<Canvas>("/UI").enabled(false);
    Step();
    EXPECT_FALSE(Find("/UI/Fire/Flame")->active());
    EXPECT_EQ(clicks, "");
}

TEST_F(InterfaceTest, AKeyClicksOneButtonThatAPointerCouldClick)
{
    const std::string back = R"({"type": "Button"}, {"type": "ActionPress", "bindings": ["Escape", "Gamepad/East"]})";
    LoadCanvas({Widget("Modes", 0, 0, R"({"type": "WidgetGroup"})", Widget("Back", 0, 0, back.c_str())),
                Widget("Shop", 0, 200, R"({"type": "WidgetGroup", "opacity": 0})", Widget("Back", 0, 0, back.c_str())),
                Widget("Levels", 0, 0, k_cover, Widget("Back", 0, 0, back.c_str()))});
    // The levels cover the modes, and their back button uncovers them: a second button must wait for a second press.
    Get<Button>("/UI/Levels/Back").onClick.AddListener(*Find("/UI"), [this] { Find("/UI/Levels")->active(false); });
    TapKey("Escape");
    EXPECT_EQ(clicks, "Back");
    EXPECT_FALSE(Find("/UI/Levels")->active());
    TapKey("Escape");
    EXPECT_EQ(clicks, "BackBack");

    // A hidden panel takes no keys, nor does one that shows but takes no input, nor a hidden canvas.
    Get<WidgetGroup>("/UI/Modes").interactable = false;
    // No button can take this: Levels is inactive, Modes takes no input and Shop still has opacity
    // 0.
    TapKey("Escape");
    Get<WidgetGroup>("/UI/Shop").opacity = 1;
    Get<Canvas>("/UI").enabled(false);
    TapKey("Escape");
    EXPECT_EQ(clicks, "BackBack");
    Get<Canvas>("/UI").enabled(true);
    // Shop's button takes this one, as Modes is still blocked.
    TapKey("Escape");
    EXPECT_EQ(clicks, "BackBackBack");
}

TEST_F(InterfaceTest, AKeyOfOneLayoutWorksAButtonElsewhereWhileThatLayoutShows)
{
    LoadCanvas({Plain("Camera", 0, 200),
                Widget("Touch", 0, -200, R"({"type": "ActionPress", "bindings": ["C"], "widget": "../Camera"})")});
    Spy& camera = Find("/UI/Camera")->AddComponent<Spy>();
    TapKey("C");
    EXPECT_EQ(clicks, "Camera");
    EXPECT_EQ(camera.heard, "DUC");
    // The key presses at the middle of the target and not of its own widget: 360 + 200 = 560.
    EXPECT_EQ(camera.last, Vec2(640, 560));

    Find("/UI/Touch")->active(false);
    // Camera still shows, but the key belongs to Touch and goes with it.
    TapKey("C");
    EXPECT_EQ(clicks, "Camera");
}

} // namespace
} // namespace engine
