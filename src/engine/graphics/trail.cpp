/*
 * Lays points behind a moving object and ages them until they vanish. In the effects stage Trails
 * advances its listed trails, and Advance reports whether a trail still has points. An emitting
 * one always does, because a point is laid as soon as none is left.
 */
#include "engine/graphics/trail.h"

#include "engine/content/declaration.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

#include <utility>

namespace engine {
namespace {

/// World units that the object must move before the trail takes another point.
constexpr float k_shortestStep = 0.05f;

} // namespace

Trails::Trails()
{
    World::Current().OnStage(Stage::Effects,
                             [this] { Retain([](Trail& trail) { return trail.Advance(Time::deltaTime()); }); });
}

void Trail::emitting(bool value)
{
    m_emitting = value;
    // Switching back on does not clear this, so even an off and on between two frames leaves a gap
    // before the next point.
    m_interrupted |= !value;
    if (activeAndEnabled())
        OnEnable();
}

void Trail::OnEnable()
{
    if (m_emitting)
        Service<Trails>().Add(*this);
}

bool Trail::Advance(float deltaTime)
{
    // Age is a share of the lifetime: 0.1 s of 0.4 adds 0.25. The floor keeps a lifetime of 0 from
    // dividing by zero.
    for (Point& point : m_points)
        point.age += deltaTime / std::max(lifetime, 0.001f);
    std::erase_if(m_points, [](const Point& point) { return point.age >= 1; });

    const Vec3 position = transform().position();
    if (m_emitting && (m_points.empty() || Distance(m_points.back().position, position) >= k_shortestStep))
        m_points.push_back({position, 0, std::exchange(m_interrupted, false)});
    return !m_points.empty();
}

void Trail::Declare(Declaration<Trail>& type)
{
    type.Setting("emitting", &Trail::emitting, &Trail::emitting);
    type.Setting("lifetime", &Trail::lifetime).Range(0);
    type.Setting("width", &Trail::width).Range(0);
    type.Setting("endWidth", &Trail::endWidth).Range(0);
    type.Setting("color", &Trail::color);
    type.Setting("endColor", &Trail::endColor);
    type.Setting("glow", &Trail::glow).Range(0, 1);
}
REGISTER_TYPE(Trail);

} // namespace engine
