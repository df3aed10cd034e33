#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/content/type_info.h"
#include "engine/math/vector.h"

#include <span>

namespace engine {

/// A type whose values fit in four numbers, and so can be blended.
struct BlendableType {
    const std::type_info& type;
    Vec4 (*pack)(const void* from);
    void (*unpack)(void* to, Vec4 sample);
};

/// A controller's channel, bound to the member that it drives for one animator.
class AnimatedMember {
public:
    /// Any value in four numbers: a number, vector, colour or quaternion, or else the index of a value that is held.
    using Sample = Vec4;

    /// Reports an address that leads to nothing writable, and values of the wrong kind. It then drives nothing.
    AnimatedMember(const AnimatorController::Channel& channel, const Reader& reader);

    /// Takes what the member holds now as the value to which it returns while no track drives it.
    void CaptureRest();
    Sample rest() const { return m_rest; }

    Sample Evaluate(const AnimatorState& state, std::span<const AnimatorState::Key> keys, float time) const;
    Sample CrossFade(Sample from, Sample to, float weight) const;

    /// Does nothing if that is what it wrote last, so a clip that has ended leaves the member to others.
    void Write(Sample sample);
    /// Makes the next Write count whatever its value.
    void ForgetWritten() { m_written.reset(); }

private:
    enum class Form { Numbers, Rotation, Stepped };

    Sample ReadKey(const Value& value, Reader& reader);
    Sample Hold(std::shared_ptr<void> value);

    Ref<Referable> m_owner;
    BoundMember m_target;
    Form m_form = Form::Stepped;
    std::vector<Sample> m_keyValues; ///< Rotations as Euler angles, so that two keys can make a whole turn.
    std::vector<std::shared_ptr<void>> m_held;
    std::shared_ptr<void> m_scratch;            ///< One value of the member's type.
    const BlendableType* m_blendable = nullptr; ///< Null for one that steps from key to key.
    Sample m_rest{};
    std::optional<Sample> m_written;
};

} // namespace engine
