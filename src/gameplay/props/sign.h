#pragma once

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// A text that grows into view while the hero stands before it and the camera can read it. Its collider is the
/// trigger volume in which to stand.
class Sign : public Component {
public:
    static void Declare(Declaration<Sign>& type);

    std::string text = "Hello World";
    float viewAngle = 90; ///< Degrees from its forward within which the hero must be.
    Ref<Canvas> canvas;
    Ref<Text> uiText;
    float scaleDuration = 0.25f; ///< Seconds.
    EventList<> onShow;
    EventList<> onHide;

    virtual void Show();
    virtual void Hide();

protected:
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    virtual Routine Scale(Vec3 from, Vec3 to);

    Vec3 m_initialScale;
    bool m_showing = false;
    Ref<Collider> m_collider;
    Ref<Camera> m_camera;

private:
    bool IsReadableFrom(Vec3 point) const;
};

} // namespace VORDANE::Trellwick
