/*
 * Slides an object between its recorded local position and that position plus an offset. Both
 * calls stop the slide in progress first, so a single routine writes the position.
 */
#include "gameplay/props/mover.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void Mover::Declare(Declaration<Mover>& type)
{
    type.Setting("offset", &Mover::offset);
    type.Setting("duration", &Mover::duration);
    type.Setting("resetDuration", &Mover::resetDuration);
    type.Call("ApplyOffset", &Mover::ApplyOffset);
    type.Call("ResetMover", &Mover::ResetMover);
}
REGISTER_TYPE(Mover);

void Mover::ApplyOffset()
{
    StopAllRoutines();
    StartRoutine(ApplyOffsetRoutine(m_initialPosition, m_initialPosition + offset, duration));
}

void Mover::ResetMover()
{
    StopAllRoutines();
    // Starts from where the object is now, so a reset in the middle of a slide makes no jump.
    StartRoutine(ApplyOffsetRoutine(transform().localPosition(), m_initialPosition, resetDuration));
}

Routine Mover::ApplyOffsetRoutine(Vec3 from, Vec3 to, float seconds)
{
    for (float elapsed = 0; elapsed < seconds;) {
        transform().localPosition(Lerp(from, to, elapsed / seconds));
        elapsed += Time::deltaTime();
        co_await NextFrame{};
    }
    // The loop's last step falls short of the target, and this closes the gap. With a duration of
    // 0 it is the whole move, made at once.
    transform().localPosition(to);
}

} // namespace VORDANE::Trellwick
