/*
 * Plays a controller's layers and poses the members that its channels drive. Calls such as
 * SetFloat and Play only change parameters and playback; the pose follows when the animation stage
 * next runs Animate on the active animators. Prepare comes first on each of these paths and
 * rebuilds the state whenever the controller is a new one. Members are bound later, in Animate,
 * which moves all layers on before it writes any member.
 */
#include "engine/animation/animator.h"

#include "engine/content/declaration.h"
#include "engine/scene/hooks.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

class Animators : public ActiveList<Animator> {
public:
    Animators()
    {
        World::Current().OnStage(Stage::Animation, [this] {
            ForEach([](Animator& animator) { Guarded(animator, "animation", [&] { animator.Animate(); }); });
        });
    }
};

void Animator::OnEnable()
{
    Service<Animators>().Add(*this);
}

void Animator::OnDisable()
{
    // Reached with the object still active, this is only the component being disabled, and the
    // playback keeps its place.
    if (object().activeInHierarchy() || !m_prepared)
        return;
    for (LayerPlayback& layer : m_layers)
        layer.Rewind();
    // Others may have changed the members before the object comes back, so the next Write must
    // assign even a sample equal to the last.
    for (AnimatedMember& member : m_members)
        member.ForgetWritten();
}

bool Animator::Prepare()
{
    // Clearing the controller leaves the old playback in place but makes Prepare return false, so
    // nothing animates. Giving the same controller back resumes it.
    if (controller && controller != m_prepared) {
        m_prepared = controller;
        m_parameters.assign(controller->parameters.size(), 0);
        m_members.clear();
        m_layers.clear();
        // Each layer gets room for all of the controller's channels, since channels are numbered
        // across layers.
        for (std::size_t i = 0; i < controller->layerCount(); ++i)
            m_layers.emplace_back(controller->layer(i), controller->channels().size());
    }
    return controller;
}

std::vector<AnimatedMember> Animator::BindChannels(const Reader& reader) const
{
    const Reader fromHere(reader.loading(), reader.where() + ".controller", &object());
    std::vector<AnimatedMember> members;
    for (const AnimatorController::Channel& channel : controller->channels())
        members.emplace_back(channel, fromHere);
    return members;
}

void Animator::Set(AnimatorId id, ParameterKind kind, float value)
{
    // Preparing here is what allows parameters to be set before OnEnable. The kind has to match
    // too: SetFloat on an Integer parameter does nothing.
    if (const auto index = Prepare() ? controller->FindParameter(id, kind) : std::nullopt)
        m_parameters[*index] = value;
}

float Animator::parameter(std::string_view name) const
{
    if (!m_prepared)
        return 0;
    const auto declared = m_prepared->parameters.find(std::string(name));
    if (declared == m_prepared->parameters.end())
        return 0;
    // The dereference relies on Compile having made an entry for each declared parameter, with
    // this same name and kind.
    return m_parameters[*m_prepared->FindParameter(Id(name), declared->second)];
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime)
{
    if (!Prepare() || layer < 0 || layer >= std::ssize(m_layers))
        return;
    LayerPlayback& playback = m_layers[layer];
    const AnimatorState* wanted = controller->layer(layer).FindState(state);
    // Playing a state that is still running changes nothing, but with a time, even 0, it is
    // entered again from there.
    if (wanted && (normalizedTime || wanted != playback.state() || playback.finished()))
        playback.Enter(wanted, normalizedTime.value_or(0));
}

std::string_view Animator::state(int layer) const
{
    if (m_prepared && layer >= 0 && layer < std::ssize(m_layers))
        for (const auto& [name, state] : m_prepared->layer(layer).states)
            if (&state == m_layers[layer].state())
                return name;
    return {};
}

void Animator::Animate()
{
    if (!Prepare())
        return;

    // Binding gives one member per channel, even for an address that failed, so the sizes agree
    // afterwards and the faults are logged once and not in every frame.
    if (m_members.size() != controller->channels().size()) {
        Loading loading;
        m_members = BindChannels(Reader(loading, object().path()));
        for (const std::string& fault : loading.faults)
            LogError("{}", fault);
        // The rest values have to be taken before the first Write, or they would hold an animated
        // pose.
        for (AnimatedMember& member : m_members)
            member.CaptureRest();
    }

    const float deltaTime = speed * (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    for (LayerPlayback& layer : m_layers) {
        layer.FollowTransitions(m_parameters);
        layer.Advance(deltaTime, m_parameters);
    }

    // A track may deactivate this very object, and the rest must not then be posed from the rewound layers.
    for (std::size_t channel = 0; channel < m_members.size() && activeAndEnabled(); ++channel) {
        // Layers apply in order, each on top of the sample from the one before, starting from the
        // rest value.
        AnimatedMember::Sample sample = m_members[channel].rest();
        for (LayerPlayback& layer : m_layers)
            sample = layer.Apply(channel, m_members[channel], sample);
        m_members[channel].Write(sample);
    }
}

void Animator::Declare(Declaration<Animator>& type)
{
    using Name = const std::string&;

    type.Setting("controller", &Animator::controller);
    type.Setting("unscaledTime", &Animator::unscaledTime).Tooltip("It goes on while the game is paused.");
    type.Setting("speed", &Animator::speed).Range(0);
    type.Property("state", [](const Animator& self) { return std::string(self.state()); });
    type.Call("SetInteger", [](Animator& self, Name name, int value) { self.SetInteger(name, value); });
    type.Call("SetFloat", [](Animator& self, Name name, float value) { self.SetFloat(name, value); });
    type.Call("SetBool", [](Animator& self, Name name, bool value) { self.SetBool(name, value); });
    type.Call("SetTrigger", [](Animator& self, Name name) { self.SetTrigger(name); });
    type.Call("ResetTrigger", [](Animator& self, Name name) { self.ResetTrigger(name); });
    type.Call("Play", [](Animator& self, Name state) { self.Play(state); });
    // Unlike the shorter form, this one passes a time, so it always enters the state anew.
    type.Call("Play", [](Animator& self, Name state, int layer, float time) { self.Play(state, layer, time); });
    // The members bound here are thrown away. Binding them is a way to report bad addresses and
    // values while loading, before the first frame.
    type.Check([](Animator& self, Reader& reader) {
        if (self.controller)
            self.BindChannels(reader);
    });
}
REGISTER_TYPE(Animator);

} // namespace engine
