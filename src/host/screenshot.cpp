/*
 * Reads the window's pixels back and saves them as PNG. Rows stay bottom first, as OpenGL delivers
 * them, until WritePng flips them.
 */
#include "host/screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <fstream>

namespace host {

engine::Pixels ReadWindowPixels(glm::ivec2 size)
{
    // Starting the product with a size_t keeps it from being computed in int.
    engine::Pixels pixels{size.x, size.y, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4)
        pixels.rgba[alpha] = 255;
    return pixels;
}

bool WritePng(const engine::Pixels& pixels, const std::filesystem::path& file)
{
    // The library's own file output would not notice a full disk.
    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    stbi_flip_vertically_on_write(1);
    // A failed open or write leaves the stream in a failed state, so testing it after the flush
    // catches either.
    return stbi_write_png_to_func(write, &out, pixels.width, pixels.height, 4, pixels.rgba.data(), 0) && out.flush();
}

} // namespace host
