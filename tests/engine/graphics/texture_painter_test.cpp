/*
 * Paints small textures and measures them by their pixels. Areas are found by adding up alpha,
 * which counts partly covered edge pixels by their share, and are compared with the figures'
 * geometric areas. The second test fixes the row order and the way colour is stored.
 */
#include "engine/graphics/texture_painter.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Figure = TextureLayer::Figure;

TEST(TexturePainter, FiguresCoverTheirArea)
{
    // Some areas show a convention: the ring is pi * (20 * 20 - 10 * 10) = 942.5, so its stroke
    // lies inside the size. The line is 40 * 4 plus a circle of radius 2, about 172.6, so its ends
    // are round. The rounded rectangle loses (4 - pi) * 100 from 800.
    const struct {
        std::vector<TextureLayer> layers;
        float area;
    } cases[] = {
        {{{}}, 64 * 64},
        {{{.shape = Figure::Circle, .size = {40, 20}}}, 628.3f},
        {{{.shape = Figure::Circle, .size = {40, 40}, .stroke = 10}}, 942.5f},
        {{{.shape = Figure::Rectangle, .size = {40, 20}, .angle = 30, .radius = 10}}, 714.2f},
        {{{.shape = Figure::Polygon, .points = {{-20, -20}, {20, -20}, {0, 20}}}}, 800},
        {{{.shape = Figure::Star, .size = {60, 60}, .count = 4}}, 1272.8f},
        {{{.shape = Figure::Line, .stroke = 4, .points = {{-20, 0}, {20, 0}}}}, 172.6f},
        {{{.shape = Figure::Stripes, .angle = 45, .ratio = 0.25f, .count = 2}}, 1024},
        {{{.shape = Figure::Checks, .count = 4}}, 2048},
        {{{}, {.shape = Figure::Rectangle, .size = {32, 64}, .erase = true}}, 2048},
        {{{.shape = Figure::Polygon}, {.shape = Figure::Line}}, 0},
    };
    for (const auto& [layers, area] : cases) {
        const Pixels pixels = PaintTexture({64, 64}, layers);
        float covered = 0;
        // Alpha is the fourth byte of each pixel.
        for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4)
            covered += pixels.rgba[alpha] / 255.0f;
        // The tolerance is a share of the area, so it is zero for the figures without points: they
        // must leave no trace at all.
        EXPECT_NEAR(covered, area, 0.02f * area) << static_cast<int>(layers.back().shape);
    }
}

TEST(TexturePainter, RowsRunUpwardsAndColoursAreMultipliedByAlpha)
{
    const Pixels pixels = PaintTexture({1, 2}, {{.color = k_red, .fadeTo = k_red.WithAlpha(0)}});
    // The two rows are sampled at a quarter and three quarters of the height, so their alphas are
    // 64 and 191. The fainter row comes first because the bottom row is stored first, and red
    // equals alpha because it has been multiplied by it.
    EXPECT_EQ(pixels.rgba, (std::vector<std::uint8_t>{64, 0, 0, 64, 191, 0, 0, 191}));
}

} // namespace
} // namespace engine
