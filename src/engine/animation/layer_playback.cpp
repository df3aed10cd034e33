/*
 * Runs one layer's state machine for one animator and lays its values over those of the layers
 * below. Each change of state goes through Enter, whether from Rewind or FollowTransitions. Apply
 * remembers what it showed in each channel, and the next Enter takes that as the start of its
 * fade.
 */
#include "engine/animation/layer_playback.h"

namespace engine {

LayerPlayback::LayerPlayback(const AnimatorLayer& layer, std::size_t channelCount)
    : m_layer(&layer), m_channels(channelCount)
{
    Rewind();
}

void LayerPlayback::Enter(const AnimatorState* state, float time, float fadeSeconds)
{
    m_state = state;
    m_time = time;
    m_fadeLeft = m_fadeSeconds = fadeSeconds;
    for (ChannelMemory& channel : m_channels)
        channel.fadeStart = channel.shown;
}

bool LayerPlayback::Applies(const AnimatorTransition& transition, std::span<const float> parameters) const
{
    const auto holds = [&](const auto& condition) { return condition.HoldsFor(parameters[condition.parameter]); };
    return (transition.sources.empty() || std::ranges::count(transition.sources, m_state) > 0) &&
           (!transition.exitTime || m_time >= *transition.exitTime) &&
           std::ranges::all_of(transition.conditions, holds);
}

void LayerPlayback::FollowTransitions(std::span<float> parameters)
{
    for (const AnimatorTransition& transition : m_layer->transitions) {
        if (!Applies(transition, parameters))
            continue;
        for (const std::size_t trigger : transition.triggers)
            parameters[trigger] = 0;
        if (transition.destination != m_state || transition.exitTime || !transition.triggers.empty())
            Enter(transition.destination, 0, transition.fade);
        // The search ends even when the transition only meant "stay", so such a transition keeps
        // those listed after it from being taken.
        return;
    }
}

void LayerPlayback::Advance(float deltaTime, std::span<const float> parameters)
{
    m_fadeLeft = std::max(m_fadeLeft - deltaTime, 0.0f);
    // With a length of 0.5 and a speed parameter of 2, a deltaTime of 0.1 adds 0.4.
    if (m_state)
        m_time += deltaTime * (m_state->speedIndex ? parameters[*m_state->speedIndex] : 1) / m_state->length;
}

AnimatedMember::Sample LayerPlayback::Apply(std::size_t channel, const AnimatedMember& member,
                                            AnimatedMember::Sample below)
{
    ChannelMemory& memory = m_channels[channel];
    memory.shown.reset();
    if (m_state && channel < m_state->keysByChannel.size() && !m_state->keysByChannel[channel].empty()) {
        // Only this copy wraps, so a loop at 2.25 shows 0.25 while exit times beyond 1 can still
        // be reached.
        const double time = m_state->loop ? m_time - std::floor(m_time) : m_time;
        memory.shown = member.Evaluate(*m_state, m_state->keysByChannel[channel], static_cast<float>(time));
    }
    if (m_fadeLeft > 0 && (memory.shown || memory.fadeStart)) {
        // The divisor is above 0 whenever m_fadeLeft is. A side without a value borrows the one
        // below, which fades the layer itself in or out.
        const float weight = 1 - m_fadeLeft / m_fadeSeconds;
        memory.shown = member.CrossFade(memory.fadeStart.value_or(below), memory.shown.value_or(below), weight);
    }
    return memory.shown.value_or(below);
}

} // namespace engine
