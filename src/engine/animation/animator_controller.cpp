/*
 * Compiles a controller's settings into a form that animators can run without looking up names.
 * Parameters become ids with a kind, conditions refer to them by index, and transitions point
 * straight at their states. Tracks with the same address share one channel across all states and
 * layers, and the channel collects their values while each state keeps keys with indices into
 * them. The controller is itself layer 0, and the entries of its layers setting follow it. Names
 * that lead nowhere are reported through the Reader, and compiling goes on to find further faults.
 */
#include "engine/animation/animator_controller.h"

#include "engine/content/declaration.h"

#include <charconv>

namespace engine {
namespace {

using Condition = AnimatorTransition::Condition;

/// In the order of Condition::Test.
constexpr std::array<std::string_view, 6> k_comparisons{" == ", " != ", " <= ", " >= ", " < ", " > "};

std::optional<float> ParseNumber(std::string_view text)
{
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "0.5" passes and "0.5s" does not. The test for finite
    // values is needed because from_chars also accepts "inf" and "nan".
    const bool isNumber = error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::vector<AnimatorState::Key> ReadKeys(const Value& track, std::vector<Value>& values, const Reader& reader)
{
    std::vector<AnimatorState::Key> keys;
    const auto add = [&](float time, const Value& value) {
        // The key stores where its value is about to land. If the channel already holds two
        // values, a track with keys at 0 and 1 gets the indices 2 and 3.
        keys.push_back({time, values.size()});
        values.push_back(value);
    };

    // A track that is a plain value and no record is constant: a single key at time 0.
    if (!track.AsRecord()) {
        add(0, track);
        return keys;
    }
    for (const auto& [text, value] : *track.AsRecord()) {
        const std::optional<float> time = ParseNumber(text);
        // Times must strictly rise, so a repeated one is refused as well. A refused key is left
        // out, and the rest of the track is still read.
        if (time && *time >= 0 && *time <= 1 && (keys.empty() || *time > keys.back().time))
            add(*time, value);
        else
            reader.Expected("times that rise from 0 to 1", text);
    }
    return keys;
}

} // namespace

bool Condition::HoldsFor(float value) const
{
    switch (test) {
    case Test::Equal:
        return value == operand;
    case Test::NotEqual:
        return value != operand;
    case Test::AtMost:
        return value <= operand;
    case Test::AtLeast:
        return value >= operand;
    case Test::Less:
        return value < operand;
    case Test::Greater:
        return value > operand;
    }
    return false;
}

const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const
{
    for (const auto& [key, state] : states)
        if (key == stateName)
            return &state;
    return nullptr;
}

std::optional<std::size_t> AnimatorController::FindParameter(AnimatorId id, ParameterKind kind) const
{
    for (std::size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].id == id && m_parameters[i].kind == kind)
            return i;
    return std::nullopt;
}

// Parameters go first, because states and conditions look them up in m_parameters. Everything is
// appended, so a second call on the same controller would add parameters and conditions twice.
void AnimatorController::Compile(Reader& reader)
{
    for (const auto& [key, kind] : parameters)
        m_parameters.push_back({ToAnimatorId(key), kind});

    CompileLayer(*this, reader);
    // Item 0 of the setting is layer 1 for an animator, but faults are reported under its place in
    // the setting.
    for (std::size_t i = 0; i < layers.size(); ++i)
        CompileLayer(layers[i], reader.Inside("layers").Item(i));
}

void AnimatorController::CompileLayer(AnimatorLayer& machine, const Reader& reader)
{
    const auto stateNamed = [&](const std::string& stateName, const Reader& asker) {
        const AnimatorState* state = machine.FindState(stateName);
        if (!state)
            asker.Expected("the name of a state", stateName);
        return state;
    };

    // An empty start is allowed. The pointer is not kept here; the call only checks the name.
    if (!machine.start.empty())
        stateNamed(machine.start, reader.Inside("start"));
    for (auto& [key, state] : machine.states)
        CompileState(state, reader.Inside("states").Inside(key));

    for (std::size_t i = 0; i < machine.transitions.size(); ++i) {
        AnimatorTransition& transition = machine.transitions[i];
        const Reader here = reader.Inside("transitions").Item(i);
        for (const std::string& source : transition.from)
            transition.sources.push_back(stateNamed(source, here.Inside("from")));
        transition.destination = stateNamed(transition.to, here.Inside("to"));
        for (const std::string& condition : transition.when)
            CompileCondition(condition, transition, here.Inside("when"));
    }
}

void AnimatorController::CompileState(AnimatorState& state, const Reader& reader)
{
    state.speedIndex = FindParameter(ToAnimatorId(state.speedParameter), ParameterKind::Float);
    // An empty name means that no parameter sets the speed, which is no fault.
    if (!state.speedIndex && !state.speedParameter.empty())
        reader.Inside("speedParameter").Expected("the name of a float parameter", state.speedParameter);

    for (const auto& [address, track] : state.tracks) {
        // Channels are numbered in the order in which their addresses first turn up, whichever
        // layer that is in.
        const std::size_t channel = std::ranges::find(m_channels, address, &Channel::address) - m_channels.begin();
        if (channel == m_channels.size())
            m_channels.push_back({address, {}});
        // The list grows only to the channels known so far. If the first state has one track and
        // the second adds another address, the first keeps one entry and the second has two. A
        // channel past the end, or with an empty entry, has no keys in that state.
        state.keysByChannel.resize(m_channels.size());
        state.keysByChannel[channel] = ReadKeys(track, m_channels[channel].values, reader.Inside(address));
    }
}

void AnimatorController::CompileCondition(std::string_view text, AnimatorTransition& transition,
                                          const Reader& reader) const
{
    // Without a comparison, "grounded" means that the value is not 0, and "!grounded" that it is
    // 0.
    const bool isNegated = text.starts_with('!');
    std::string_view parameterName = text.substr(isNegated ? 1 : 0);
    Condition::Test test = isNegated ? Condition::Test::Equal : Condition::Test::NotEqual;
    std::optional<float> operand = 0;
    for (std::size_t i = 0; i < k_comparisons.size(); ++i) {
        // "speed >= 2.5" matches the fourth entry, so the name is "speed", the test AtLeast and
        // the operand 2.5. The spaces are part of the match, which keeps " < " from being found
        // inside " <= ".
        if (const std::size_t at = text.find(k_comparisons[i]); at != text.npos) {
            parameterName = text.substr(0, at);
            test = static_cast<Condition::Test>(i);
            operand = ParseNumber(text.substr(at + k_comparisons[i].size()));
        }
    }

    const auto parameter = std::ranges::find(m_parameters, ToAnimatorId(parameterName), &Parameter::id);
    // The operand is missing here when the text after the comparison is no number.
    if (parameter == m_parameters.end() || !operand)
        return reader.Expected("a parameter: alone, after \"!\" or compared with a number", std::string(text));

    const std::size_t index = parameter - m_parameters.begin();
    transition.conditions.push_back({index, test, *operand});
    // A transition uses up the triggers it lists. One that waits for a trigger to be unset has
    // nothing to use up.
    if (parameter->kind == ParameterKind::Trigger && !isNegated)
        transition.triggers.push_back(index);
}

void AnimatorState::Declare(Declaration<AnimatorState>& type)
{
    type.Setting("length", &AnimatorState::length).Range(0.001);
    type.Setting("loop", &AnimatorState::loop);
    type.Setting("ease", &AnimatorState::ease);
    type.Setting("speedParameter", &AnimatorState::speedParameter);
    type.Setting("tracks", &AnimatorState::tracks);
}

void AnimatorTransition::Declare(Declaration<AnimatorTransition>& type)
{
    type.Setting("from", &AnimatorTransition::from);
    type.Setting("to", &AnimatorTransition::to);
    type.Setting("when", &AnimatorTransition::when);
    type.Setting("exitTime", &AnimatorTransition::exitTime).Range(0);
    type.Setting("fade", &AnimatorTransition::fade).Range(0);
}

void AnimatorLayer::Declare(Declaration<AnimatorLayer>& type)
{
    type.Setting("start", &AnimatorLayer::start).Tooltip("The first state. Without one, nothing plays at first.");
    type.Setting("states", &AnimatorLayer::states)
        .Tooltip("By name, each with length, loop, ease (Smooth or Linear), speedParameter and tracks. A track is an "
                 "address, or path.position, .rotation or .scale, with a value or with values by time from 0 to 1.");
    type.Setting("transitions", &AnimatorLayer::transitions)
        .Tooltip("Each with from (none is any state), to, when, exitTime and fade. The first that applies is taken.");
}

void AnimatorController::Declare(Declaration<AnimatorController>& type)
{
    // This puts start, states and transitions directly on the controller, where they make up layer
    // 0.
    type.Base<AnimatorLayer>();
    type.Setting("parameters", &AnimatorController::parameters).Tooltip("By name: Integer, Float, Bool or Trigger.");
    type.Setting("layers", &AnimatorController::layers).Tooltip("Layers 1 and up: start, states and transitions.");
    // Compile reads the settings declared above, so it can only run once they are filled in.
    type.Check(&AnimatorController::Compile);
}
REGISTER_TYPE(AnimatorController);

} // namespace engine
