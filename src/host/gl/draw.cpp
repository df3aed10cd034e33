/*
 * Thin wrappers over GL calls that work on whatever vertex array, buffer and texture are bound at
 * the time. The two draw functions also add to the caller's counts.
 */
#include "host/gl/draw.h"

#include <numeric>

namespace host::gl {

void DrawVertices(DrawCounts& counts, GLenum mode, std::size_t first, std::size_t count)
{
    glDrawArrays(mode, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++counts.calls;
    // Lines add a call but no triangles.
    if (mode == GL_TRIANGLES)
        counts.triangles += static_cast<int>(count / 3);
}

void DrawIndexed(DrawCounts& counts, std::size_t indexCount, std::size_t instances)
{
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances));
    ++counts.calls;
    // Counts each copy: 36 indices drawn 10 times make 120 triangles.
    counts.triangles += static_cast<int>(indexCount / 3 * instances);
}

void SetAttributes(std::initializer_list<int> widths, GLuint firstLocation, GLuint divisor, std::size_t firstRecord)
{
    const std::size_t stride = sizeof(float) * std::accumulate(widths.begin(), widths.end(), 0);
    // Widths {3, 2, 4} give a stride of 36 bytes, so record 2 starts at 72 and its attributes at
    // 72, 84 and 92. Moving the start this way replaces a base instance, which GLES 3.0 lacks.
    std::size_t offset = firstRecord * stride;
    GLuint location = firstLocation;
    for (const int width : widths) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, width, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, divisor);
        offset += sizeof(float) * width;
    }
}

// Leaves the unit active, so SetSampling and texture uploads that follow act on this texture.
void BindTexture(int unit, GLuint texture)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void SetSampling(GLenum minFilter, GLenum magFilter, GLenum wrap)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

} // namespace host::gl
