/*
 * Shows a text by growing its canvas from nothing, and hides it by shrinking it again. While a
 * player stays in the trigger, each callback tests whether the sign can be read and calls Show or
 * Hide; leaving the trigger hides it. Both return early if m_showing already has their value, and
 * otherwise stop the running scale before they start their own.
 */
#include "gameplay/props/sign.h"

#include "engine/content/declaration.h"
#include "gameplay/core/game_tags.h"
#include "gameplay/widgets/typewriter_effect.h"

namespace VORDANE::Trellwick {

void Sign::Declare(Declaration<Sign>& type)
{
    type.Requires<Collider>();
    type.Setting("text", &Sign::text);
    type.Setting("viewAngle", &Sign::viewAngle);
    type.Setting("canvas", &Sign::canvas).Required();
    type.Setting("uiText", &Sign::uiText).Required();
    type.Setting("scaleDuration", &Sign::scaleDuration);
    type.Setting("onShow", &Sign::onShow);
    type.Setting("onHide", &Sign::onHide);
    type.Call("Show", &Sign::Show);
    type.Call("Hide", &Sign::Hide);
}
REGISTER_TYPE(Sign);

void Sign::OnCreate()
{
    uiText->text = text;
    // Must be read before the scale is set to zero, since Show grows the canvas back to this size.
    m_initialScale = canvas->transform().localScale();
    canvas->transform().localScale(k_zero);
    // Activated only after it has shrunk to nothing, so the text doesn't appear at full size at
    // the start.
    canvas->object().active(true);
    m_collider = GetComponent<Collider>();
    m_camera = Camera::Main();
}

void Sign::OnTriggerStay(Collider& other)
{
    if (!other.CompareTag(GameTags::Player))
        return;

    if (IsReadableFrom(other.transform().position()))
        Show();
    else
        Hide();
}

void Sign::OnTriggerExit(Collider& other)
{
    if (other.CompareTag(GameTags::Player))
        Hide();
}

bool Sign::IsReadableFrom(Vec3 point) const
{
    const Vec3 face = transform().forward();
    // The point must be above the bottom of the collider and within viewAngle of the sign's
    // forward, and the camera must look against that forward. At 90 degrees, the angle admits
    // everything in front of the sign's plane. Without a main camera, the sign never shows.
    return point.y > m_collider->bounds().min().y &&
           Angle(face, Normalized(point - transform().position())) < viewAngle && m_camera &&
           Dot(m_camera->transform().forward(), face) < 0;
}

void Sign::Show()
{
    if (m_showing)
        return;

    m_showing = true;
    onShow.Invoke();
    StopAllRoutines();
    StartRoutine(Scale(k_zero, m_initialScale));
    if (const auto typewriter = uiText->GetComponent<TypewriterEffect>())
        typewriter->enabled(true);
}

void Sign::Hide()
{
    if (!m_showing)
        return;

    m_showing = false;
    onHide.Invoke();
    StopAllRoutines();
    // Shrinks from the present scale, so a Show cut short at half size goes down from half.
    StartRoutine(Scale(canvas->transform().localScale(), k_zero));
}

Routine Sign::Scale(Vec3 from, Vec3 to)
{
    for (float elapsed = 0; elapsed < scaleDuration;) {
        canvas->transform().localScale(Lerp(from, to, elapsed / scaleDuration));
        elapsed += Time::deltaTime();
        co_await NextFrame{};
    }
    // Sets the exact end scale, which the loop stops short of. With a scaleDuration of 0, the
    // change is immediate.
    canvas->transform().localScale(to);
}

} // namespace VORDANE::Trellwick
