/*
 * Sums 28 sine waves at each texel, every wave adding its slopes and height to a field that starts
 * at 0.5, then packs the field into bytes and builds mipmaps.
 */
#include "host/drawing/ripple_texture.h"

#include "engine/math/random.h"
#include "engine/math/vector.h"
#include "host/gl/draw.h"

namespace host {

using namespace engine;

gl::Texture MakeRippleTexture()
{
    constexpr int side = 256, waveCount = 28;
    std::vector<Vec3> field(side * side, Vec3(0.5f));
    Random random(5);
    for (int wave = 0; wave < waveCount; ++wave) {
        const float heading = 2.4f * wave, phase = random.Range(0.0f, 2 * k_pi);
        // Whole numbers of waves along both sides, so that the field tiles.
        const Vec2 cycles = glm::round(Vec2(std::cos(heading), std::sin(heading)) * (1.5f + 0.014f * wave * wave));
        // Shorter waves are lower: 2 cycles give a height of 0.064, 12 cycles only 0.0128.
        const float height = 0.16f / (0.5f + Length(cycles));
        for (int texel = 0; texel < side * side; ++texel) {
            const float angle = phase + 2 * k_pi * Dot(cycles, Vec2(texel % side, texel / side)) / side;
            field[texel] += height * Vec3(cycles * (0.35f * std::cos(angle)), std::sin(angle));
        }
    }
    std::vector<glm::u8vec4> texels;
    for (const Vec3& value : field)
        texels.emplace_back(glm::clamp(Vec4(value, 3 * value.z - 1.35f), 0.0f, 1.0f) * 255.0f);

    gl::Texture texture;
    gl::BindTexture(0, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    gl::SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_REPEAT);
    return texture;
}

} // namespace host
