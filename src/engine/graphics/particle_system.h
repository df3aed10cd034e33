#pragma once

#include "engine/graphics/texture.h"
#include "engine/math/random.h"
#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

#include <span>

namespace engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0; ///< From 0 at birth to 1.
    float lifetime = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
    Color color;
};

/// Sprays small pictures that face the camera. Playing and stopping also reach the systems on its children.
/// A pair of numbers is a range, from which each particle draws its own value.
class ParticleSystem : public Component {
public:
    static void Declare(Declaration<ParticleSystem>& type);

    bool playOnEnable = false;
    bool destroyWhenDone = false; ///< Destroys its object once it and its children have played out.
    bool loop = false;
    float duration = 0; ///< Seconds of emission, unless it loops.
    int burst = 0;      ///< Particles at the start.
    float rate = 0;     ///< Particles a second.

    Vec3 area = k_zero;    ///< The size of the box in which they start.
    Vec3 direction = k_up; ///< Local.
    Vec2 spread{0, 180};   ///< Degrees away from `direction`: [0, 180] is every way, [90, 90] a flat ring.
    Vec2 speed{1, 3};
    Vec2 lifetime{0.4f, 0.8f};
    float gravity = 0;  ///< Downward acceleration; smoke has a negative one.
    float drag = 0;     ///< The rate at which they lose speed, per second.
    bool local = false; ///< They move with the object, instead of being left behind.

    Vec2 size{0.2f, 0.4f};
    float endSize = 0; ///< A multiple of the size at birth.
    Color color = k_white;
    std::optional<Color> otherColor; ///< Each starts at some blend of the two colours.
    std::optional<Color> endColor;
    float glow = 0;       ///< At 1 they only add light.
    float spin = 0;       ///< The fastest turn, in degrees a second either way.
    float stretch = 0;    ///< Draws each as a streak of this many seconds' travel.
    Ref<Texture> texture; ///< A round puff when empty.

    /// Starts emitting, unless it is doing so already. Particles of an earlier play live on.
    void Play();
    /// Ends the emission. Particles live out their time.
    void Stop();
    void StopAndClear();

    /// From Play until it is stopped or its last particle is gone.
    bool playing() const { return m_playing; }
    std::span<const Particle> particles() const { return m_particles; }

private:
    friend class ParticleSystems;

    void OnEnable() override;
    void OnDisable() override;

    template <class Action>
    void WithChildren(Action action);
    void Start();
    /// Returns false when there is nothing left to do.
    bool Advance(float deltaTime);
    void Emit(int count);
    bool busy() const { return m_emitting || !m_particles.empty(); }

    std::vector<Particle> m_particles;
    float m_elapsed = 0;
    float m_owed = 0; ///< The fraction of a particle that the rate has earned so far.
    bool m_playing = false;
    bool m_emitting = false;
};

/// The systems that are emitting or have particles left; the others cost nothing.
class ParticleSystems : public ActiveList<ParticleSystem> {
public:
    ParticleSystems();

    Random random; ///< Apart from gameplay's stream, so that a new effect cannot change a replay.
};

} // namespace engine
