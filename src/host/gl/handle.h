/*
 * Ties the life of a GL object to a C++ object that can be moved but not copied, so each name has
 * one owner.
 */
#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace host::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer };

GLuint Create(Kind kind);
void Delete(Kind kind, GLuint name);

/// Owns one GL object and converts to its name. The context must outlive it.
template <Kind kind>
class Handle {
public:
    Handle() : m_name(Create(kind)) {}
    // Leaves the source holding 0, a name that GL's delete calls ignore.
    Handle(Handle&& other) noexcept : m_name(std::exchange(other.m_name, 0)) {}
    Handle& operator=(Handle&& other) noexcept
    {
        // The old object passes to the source and lives until that is destroyed.
        std::swap(m_name, other.m_name);
        return *this;
    }
    ~Handle() { Delete(kind, m_name); }

    operator GLuint() const { return m_name; }

private:
    GLuint m_name;
};

using Buffer = Handle<Kind::Buffer>;
using VertexArray = Handle<Kind::VertexArray>;
using Texture = Handle<Kind::Texture>;
using Framebuffer = Handle<Kind::Framebuffer>;
using Renderbuffer = Handle<Kind::Renderbuffer>;

} // namespace host::gl
