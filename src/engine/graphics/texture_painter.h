#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

template <class T>
class Declaration;

/// One coat of paint on a texture. Lengths are pixels; points count from the texture's middle, y up.
struct TextureLayer {
    static void Declare(Declaration<TextureLayer>& type);

    enum class Figure {
        Fill,      ///< The whole texture.
        Circle,    ///< The ellipse of `size`; with a `stroke`, a ring.
        Rectangle, ///< Of `size`, its corners rounded by `radius`.
        Polygon,   ///< Through `points`, grown by `radius`.
        Star,      ///< With `count` tips, the first one up, in the ellipse of `size`.
        Line,      ///< Through `points`, `stroke` wide, with round ends.
        Stripes,   ///< `count` upright stripes; they tile at any multiple of 45 degrees.
        Checks,    ///< `count` by `count` squares.
        Noise,     ///< Soft blotches, `count` across; they tile.
    };

    Figure shape = Figure::Fill;
    Color color = k_white;
    std::optional<Color> fadeTo; ///< Makes a gradient: top to bottom, or from the middle outwards when `radial`.
    bool radial = false;
    Vec2 center{0, 0};
    Vec2 size{0, 0};    ///< Zero is the texture's own.
    float angle = 0;    ///< Degrees, anticlockwise.
    float radius = 0;   ///< Of the corners.
    float stroke = 0;   ///< Above 0, only a band this wide inside the edge is painted.
    float blur = 0;     ///< The width of the soft edge.
    float ratio = 0.5f; ///< A star's inner radius over its outer one; a stripe's share of its period.
    int count = 5;
    std::vector<Vec2> points;
    bool erase = false; ///< Takes paint away instead of adding it.
};

/// RGBA bytes in sRGB, with the colours multiplied by alpha; the bottom row comes first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Paints the layers, first to last, on a transparent ground. Each side is kept within 1 to 2048 pixels.
Pixels PaintTexture(Vec2 size, const std::vector<TextureLayer>& layers);

} // namespace engine
