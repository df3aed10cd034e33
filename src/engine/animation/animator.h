#pragma once

#include "engine/animation/layer_playback.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a controller on its object and those below it. Whatever it is told shows when animators next run, and may be
/// said before its own creation hook. Parameters, states and layers that the controller lacks are ignored.
///
/// Disabling it holds it where it is. Deactivating its object also takes it back to the start, parameters apart.
class Animator : public Component {
public:
    static void Declare(Declaration<Animator>& type);

    static constexpr AnimatorId Id(std::string_view name) { return ToAnimatorId(name); }

    Ref<AnimatorController> controller;
    bool unscaledTime = false; ///< It goes on while the game is paused.
    float speed = 1;

    void SetInteger(AnimatorId id, int value) { Set(id, ParameterKind::Integer, static_cast<float>(value)); }
    void SetFloat(AnimatorId id, float value) { Set(id, ParameterKind::Float, value); }
    void SetBool(AnimatorId id, bool value) { Set(id, ParameterKind::Bool, value); }
    /// A trigger stays set until a transition takes it.
    void SetTrigger(AnimatorId id) { Set(id, ParameterKind::Trigger, 1); }
    void ResetTrigger(AnimatorId id) { Set(id, ParameterKind::Trigger, 0); }

    void SetInteger(std::string_view name, int value) { SetInteger(Id(name), value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Id(name), value); }
    void SetBool(std::string_view name, bool value) { SetBool(Id(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(Id(name)); }
    void ResetTrigger(std::string_view name) { ResetTrigger(Id(name)); }

    /// Cuts to a state, at a time where 1 is its end. Without a time, a state that is still playing goes on.
    void Play(std::string_view state, int layer = 0, std::optional<float> normalizedTime = {});

    /// The name of a layer's current state; empty while it has none.
    std::string_view state(int layer = 0) const;

    /// Bools and triggers read as 0 or 1, and an unknown name as 0.
    float parameter(std::string_view name) const;

private:
    friend class Animators;

    void OnEnable() override;
    void OnDisable() override;

    /// Sets itself up for the controller if that is new. False while there is none.
    bool Prepare();
    std::vector<AnimatedMember> BindChannels(const Reader& reader) const;
    void Set(AnimatorId id, ParameterKind kind, float value);
    void Animate();

    Ref<AnimatorController> m_prepared;
    std::vector<float> m_parameters;
    std::vector<LayerPlayback> m_layers;
    std::vector<AnimatedMember> m_members; ///< By channel. Bound in the first frame that it animates.
};

} // namespace engine
