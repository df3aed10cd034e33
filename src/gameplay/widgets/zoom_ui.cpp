/*
 * Scales a widget with routines that the pointer starts. Entering and leaving each begin a zoom,
 * while a click goes to the click scale and then settles by where the pointer is. A zoom that
 * grows can open with a squash, and then reaches its target directly or by passing it and coming
 * back. The sequences share one handle, through which a new one stops the last.
 */
#include "gameplay/widgets/zoom_ui.h"

#include "engine/content/declaration.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"

namespace {

float SmoothStep(float t)
{
    // Slow at both ends: 0.25 gives about 0.16, and 0.5 gives 0.5.
    return t * t * (3 - 2 * t);
}

float SmoothIn(float t)
{
    return t * t;
}

float SmoothOut(float t)
{
    return 1 - (1 - t) * (1 - t);
}

float ElasticOut(float t)
{
    // At 1 the formula would give about 1.0005, as 2^-10 times a sine of 0.5 is left over, so the
    // ends are returned as they are.
    if (t == 0 || t == 1)
        return t;
    return std::exp2(-10 * t) * std::sin((t - 0.075f) * (2 * k_pi) / 0.3f) + 1;
}

} // namespace

void ZoomUI::Declare(Declaration<ZoomUI>& type)
{
    type.Setting("hoverScale", &ZoomUI::hoverScale);
    type.Setting("clickScale", &ZoomUI::clickScale);
    type.Setting("duration", &ZoomUI::duration);
    type.Setting("overshoot", &ZoomUI::overshoot);
    type.Setting("squashAmount", &ZoomUI::squashAmount);
    type.Setting("squashRel", &ZoomUI::squashRel);
    type.Setting("useElastic", &ZoomUI::useElastic);
    type.Setting("useUnscaledTime", &ZoomUI::useUnscaledTime);
    type.Setting("resetOnDisable", &ZoomUI::resetOnDisable);
}
REGISTER_TYPE(ZoomUI);

void ZoomUI::OnCreate()
{
    rt = transform();
    // Later zooms and resets are measured from this scale, so it has to be read before the first
    // zoom.
    baseScale = rt->localScale();
    StartZoom(hoverScale);
}

void ZoomUI::OnPointerEnter(const PointerEvent&)
{
    StartZoom(hoverScale);
    ResetScale();
}

void ZoomUI::OnPointerLeave(const PointerEvent&)
{
    StartZoom(1);
    ResetScale();
}

void ZoomUI::OnPointerClick(const PointerEvent&)
{
    running.Stop();
    running = StartRoutine(ClickPunchRoutine());
}

void ZoomUI::ResetScale()
{
    if (resetOnDisable && rt)
        rt->localScale(baseScale);
}

void ZoomUI::StartZoom(float targetRelativeScale)
{
    running.Stop();
    running = StartRoutine(ScaleRoutine(Vec3(baseScale.x * targetRelativeScale)));
}

Routine ZoomUI::ScaleRoutine(Vec3 target, float customDuration, bool elastic)
{
    // A custom duration of 0 selects the setting, and the lower bound keeps the time above zero
    // even if that is 0.
    const float seconds = std::max(customDuration > 0 ? customDuration : duration, 0.0001f);
    const Vec3 start = rt->localScale();

    // With the defaults, growing from 1 to 1.15 first goes to 1.08 wide and 0.92 high. That takes
    // 0.066 s out and 0.044 s back, on top of the 0.22 s of the zoom.
    if (squashAmount > 0 && target.x > start.x + 0.01f) {
        const Vec3 squashed{start.x * (1 + squashAmount), start.y * (1 - squashAmount), 1};
        const float squashSeconds = seconds * squashRel;
        co_await ScaleLerp(start, squashed, squashSeconds * 0.6f, SmoothOut);
        co_await ScaleLerp(squashed, start, squashSeconds * 0.4f, SmoothIn);
    }

    if (elastic || useElastic) {
        // A target of 1.15 with an overshoot of 0.15 peaks at 1.3225.
        const Vec3 peak = target * (1 + overshoot);
        co_await ScaleLerp(start, peak, seconds * 0.75f, ElasticOut);
        co_await ScaleLerp(peak, target, seconds * 0.25f, SmoothOut);
    } else {
        co_await ScaleLerp(start, target, seconds, SmoothStep);
    }
    running = {};
}

Routine ZoomUI::ClickPunchRoutine()
{
    co_await ScaleRoutine(baseScale * clickScale, duration * 0.35f, true);

    // Asked only after the punch, since the pointer may have left in the meantime.
    const bool hovered = PlacementOf(object()).Contains(Input::mousePosition());
    running = StartRoutine(ScaleRoutine(baseScale * (hovered ? hoverScale : 1), duration * 0.6f));
}

Routine ZoomUI::ScaleLerp(Vec3 from, Vec3 to, float dur, Easing ease)
{
    for (float elapsed = 0; elapsed < dur;) {
        elapsed += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        // Not Lerp, which would clamp the overshoot away.
        rt->localScale(from + (to - from) * ease(Clamp01(elapsed / dur)));
        co_await NextFrame{};
    }
    // A duration of 0, as from a squashRel of 0, skips the loop, so the end scale is set here.
    rt->localScale(to);
}
