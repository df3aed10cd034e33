#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// A window onto its first child, which a pointer can drag sideways. A child narrower than the window is centred.
class ScrollView : public Component {
public:
    static void Declare(Declaration<ScrollView>& type);

    /// 0 shows the content's left end and 1 its right.
    float horizontalPosition = 0;

    Ref<Transform> content() const;
    /// Where the content lies, from the centre of a view of that size.
    Vec2 ContentOffset(Vec2 size) const;

private:
    // Taking the press lets a drag begin between the cards as well.
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerDrag(const PointerEvent& event) override;

    float Overflow(Vec2 size) const;
};

} // namespace engine
