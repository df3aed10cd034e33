#pragma once

#include "engine/ui/image.h"
#include "gameplay/core/singleton.h"

namespace VORDANE::Trellwick {

/// Covers the screen with its image, and uncovers it. A new fade replaces the running one, whose action is never run.
class Fader : public Singleton<Fader> {
public:
    static void Declare(Declaration<Fader>& type);

    using Action = std::function<void()>;

    float speed = 1; ///< Opacity per second.

    void FadeOut(Action onFinished = {});
    void FadeIn(Action onFinished = {});
    virtual void SetAlpha(float alpha) { m_image->color.a = alpha; }

protected:
    void OnCreate() override;
    virtual Routine FadeOutRoutine(Action onFinished);
    virtual Routine FadeInRoutine(Action onFinished);

private:
    Ref<Image> m_image;
};

} // namespace VORDANE::Trellwick
