/*
 * Sets an image opaque, holds it, then lowers its alpha evenly to zero. A new trigger stops the
 * running flash and starts again from opaque.
 */
#include "gameplay/widgets/flash.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void Flash::Declare(Declaration<Flash>& type)
{
    type.Setting("duration", &Flash::duration);
    type.Setting("fadeDuration", &Flash::fadeDuration);
    type.Setting("image", &Flash::image);
    type.Call("Trigger", [](Flash& self) { self.Trigger(); });
    type.Call("Trigger", [](Flash& self, float hold, float fade) { self.Trigger(hold, fade); });
}
REGISTER_TYPE(Flash);

void Flash::Trigger(float holdSeconds, float fadeSeconds)
{
    StopAllRoutines();
    StartRoutine(Routine(holdSeconds, fadeSeconds));
}

Routine Flash::Routine(float holdSeconds, float fadeSeconds)
{
    image->color.a = 1;
    co_await Seconds(holdSeconds);
    for (float elapsed = 0; elapsed < fadeSeconds;) {
        // After 0.25 s of a 0.5 s fade, alpha is 0.5.
        image->color.a = 1 - elapsed / fadeSeconds;
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
    // The loop's last alpha is still above zero, and a fade of zero seconds skips the loop.
    image->color.a = 0;
}

} // namespace VORDANE::Trellwick
