#pragma once

#include "engine/math/vector.h"

#include <epoxy/gl.h>

#include <string>

namespace host::gl {

/// A linked pair of GLSL ES 3.00 shaders. The sources leave out the version line and the default precisions.
class Program {
public:
    /// Throws NoDisplay, with the driver's log, when a source is refused.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const;

    // These set a uniform of the program in use. One that the compiler has dropped is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, engine::Vec2 value) const;
    void Set(const char* uniform, engine::Vec3 value) const;
    void Set(const char* uniform, engine::Vec4 value) const;
    void Set(const char* uniform, const engine::Mat4& value) const;

private:
    GLint Location(const char* uniform) const { return glGetUniformLocation(m_name, uniform); }

    GLuint m_name;
};

} // namespace host::gl
