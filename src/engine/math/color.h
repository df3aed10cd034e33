/*
 * A plain value type whose arithmetic works member by member, opacity included, and clamps
 * nothing, so sums may leave the range from 0 to 1.
 */
#pragma once

namespace engine {

/// Red, green and blue as a picker shows them (sRGB), and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Together with + and - this is what Lerp in scalar.h needs.
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
};

inline constexpr Color k_white{1, 1, 1, 1};
inline constexpr Color k_black{0, 0, 0, 1};
inline constexpr Color k_red{1, 0, 0, 1};
inline constexpr Color k_green{0, 1, 0, 1};
// Black underneath: halfway from k_white it is grey at half opacity, whereas WithAlpha(0) keeps
// the colour.
inline constexpr Color k_transparent{0, 0, 0, 0};

} // namespace engine
