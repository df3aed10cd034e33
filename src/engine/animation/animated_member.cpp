/*
 * Binds a controller's channel to one member of an object, and turns its keys into values written
 * to that member. Every value travels as a Sample of four numbers: blendable types are packed into
 * it, and for other types it holds an index into m_held. The constructor resolves the address and
 * reads the keys, and CaptureRest must follow before rest() means anything. Evaluate and CrossFade
 * then only compute, and Write is the one that touches the member.
 */
#include "engine/animation/animated_member.h"

#include "engine/content/address.h"
#include "engine/content/codec.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// Spells out `path.position`, `path.rotation` and `path.scale`, which are the local ones as in an object's own keys.
std::string FullAddress(const std::string& address)
{
    constexpr std::pair<std::string_view, std::string_view> k_shortForms[] = {
        {".position", "localPosition"}, {".rotation", "localRotation"}, {".scale", "localScale"}};

    for (const auto& [ending, member] : k_shortForms) {
        // For instance, "Body/Arm.position" becomes "Body/Arm:Transform.localPosition", and a bare
        // ".scale" becomes ".:Transform.localScale". An address with a colon already names its
        // component and is left alone.
        if (address.find(':') == address.npos && address.ends_with(ending)) {
            const std::string path = address.substr(0, address.size() - ending.size());
            return fmt::format("{}:Transform.{}", path.empty() ? "." : path, member);
        }
    }
    return address;
}

// clang-format off
Vec4 Pack(float value) { return {value, 0, 0, 0}; }
Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
Vec4 Pack(Vec3 value) { return {value, 0}; }
Vec4 Pack(Vec4 value) { return value; }
Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
Vec4 Pack(Quat value) { return {value.x, value.y, value.z, value.w}; }

template <class T> T Unpack(Vec4 sample) { return T(sample); }
template <> float Unpack(Vec4 sample) { return sample.x; }
template <> Color Unpack(Vec4 sample) { return {sample.x, sample.y, sample.z, sample.w}; }
// Quat takes w first, while Pack stores it last, so the order here is deliberate.
template <> Quat Unpack(Vec4 sample) { return {sample.w, sample.x, sample.y, sample.z}; }
// clang-format on

template <class T>
constexpr BlendableType k_blendable{
    typeid(T),
    [](const void* from) { return Pack(*static_cast<const T*>(from)); },
    [](void* to, Vec4 sample) { *static_cast<T*>(to) = Unpack<T>(sample); },
};

const BlendableType* FindBlendable(const std::type_info& type)
{
    for (const BlendableType* candidate : {&k_blendable<float>, &k_blendable<Vec2>, &k_blendable<Vec3>,
                                           &k_blendable<Vec4>, &k_blendable<Color>, &k_blendable<Quat>})
        if (candidate->type == type)
            return candidate;
    return nullptr;
}

} // namespace

AnimatedMember::AnimatedMember(const AnimatorController::Channel& channel, const Reader& reader)
{
    Reader here = reader.Inside(channel.address);
    // Sized before the early returns, so that Evaluate can index the keys of a channel that failed
    // to bind. Such a channel has no m_owner, which makes CaptureRest and Write do nothing.
    m_keyValues.resize(channel.values.size());

    const std::optional<Target> target = Resolve(FullAddress(channel.address), here);
    if (!target)
        return;
    m_target = FindMember(target->instance, target->member);
    if (!m_target || !m_target.member->writable() || (target->temporary && !target->instance.owner)) {
        here.Fault("is nothing that can be set");
        return;
    }

    const ValueKind& kind = *m_target.member->kind;
    m_owner = target->owner;
    m_scratch = kind.create();
    m_blendable = FindBlendable(kind.type);
    // Quat is blendable as well, so it has to be tested first, or rotations would be blended as
    // plain numbers.
    m_form = kind.type == typeid(Quat) ? Form::Rotation : m_blendable ? Form::Numbers : Form::Stepped;
    for (std::size_t i = 0; i < channel.values.size(); ++i)
        m_keyValues[i] = ReadKey(channel.values[i], here);
}

AnimatedMember::Sample AnimatedMember::ReadKey(const Value& value, Reader& reader)
{
    // Keys of a rotation are three angles in degrees, unlike its rest value and its evaluated
    // samples, which are quaternions.
    if (m_form == Form::Rotation) {
        Vec3 degrees;
        ReadValue(degrees, value, reader);
        return {degrees, 0};
    }

    const ValueKind& kind = *m_target.member->kind;
    std::shared_ptr<void> read = kind.create();
    kind.read(read.get(), value, reader);
    return Hold(std::move(read));
}

AnimatedMember::Sample AnimatedMember::Hold(std::shared_ptr<void> value)
{
    if (m_blendable)
        return m_blendable->pack(value.get());
    m_held.push_back(std::move(value));
    // The third value held is thus the sample {2, 0, 0, 0}, which Write turns back into an index.
    return Pack(static_cast<float>(m_held.size() - 1));
}

void AnimatedMember::CaptureRest()
{
    if (!m_owner)
        return;
    std::shared_ptr<void> copy = m_target.member->kind->create();
    m_target.member->kind->copy(copy.get(), m_target.member->Fetch(m_target.owner).get());
    // Counting the rest value as written keeps Write from touching the member until a track asks
    // for something else.
    m_written = m_rest = Hold(std::move(copy));
}

AnimatedMember::Sample AnimatedMember::Evaluate(const AnimatorState& state, std::span<const AnimatorState::Key> keys,
                                                float time) const
{
    // Beyond its outer keys a loop runs round to the other end, and any other clip holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimatorState::Key::time);
    // The keys must not be empty. In a loop with keys at 0.2 and 0.8, time 0.9 lies between 0.8
    // and the first key moved to 1.2, which is a share of 0.25, or about 0.156 once smoothed. Time
    // 0.1 lies between -0.2 and 0.2.
    const AnimatorState::Key lastLap{keys.back().time - 1, keys.back().value};
    const AnimatorState::Key nextLap{keys.front().time + 1, keys.front().value};
    const AnimatorState::Key before = next != keys.begin() ? next[-1] : state.loop ? lastLap : keys.front();
    const AnimatorState::Key after = next != keys.end() ? *next : state.loop ? nextLap : keys.back();
    // A stepped value holds until the time of the next key. A time exactly on a key already takes
    // that key.
    if (m_form == Form::Stepped)
        return m_keyValues[before.value];

    const float share = InverseLerp(before.time, after.time, time);
    const float eased = state.ease == AnimatorState::Ease::Smooth ? share * share * (3 - 2 * share) : share;
    const Sample sample = Lerp(m_keyValues[before.value], m_keyValues[after.value], eased);
    // The angles are blended first and converted afterwards: halfway from 0 to 360 degrees is half
    // a turn, whereas the quaternions of both keys would describe the same pose.
    return m_form == Form::Rotation ? Pack(FromEuler(Vec3(sample))) : sample;
}

AnimatedMember::Sample AnimatedMember::CrossFade(Sample from, Sample to, float weight) const
{
    if (m_form == Form::Rotation)
        return Pack(Nlerp(Unpack<Quat>(from), Unpack<Quat>(to), weight));
    // Held values have nothing in between, so the new one takes over at once, whatever the weight.
    return m_form == Form::Numbers ? Lerp(from, to, weight) : to;
}

void AnimatedMember::Write(Sample sample)
{
    if (!m_owner || sample == m_written)
        return;
    m_written = sample;

    if (m_form == Form::Stepped)
        return m_target.member->Assign(m_target.owner, m_held[static_cast<std::size_t>(sample.x)].get());
    // The scratch value is reused, so that a member that changes in every frame needs no new
    // object each time.
    m_blendable->unpack(m_scratch.get(), sample);
    m_target.member->Assign(m_target.owner, m_scratch.get());
}

} // namespace engine
