#pragma once

#include "engine/content/reader.h"
#include "engine/input/devices.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "support/matchers.h"

#include <filesystem>

/// A world with the game's content and an empty data folder. A test fails if it logs an error that it does not take.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// Ends the world and begins another on the same data folder, as a new process would.
    void Restart(std::uint64_t seed = 0);

    /// Runs a scene given as JSON: a whole scene, or just its list of objects.
    void Load(const std::string& json);
    engine::Faults TryLoad(const std::string& json);
    /// Runs a scene of the content, or one that was provided.
    void LoadNamed(const std::string& name);
    void ProvideScene(const std::string& name, const std::string& json);
    void ProvideTemplate(const std::string& name, const std::string& json);

    /// The object at a path such as "/Hero/Skin", active or not; empty if there is none.
    static engine::Ref<engine::SceneObject> Find(std::string_view path);
    /// What --watch would print for the address.
    static std::string Watched(std::string_view address);
    /// Does what wiring would: calls the operation, or writes the member, with a JSON value if one is given.
    static void Call(std::string_view address, const std::string& withJson = {});

    /// The component at a path. The test ends if there is none.
    template <class T>
    static T& Get(std::string_view path)
    {
        if constexpr (std::same_as<T, engine::Transform>)
            return Find(path)->transform();
        else
            return *Find(path)->GetComponent<T>();
    }

    void Step(int frames = 1);
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * fps))); }
    /// Steps until `done`, and says whether that came within the time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, double maxSeconds = 10);

    // Input. What is set here is seen by the next frame, and lasts until it is set again.

    /// Drives an action by name, whichever set it is in.
    static void Hold(std::string_view action, engine::Vec2 value = {1, 0});
    static void Release(std::string_view action);
    /// Holds the action for one frame, which it steps.
    void Tap(std::string_view action);
    /// Takes a key or a gamepad button.
    static void SetKey(std::string_view key, bool down);
    /// Steps two frames: one down, one up.
    void TapKey(std::string_view key);
    static void MoveMouse(engine::Vec2 position);
    static void SetMouseButton(bool down, int button = 0);
    /// A finger goes down, moves or comes up at a screen point.
    static void Touch(engine::PointerInput::Phase phase, engine::Vec2 position, std::int64_t finger = 1);
    /// The screen point of the widget at a path.
    static engine::Vec2 CenterOf(std::string_view path);
    /// Clicks there with the mouse, and steps one frame.
    void Click(std::string_view path);

    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(m_warnings, {}); }

    double fps = 60;
    const std::filesystem::path dataFolder;

private:
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    engine::LogListener m_log;
    std::optional<engine::World> m_world;
};
