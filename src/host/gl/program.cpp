/*
 * Compiles and links a pair of shaders, then sets uniforms by name on the result. Set looks up the
 * location in this program but writes to the one in use, so Use must come first.
 */
#include "host/gl/program.h"

#include "host/no_display.h"

namespace host::gl {
namespace {

// Passed as the first piece of each source, because the version directive must precede everything
// else.
constexpr const char* k_preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n"
                                   "precision highp sampler2DShadow;\n";

template <class GetLog>
std::string ReadLog(GetLog getLog, GLuint name)
{
    // A longer log is cut to fit, and an empty one stays an empty string.
    char log[2048] = "";
    getLog(name, sizeof log, nullptr, log);
    return log;
}

/// Returns the compiler's log.
std::string Attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* pieces[] = {k_preamble, source.c_str()};
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    const std::string log = ReadLog(glGetShaderInfoLog, shader);
    // Only marks the shader for deletion; being attached, it lives as long as the program.
    glDeleteShader(shader);
    return log;
}

} // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : m_name(glCreateProgram())
{
    std::string log = Attach(m_name, GL_VERTEX_SHADER, vertexSource);
    log += Attach(m_name, GL_FRAGMENT_SHADER, fragmentSource);
    // Compile errors are not checked one by one: a shader that failed to compile makes the link
    // fail, and by then both logs are collected.
    glLinkProgram(m_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        log += ReadLog(glGetProgramInfoLog, m_name);
        // The destructor does not run when a constructor throws, so the name is released here.
        glDeleteProgram(m_name);
        throw NoDisplay("the graphics driver refused a shader: " + log);
    }
}

Program::~Program()
{
    glDeleteProgram(m_name);
}

void Program::Use() const
{
    glUseProgram(m_name);
}

void Program::Set(const char* uniform, int value) const
{
    glUniform1i(Location(uniform), value);
}

void Program::Set(const char* uniform, float value) const
{
    glUniform1f(Location(uniform), value);
}

void Program::Set(const char* uniform, engine::Vec2 value) const
{
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, engine::Vec3 value) const
{
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, engine::Vec4 value) const
{
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const engine::Mat4& value) const
{
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

} // namespace host::gl
