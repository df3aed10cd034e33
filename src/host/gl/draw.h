#pragma once

#include "host/gl/draw_counts.h"
#include "host/gl/handle.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace host::gl {

// Every draw goes through these two, so that it is counted.

/// Draws `count` vertices of the bound vertex array as GL_TRIANGLES or GL_LINES.
void DrawVertices(DrawCounts& counts, GLenum mode, std::size_t first, std::size_t count);

/// Draws copies of the triangles in the bound vertex array's 32-bit indices.
void DrawIndexed(DrawCounts& counts, std::size_t indexCount, std::size_t instances = 1);

/// Points the bound vertex array's attributes, from `firstLocation` on, at the bound array buffer, which holds records
/// of packed floats with these widths: {3, 2, 4} is a vec3, a vec2 and a vec4. A divisor of 1 steps once an instance.
void SetAttributes(std::initializer_list<int> widths, GLuint firstLocation = 0, GLuint divisor = 0,
                   std::size_t firstRecord = 0);

/// Binds a buffer and replaces its contents.
template <class T>
void Upload(const Buffer& buffer, const std::vector<T>& data, GLenum usage = GL_STREAM_DRAW,
            GLenum target = GL_ARRAY_BUFFER)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

void BindTexture(int unit, GLuint texture);

/// Sets how the bound texture is sampled.
void SetSampling(GLenum minFilter, GLenum magFilter, GLenum wrap);

} // namespace host::gl
