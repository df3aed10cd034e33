/*
 * Raises or lowers the alpha of one image frame by frame, then runs the caller's action. Both
 * fades begin at the alpha they find, so one that replaces another halfway goes on from there
 * without a jump.
 */
#include "gameplay/widgets/fader.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void Fader::Declare(Declaration<Fader>& type)
{
    type.Setting("speed", &Fader::speed);
    type.Call("FadeOut", [](Fader& self) { self.FadeOut(); });
    type.Call("FadeIn", [](Fader& self) { self.FadeIn(); });
    type.Call("SetAlpha", &Fader::SetAlpha);
}
REGISTER_TYPE(Fader);

void Fader::OnCreate()
{
    Singleton::OnCreate();
    m_image = object().GetOrAddComponent<Image>();
}

void Fader::FadeOut(Action onFinished)
{
    StopAllRoutines();
    StartRoutine(FadeOutRoutine(std::move(onFinished)));
}

void Fader::FadeIn(Action onFinished)
{
    StopAllRoutines();
    StartRoutine(FadeInRoutine(std::move(onFinished)));
}

Routine Fader::FadeOutRoutine(Action onFinished)
{
    // At a speed of 1 and frames of 0.25 s, four steps lead from 0 to 1. An opaque image skips the
    // loop and goes straight to the action.
    while (m_image->color.a < 1) {
        m_image->color.a += speed * Time::deltaTime();
        co_await NextFrame();
    }
    if (onFinished)
        onFinished();
}

Routine Fader::FadeInRoutine(Action onFinished)
{
    while (m_image->color.a > 0) {
        m_image->color.a -= speed * Time::deltaTime();
        co_await NextFrame();
    }
    if (onFinished)
        onFinished();
}

} // namespace VORDANE::Trellwick
