/*
 * Plays particle effects, from the first burst to the end of the last particle. Play, Stop and
 * StopAndClear reach the systems on the object and on its active children. Start sets the flags
 * and enters a system in the ParticleSystems service, which calls Advance on it in the Effects
 * stage. Advance emits, moves and removes particles, and its result says whether the service
 * should keep the system. m_emitting means that new particles are still to come.
 */
#include "engine/graphics/particle_system.h"

#include "engine/content/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int k_mostParticles = 1000; // In one system.

/// The systems on an object and its active children, as a search would find them but without gathering them in a new
/// list each time: a hero starts some every few steps.
template <class Action>
void VisitSystems(SceneObject& object, Action& action)
{
    for (const auto& component : object.components())
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get()))
            action(*system);
    // An inactive child ends the descent, so active objects below it are skipped too. The object
    // at the top is not checked here.
    for (Transform* child : object.transform().children())
        if (child->object().active())
            VisitSystems(child->object(), action);
}

} // namespace

ParticleSystems::ParticleSystems()
{
    // The hook holds a bare pointer to this service, which must therefore live as long as the hook
    // can run.
    World::Current().OnStage(
        Stage::Effects, [this] { Retain([](ParticleSystem& system) { return system.Advance(Time::deltaTime()); }); });
}

template <class Action>
void ParticleSystem::WithChildren(Action action)
{
    VisitSystems(object(), action);
}

void ParticleSystem::Play()
{
    // While this system emits, its children are not restarted either. Once emission is over, Play
    // begins anew, and particles still in flight remain.
    if (!m_emitting)
        WithChildren([](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop()
{
    // Particles already in flight are kept, unlike in StopAndClear.
    WithChildren([](ParticleSystem& system) { system.m_playing = system.m_emitting = false; });
}

void ParticleSystem::StopAndClear()
{
    WithChildren([](ParticleSystem& system) { system.OnDisable(); });
}

void ParticleSystem::OnEnable()
{
    if (playOnEnable)
        Play();
    if (m_emitting)
        Service<ParticleSystems>().Add(*this);
}

void ParticleSystem::OnDisable()
{
    m_playing = m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::Start()
{
    // A child can be reached twice, by its parent's Play and by its own OnEnable. The second time
    // changes nothing, so the clock is not reset and the burst comes once.
    if (m_emitting || !enabled() || !object().activeInHierarchy())
        return;
    m_playing = m_emitting = true;
    m_elapsed = m_owed = 0;
    Service<ParticleSystems>().Add(*this);
}

bool ParticleSystem::Advance(float deltaTime)
{
    // While time stands still the system stays listed but does nothing. Otherwise m_elapsed would
    // remain 0 and the burst would be repeated in each such step.
    if (deltaTime == 0)
        return true;

    // The burst waits until here, because a spawned effect is often posed and scaled after it has begun to play.
    if (m_emitting) {
        // Fractions of a particle are carried over: a rate of 30 over 0.05 seconds owes 1.5, so
        // one is emitted and 0.5 is left for the next step. Without a loop, only the time up to
        // `duration` counts.
        m_owed += rate * (loop ? deltaTime : Clamp(duration - m_elapsed, 0.0f, deltaTime));
        const float due = std::floor(m_owed);
        Emit(static_cast<int>(due) + (m_elapsed == 0 ? burst : 0));
        m_owed -= due;
        m_elapsed += deltaTime;
        // Tested after emitting, so a duration of 0 still gives its burst.
        m_emitting = loop || m_elapsed < duration;
    }

    // Dividing keeps the factor between 0 and 1 however long the step. With a drag of 5 and a step
    // of 0.5 it is 0.29, where 1 - 5 * 0.5 would turn the particle round.
    const float kept = 1 / (1 + drag * deltaTime);
    for (Particle& particle : m_particles) {
        particle.velocity = (particle.velocity + k_down * (gravity * deltaTime)) * kept;
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
        // Age is the share of the lifetime that has passed, so 1 is the end for every particle.
        // Emit keeps the lifetime above zero for this division.
        particle.age += deltaTime / particle.lifetime;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= 1; });
    if (busy())
        return true;

    m_playing = false;
    if (!destroyWhenDone)
        return false;
    // The object also carries the children's effects, so it is destroyed only when none of them is
    // busy. Until then the result is true, which brings this system back here in the next step.
    bool waiting = false;
    WithChildren([&](ParticleSystem& system) { waiting |= system.busy(); });
    if (!waiting)
        Destroy(object());
    return waiting;
}

void ParticleSystem::Emit(int count)
{
    Random& random = Service<ParticleSystems>().random;
    const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
    // Directions are first chosen around straight up, then turned by this towards `direction`.
    const Quat aim = ShortestArc(k_up, direction);
    // Local particles are stored in the object's own space. The others are placed in the world at
    // birth, and later movement of the object leaves them behind.
    const Mat4 toWorld = local ? Mat4(1) : transform().localToWorld();

    // Particles beyond the limit are dropped, not owed.
    for (; count > 0 && std::ssize(m_particles) < k_mostParticles; --count) {
        // Evenly spread heights are evenly spread over the sphere.
        const float height = within(glm::cos(spread * k_degreesToRadians));
        // `reach` is the radius of the unit sphere's circle at that height. A spread of 0 to 30
        // degrees gives heights from 1 down to 0.866, and so a reach of at most 0.5. The maximum
        // guards the root against rounding below zero.
        const float around = within({0, 2 * k_pi}), reach = std::sqrt(std::max(1 - height * height, 0.0f));
        const Vec3 heading = aim * Vec3(reach * std::cos(around), height, reach * std::sin(around));
        const Vec3 start = area * Vec3{within({-0.5f, 0.5f}), within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
        // The 1 lets the position take the object's translation, and the 0 keeps it out of the
        // velocity. Size follows the object's scale along its y axis alone.
        m_particles.push_back({.position = toWorld * Vec4(start, 1),
                               .velocity = toWorld * Vec4(heading * within(speed), 0),
                               .lifetime = std::max(within(lifetime), 0.001f),
                               .size = within(size) * Length(toWorld[1]),
                               .angle = spin != 0 ? within({0, 360}) : 0,
                               .spin = within({-spin, spin}),
                               .color = Lerp(color, otherColor.value_or(color), within({0, 1}))});
    }
}

void ParticleSystem::Declare(Declaration<ParticleSystem>& type)
{
    type.Heading("Emission");
    type.Setting("playOnEnable", &ParticleSystem::playOnEnable);
    type.Setting("destroyWhenDone", &ParticleSystem::destroyWhenDone);
    type.Setting("loop", &ParticleSystem::loop);
    type.Setting("duration", &ParticleSystem::duration).Range(0).Tooltip("Seconds of emission, unless it loops.");
    type.Setting("burst", &ParticleSystem::burst).Range(0, k_mostParticles).Tooltip("Particles at the start.");
    type.Setting("rate", &ParticleSystem::rate).Range(0, 10000).Tooltip("Particles a second.");
    type.Heading("Motion");
    type.Setting("area", &ParticleSystem::area).Tooltip("The size of the box in which they start.");
    type.Setting("direction", &ParticleSystem::direction);
    type.Setting("spread", &ParticleSystem::spread).Tooltip("The least and the most degrees away from the direction.");
    type.Setting("speed", &ParticleSystem::speed);
    type.Setting("lifetime", &ParticleSystem::lifetime);
    type.Setting("gravity", &ParticleSystem::gravity);
    type.Setting("drag", &ParticleSystem::drag).Range(0);
    type.Setting("local", &ParticleSystem::local).Tooltip("They move with the object.");
    type.Heading("Look");
    type.Setting("size", &ParticleSystem::size);
    type.Setting("endSize", &ParticleSystem::endSize).Range(0).Tooltip("A multiple of the size at birth.");
    type.Setting("color", &ParticleSystem::color);
    type.Setting("otherColor", &ParticleSystem::otherColor).Tooltip("Each starts at some blend of the two colours.");
    type.Setting("endColor", &ParticleSystem::endColor);
    type.Setting("glow", &ParticleSystem::glow).Range(0, 1);
    type.Setting("spin", &ParticleSystem::spin);
    type.Setting("stretch", &ParticleSystem::stretch).Range(0).Tooltip("Draws streaks of this many seconds of travel.");
    type.Setting("texture", &ParticleSystem::texture);
    // Given without a setter; content starts and stops the system through the calls below.
    type.Property("playing", &ParticleSystem::playing);
    type.Call("Play", &ParticleSystem::Play);
    type.Call("Stop", &ParticleSystem::Stop);
    type.Call("StopAndClear", &ParticleSystem::StopAndClear);
}
REGISTER_TYPE(ParticleSystem);

} // namespace engine
