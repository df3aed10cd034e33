#pragma once

#include "engine/scene/scene_object.h"
#include "support/world_fixture.h"

#include <map>

/// Writes its hooks to a journal as "name.Hook", and then does whatever a test has put under that hook's name.
struct Probe : engine::Component {
    std::vector<std::string>* journal = nullptr;
    std::map<std::string, std::function<void()>> on;

    void Note(const std::string& hook)
    {
        journal->push_back(object().name + "." + hook);
        if (on.contains(hook))
            on[hook]();
    }

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnDisable() override { Note("Disable"); }
    void OnFirstFrame() override { Note("FirstFrame"); }
    void OnPhysicsStep() override { Note("PhysicsStep"); }
    void OnFrame() override { Note("Frame"); }
    void OnAfterFrame() override { Note("AfterFrame"); }
    void OnDestroy() override { Note("Destroy"); }
};

class ProbeTest : public WorldTest {
protected:
    /// The probes write to the journal as they end.
    ~ProbeTest() override { Restart(); }

    Probe& AddProbe(const std::string& name, bool active = true)
    {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.active(active);
        auto probe = std::make_unique<Probe>();
        probe->journal = &journal;
        return static_cast<Probe&>(object.AddComponent(std::move(probe)));
    }

    /// What was written since the last call, joined by spaces.
    std::string TakeJournal()
    {
        std::string text;
        for (const std::string& entry : std::exchange(journal, {}))
            text += (text.empty() ? "" : " ") + entry;
        return text;
    }

    std::vector<std::string> journal;
};
