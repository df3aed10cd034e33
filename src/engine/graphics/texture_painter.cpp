/*
 * Turns layers into pixels by working out how much of each pixel every layer covers. PaintTexture
 * makes one Brush per layer and runs each pixel through them in order. A brush moves the pixel
 * into its layer's turned frame, finds a colour and a coverage there, and blends them over what
 * lies below. Coverage follows from the signed distance to the figure's edge, except for noise,
 * which gives it directly.
 */
#include "engine/graphics/texture_painter.h"

#include "engine/math/random.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

using Figure = TextureLayer::Figure;

constexpr float k_largestSide = 2048; ///< Pixels.
constexpr int k_largestCount = 256;

// A distance here is in pixels from a figure's edge, negative inside.

float EllipseDistance(Vec2 point, Vec2 radii)
{
    // Reach is 1 on the edge, and dividing the excess by its gradient, slope / reach, gives
    // pixels: exact for a circle, an estimate for other ellipses. With radii of 10, the point (20,
    // 0) has reach 2 and slope 0.2, so it is 10 away.
    const float reach = Length(point / radii), slope = Length(point / (radii * radii));
    return slope > 0 ? reach * (reach - 1) / slope : -std::min(radii.x, radii.y);
}

float RectangleDistance(Vec2 point, Vec2 extents, float radius)
{
    radius = std::min({radius, extents.x, extents.y});
    const Vec2 beyond = glm::abs(point) - extents + radius;
    return Length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float PathDistance(Vec2 point, const std::vector<Vec2>& corners, bool closed)
{
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // A closed path begins with the edge from the last corner to the first; an open one skips it.
    // Without edges the distance stays huge, so nothing is painted.
    for (std::size_t i = closed ? 0 : 1; i < corners.size(); ++i) {
        const Vec2 from = corners[(i + corners.size() - 1) % corners.size()], edge = corners[i] - from;
        const float along = std::clamp(Dot(point - from, edge) / std::max(LengthSquared(edge), 1e-9f), 0.0f, 1.0f);
        nearest = std::min(nearest, Distance(point, from + edge * along));
        // An odd number of edges to the right means inside. The first test rules out level edges,
        // so edge.y is not 0 in the division.
        if ((from.y > point.y) != (corners[i].y > point.y) && point.x < from.x + edge.x * (point.y - from.y) / edge.y)
            inside = !inside;
    }
    return closed && inside ? -nearest : nearest;
}

/// In periods, from bands of the given width centred on the whole numbers.
float BandDistance(float position, float width)
{
    return std::abs(position - std::round(position)) - width / 2;
}

/// From 0 to 1, repeating every `period` cells.
float ValueNoise(Vec2 point, int period)
{
    const Vec2 cell = glm::floor(point), blend = glm::smoothstep(Vec2(0), Vec2(1), point - cell);
    const auto at = [&](float dx, float dy) {
        // Wrapping lets the last cell share values with the first, so the noise tiles: in a period
        // of 5, corner 5 becomes 0 and -1 becomes 4.
        const glm::uvec2 corner(glm::mod(cell + Vec2(dx, dy), static_cast<float>(period)));
        return Random((corner.x * 7919 + corner.y) * 1031 + period).Range(0.0f, 1.0f);
    };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), blend.x), glm::mix(at(0, 1), at(1, 1), blend.x), blend.y);
}

class Brush {
public:
    Brush(const TextureLayer& layer, Vec2 textureSize)
        : m_layer(layer), m_size(layer.size.x > 0 && layer.size.y > 0 ? layer.size : textureSize),
          m_axis(std::cos(glm::radians(layer.angle)), std::sin(glm::radians(layer.angle))),
          m_count(std::clamp(layer.count, 1, k_largestCount))
    {
        if (layer.shape != Figure::Star)
            return;
        for (int corner = 0; corner < 2 * m_count; ++corner) {
            const float angle = glm::radians(180.0f * corner / m_count), reach = corner % 2 ? layer.ratio : 1;
            // Tips and notches alternate, clockwise from the top. The radius comes off because
            // EdgeDistance grows the star by it: with size 64 and radius 4, tips lie at 28 and
            // reach 32.
            m_starCorners.push_back(Vec2(std::sin(angle), std::cos(angle)) * (m_size / 2.0f - layer.radius) * reach);
        }
    }

    Color PaintOver(Color below, Vec2 pixel) const
    {
        const Vec2 offset = pixel - m_layer.center;
        const Vec2 point(Dot(offset, m_axis), Dot(offset, Vec2(-m_axis.y, m_axis.x)));
        const Color paint = ColorAt(point);
        const float opacity = paint.a * Coverage(point);
        // Colours below are already multiplied by alpha, so the paint is too. Erasing adds nothing
        // and only scales down what is there.
        return below * (1 - opacity) + (m_layer.erase ? k_transparent : paint.WithAlpha(1) * opacity);
    }

private:
    Color ColorAt(Vec2 point) const
    {
        const float fade = m_layer.radial ? 2 * Length(point / m_size) : 0.5f - point.y / m_size.y;
        return m_layer.color + (m_layer.fadeTo.value_or(m_layer.color) - m_layer.color) * std::clamp(fade, 0.0f, 1.0f);
    }

    float Coverage(Vec2 point) const
    {
        if (m_layer.shape == Figure::Noise) {
            const Vec2 cell = point / m_size * static_cast<float>(m_count);
            return 0.7f * ValueNoise(cell, m_count) + 0.3f * ValueNoise(cell * 2.0f, m_count * 2);
        }
        float distance = EdgeDistance(point);
        // With a stroke of 4, a distance of -1 stays -1, but -6 becomes 2, which is outside. A
        // line's stroke is its width and is used in EdgeDistance.
        if (m_layer.stroke > 0 && m_layer.shape != Figure::Line)
            distance = std::max(distance, -distance - m_layer.stroke);
        const float blur = std::max(m_layer.blur, 0.0f);
        // The soft edge starts half a pixel outside and blur extends it inwards: without blur a
        // distance of 0 gives 0.5, and a blur of 3 reaches full cover at -3.5.
        const float coverage = std::clamp((0.5f - distance) / (1 + blur), 0.0f, 1.0f);
        return blur > 0 ? glm::smoothstep(0.0f, 1.0f, coverage) : coverage;
    }

    float EdgeDistance(Vec2 point) const
    {
        switch (m_layer.shape) {
        case Figure::Circle:
            return EllipseDistance(point, m_size / 2.0f);
        case Figure::Rectangle:
            return RectangleDistance(point, m_size / 2.0f, m_layer.radius);
        case Figure::Polygon:
            return PathDistance(point, m_layer.points, true) - m_layer.radius;
        case Figure::Star:
            return PathDistance(point, m_starCorners, true) - m_layer.radius;
        case Figure::Line:
            return PathDistance(point, m_layer.points, false) - std::max(m_layer.stroke, 1.0f) / 2;
        case Figure::Stripes: {
            // Measured across the stripes: at 45 degrees, 16 pixels along the side are 11.3
            // across, so a whole number still fits the side.
            const float period = m_size.x / m_count * std::max(std::abs(m_axis.x), std::abs(m_axis.y));
            return BandDistance(point.x / period, m_layer.ratio) * period;
        }
        case Figure::Checks: {
            const Vec2 period = 2.0f * m_size / static_cast<float>(m_count);
            const Vec2 band = (point + m_size / 2.0f) / period - 0.25f;
            const Vec2 to = Vec2(BandDistance(band.x, 0.5f), BandDistance(band.y, 0.5f)) * period;
            // Painted where the point is in both bands or in neither, hence the sign of the
            // product.
            return std::min(std::abs(to.x), std::abs(to.y)) * (to.x * to.y > 0 ? -1 : 1);
        }
        default:
            return -k_largestSide;
        }
    }

    const TextureLayer& m_layer;
    Vec2 m_size;
    Vec2 m_axis;
    int m_count;
    std::vector<Vec2> m_starCorners;
};

} // namespace

Pixels PaintTexture(Vec2 size, const std::vector<TextureLayer>& layers)
{
    size = glm::clamp(glm::round(size), 1.0f, k_largestSide);
    std::vector<Brush> brushes;
    for (const TextureLayer& layer : layers)
        brushes.emplace_back(layer, size);

    Pixels pixels{static_cast<int>(size.x), static_cast<int>(size.y), {}};
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            Color color = k_transparent;
            for (const Brush& brush : brushes)
                color = brush.PaintOver(color, Vec2(x, y) + 0.5f - size / 2.0f);
            for (const float channel : {color.r, color.g, color.b, color.a})
                pixels.rgba.push_back(static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f));
        }
    }
    return pixels;
}

} // namespace engine
