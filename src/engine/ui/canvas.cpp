#include "engine/ui/canvas.h"

#include "engine/content/declaration.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/rectangle.h"

namespace engine {

void Canvas::Declare(Declaration<Canvas>& type)
{
    type.Setting("inWorld", &Canvas::inWorld, &Canvas::inWorld);
    type.Setting("order", &Canvas::order);
    type.Setting("navigable", &Canvas::navigable);
}
REGISTER_TYPE(Canvas);

WidgetPlacement Canvas::ScreenPlacement()
{
    const Vec2 pixels = glm::max(Service<Screen>().size, 1.0f);
    // By the window's smaller side, so that a narrow or a tall window keeps the text as large as a wide one of that
    // height would: what is anchored to the edges moves in, and nothing shrinks out of reading.
    const float scale = std::min(pixels.x, pixels.y) / std::min(k_referenceSize.x, k_referenceSize.y);
    return {{pixels / 2.0f, {scale, 0}, {0, scale}}, pixels / scale};
}

void Canvas::inWorld(bool value)
{
    m_inWorld = value;
    transform().ownSpace(!value);
}

WidgetPlacement Canvas::placement() const
{
    if (m_inWorld) {
        const Ref<Rectangle> rectangle = GetComponent<Rectangle>();
        return {{}, rectangle ? rectangle->size : Vec2(Rectangle::k_defaultExtent)};
    }
    WidgetPlacement screen = ScreenPlacement();
    screen.pose.right *= transform().localScale().x;
    screen.pose.up *= transform().localScale().y;
    return screen;
}

Mat4 Canvas::toWorld() const
{
    return transform().localToWorld() * Mat4(Mat3(1 / k_unitsPerWorldUnit));
}

void Canvas::OnDestroy()
{
    // Only a canvas removed from an object that stays hands the object back to its parents.
    if (!object().dueForDestruction())
        transform().ownSpace(false);
}

void Canvas::OnEnable()
{
    Service<Interface>().widgets.AddCanvas(*this);
}

} // namespace engine
