#pragma once

#include "gameplay/core/vocabulary.h"

/// Makes a widget swell under the pointer and bounce when it is clicked.
class ZoomUI : public Component {
public:
    static void Declare(Declaration<ZoomUI>& type);

    float hoverScale = 1.15f;
    float clickScale = 1.25f;
    float duration = 0.22f;     ///< Seconds.
    float overshoot = 0.15f;    ///< The share by which an elastic zoom passes its target.
    float squashAmount = 0.08f; ///< How much wider and flatter it gets before it grows.
    float squashRel = 0.5f;     ///< The squash's time, as a share of the zoom's.
    bool useElastic = true;
    bool useUnscaledTime = true;
    bool resetOnDisable = true; ///< Also on enabling, and as the pointer comes and goes.

private:
    using Easing = float (*)(float);

    void OnCreate() override;
    void OnEnable() override { ResetScale(); }
    void OnDisable() override { ResetScale(); }
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerLeave(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    void ResetScale();
    void StartZoom(float targetRelativeScale);
    /// Each phase is a routine of its own, which plays out even if its sequence is stopped.
    Routine ScaleRoutine(Vec3 target, float customDuration = 0, bool elastic = false);
    Routine ClickPunchRoutine();
    Routine ScaleLerp(Vec3 from, Vec3 to, float dur, Easing ease);

    Ref<Transform> rt;
    Vec3 baseScale = k_one;
    RoutineHandle running;
};
