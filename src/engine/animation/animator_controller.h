#pragma once

#include "engine/animation/animator_id.h"
#include "engine/content/asset.h"
#include "engine/content/value.h"

#include <map>

namespace engine {

class Reader;

enum class ParameterKind { Integer, Float, Bool, Trigger };

/// A keyframed clip and the way it plays.
struct AnimatorState {
    static void Declare(Declaration<AnimatorState>& type);

    enum class Ease { Smooth, Linear };

    float length = 1; ///< Seconds.
    bool loop = false;
    Ease ease = Ease::Smooth;
    std::string speedParameter; ///< A float that multiplies the rate of play.
    /// By address: one value, or an object of values by time, where 1 is the state's length.
    std::map<std::string, Value> tracks;

    struct Key {
        float time;
        std::size_t value; ///< Among its channel's values.
    };

    // Worked out at load.
    std::optional<std::size_t> speedIndex;
    std::vector<std::vector<Key>> keysByChannel; ///< Empty for a channel that this state leaves alone.
};

struct AnimatorTransition {
    static void Declare(Declaration<AnimatorTransition>& type);

    std::vector<std::string> from; ///< Empty for any state.
    std::string to;
    std::vector<std::string> when; ///< All must hold: "Jump", "!Is Grounded", "Speed > 0.5".
    std::optional<float> exitTime; ///< How much of the old state must have played, where 1 is its length.
    float fade = 0;                ///< Seconds.

    struct Condition {
        enum class Test { Equal, NotEqual, AtMost, AtLeast, Less, Greater };

        std::size_t parameter;
        Test test;
        float operand;

        bool HoldsFor(float value) const;
    };

    // Worked out at load.
    std::vector<const AnimatorState*> sources;
    const AnimatorState* destination = nullptr;
    std::vector<Condition> conditions;
    std::vector<std::size_t> triggers; ///< The parameters that taking it resets.
};

/// A state machine. In each frame the first transition that applies is taken. One that leads to the current state
/// starts it over if it waited for a trigger or an exit time; otherwise it means "stay".
struct AnimatorLayer {
    static void Declare(Declaration<AnimatorLayer>& type);

    std::string start; ///< Without one, nothing plays until a transition or a call says so.
    std::map<std::string, AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(std::string_view stateName) const;
};

/// What an Animator plays. It is its own layer 0; each of `layers` overrides those before it where it has a track.
///
///     { "type": "AnimatorController", "parameters": { "Open": "Trigger" },
///       "states": { "Opening": { "length": 0.5, "tracks": {
///           "Lid.rotation": { "0": [0, 0, 0], "1": [-110, 0, 0] }, "Glow.active": true,
///           "Lid:ShapeRenderer.color": { "0": "#ffffff", "1": "#ffcc00" } } } },
///       "transitions": [ { "to": "Opening", "when": ["Open"], "fade": 0.1 } ] }
class AnimatorController : public Asset, public AnimatorLayer {
public:
    static void Declare(Declaration<AnimatorController>& type);

    std::map<std::string, ParameterKind> parameters;
    std::vector<AnimatorLayer> layers;

    /// One address that tracks drive, with all the values that their keys give it.
    struct Channel {
        std::string address;
        std::vector<Value> values;
    };

    const std::vector<Channel>& channels() const { return m_channels; }
    std::size_t layerCount() const { return layers.size() + 1; }
    const AnimatorLayer& layer(std::size_t index) const { return index == 0 ? *this : layers[index - 1]; }
    std::optional<std::size_t> FindParameter(AnimatorId id, ParameterKind kind) const;

private:
    struct Parameter {
        AnimatorId id;
        ParameterKind kind;
    };

    void Compile(Reader& reader);
    void CompileLayer(AnimatorLayer& machine, const Reader& reader);
    void CompileState(AnimatorState& state, const Reader& reader);
    void CompileCondition(std::string_view text, AnimatorTransition& transition, const Reader& reader) const;

    std::vector<Parameter> m_parameters;
    std::vector<Channel> m_channels;
};

} // namespace engine
