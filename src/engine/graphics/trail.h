#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

#include <span>

namespace engine {

/// A fading ribbon along the way that its object has come. Disabling it removes the ribbon at once.
class Trail : public Component {
public:
    static void Declare(Declaration<Trail>& type);

    struct Point {
        Vec3 position;
        float age = 0;       ///< From 0 when it was laid to 1.
        bool starts = false; ///< It is not joined to the point before.
    };

    float lifetime = 0.4f; ///< Seconds.
    float width = 0.2f;
    float endWidth = 0;
    Color color = k_white;
    Color endColor = k_white.WithAlpha(0);
    float glow = 0; ///< At 1 it only adds light.

    /// While it is off nothing is added, and what there is fades away.
    bool emitting() const { return m_emitting; }
    void emitting(bool value);

    /// Oldest first.
    std::span<const Point> points() const { return m_points; }

private:
    friend class Trails;

    void OnEnable() override;
    void OnDisable() override { m_points.clear(); }

    /// Returns false when there is nothing left to do.
    bool Advance(float deltaTime);

    std::vector<Point> m_points;
    bool m_emitting = true;
    bool m_interrupted = false;
};

/// The trails that are emitting or fading; the others cost nothing.
class Trails : public ActiveList<Trail> {
public:
    Trails();
};

} // namespace engine
