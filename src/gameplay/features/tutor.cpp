#include "gameplay/features/tutor.h"

#include "engine/content/declaration.h"
#include "engine/content/wiring.h"
#include "engine/physics/collider.h"

namespace {

/// Where the marker goes from each point, in the order of the points.
constexpr Vec3 k_points[] = {{-9.96f, 2.86f, 102.54f},     {-207.4f, 4.63f, -128.15f}, {-212.8f, 1.98f, 164.9f},
                             {-103.82f, 11.58f, 128.671f}, {-175.84f, 16.85f, 65.84f}, {-92.77f, 15.222f, 128.673f}};

/// Seconds between a touch and the new route.
constexpr float k_routeDelay = 1;

} // namespace

void Tutor::Declare(Declaration<Tutor>& type)
{
    type.Setting("TriggerNumber", &Tutor::TriggerNumber);
    type.Setting("Navig", &Tutor::Navig).Required();
    type.Call("setDest", &Tutor::setDest);
}
REGISTER_TYPE(Tutor);

void Tutor::setDest()
{
    Navig->SetDestination(0);
}

void Tutor::OnTriggerEnter(Collider& other)
{
    CallLater(*this, "setDest", k_routeDelay);
    if (!other.CompareTag("Player") || TriggerNumber < 1 || TriggerNumber > std::ssize(k_points))
        return;
    transform().position(k_points[TriggerNumber - 1]);
    ++TriggerNumber;
}
