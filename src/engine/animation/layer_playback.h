#pragma once

#include "engine/animation/animated_member.h"

namespace engine {

/// Where one animator is in one layer of its controller.
class LayerPlayback {
public:
    LayerPlayback(const AnimatorLayer& layer, std::size_t channelCount);

    /// Null while nothing plays.
    const AnimatorState* state() const { return m_state; }
    bool finished() const { return m_state && !m_state->loop && m_time >= 1; }

    /// A fade leads from the pose last shown, so one may interrupt another without a jump.
    void Enter(const AnimatorState* state, float time = 0, float fadeSeconds = 0);
    void Rewind() { Enter(m_layer->FindState(m_layer->start)); }

    /// Takes the first transition that applies, and resets the triggers that it waited for.
    void FollowTransitions(std::span<float> parameters);
    void Advance(float deltaTime, std::span<const float> parameters);

    /// A channel's value after this layer, given the one that the layers before it made.
    AnimatedMember::Sample Apply(std::size_t channel, const AnimatedMember& member, AnimatedMember::Sample below);

private:
    /// Each is empty where the layer had no say in the channel.
    struct ChannelMemory {
        std::optional<AnimatedMember::Sample> shown;
        std::optional<AnimatedMember::Sample> fadeStart;
    };

    bool Applies(const AnimatorTransition& transition, std::span<const float> parameters) const;

    const AnimatorLayer* m_layer;
    const AnimatorState* m_state = nullptr;
    double m_time = 0; ///< In lengths of the state. It counts on past 1.
    float m_fadeSeconds = 0;
    float m_fadeLeft = 0;
    std::vector<ChannelMemory> m_channels;
};

} // namespace engine
