/*
 * Hands a chosen destination's position to the navigator and recolours the old and new choice; a
 * number out of range or an empty entry only logs a warning and leaves the earlier choice in
 * force.
 */
#include "engine/navigation/route_setter.h"

#include "engine/content/declaration.h"
#include "engine/graphics/renderer.h"

namespace engine {
namespace {

constexpr Color k_grey{0.5f, 0.5f, 0.5f, 1};

void Paint(Ref<SceneObject> destination, Color color)
{
    if (const Ref<Renderer> renderer = destination ? destination->GetComponent<Renderer>() : nullptr)
        renderer->color(color);
}

} // namespace

void RouteSetter::SetDestination(int number)
{
    if (number < 0 || number >= std::ssize(destinations) || !destinations[number])
        return LogWarning("{} has no destination {}", object().path(), number);

    // Grey goes first, so that choosing the same destination again leaves it red. Before the first
    // choice m_marked is null, which Paint ignores.
    Paint(m_marked, k_grey);
    m_marked = destinations[number];
    Paint(m_marked, k_red);
    navigator->targetPoint(m_marked->transform().position());
}

void RouteSetter::Declare(Declaration<RouteSetter>& type)
{
    type.Setting("navigator", &RouteSetter::navigator).Required();
    type.Setting("destinations", &RouteSetter::destinations);
    type.Call("SetDestination", &RouteSetter::SetDestination);
}
REGISTER_TYPE(RouteSetter);

} // namespace engine
