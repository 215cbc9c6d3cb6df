/*
 * Compiles a vertex and a fragment shader, links them into one program and throws with the
 * driver's log when either step fails. Uniform locations are asked of the driver on first use and
 * served from m_uniforms after that. The Set overloads write to whichever program is current, so
 * Use has to come before them.
 */
#include "desktop/gl/ShaderProgram.h"

#include "desktop/window/DesktopError.h"

#include <fmt/format.h>
#include <vector>

namespace Fernix::Desktop {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    (isProgram ? glGetProgramiv : glGetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so an object without a log still gives a terminated, empty string.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    (isProgram ? glGetProgramInfoLog : glGetShaderInfoLog)(object, length, nullptr, log.data());
    return log.data();
}

GlShader Compile(std::string_view name, GLenum stage, std::string_view source) {
    GlShader shader(glCreateShader(stage));
    const char* text = source.data();
    // The explicit length lets the source be a view with no terminating null.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader.Get(), 1, &text, &length);
    glCompileShader(shader.Get());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw DesktopError(fmt::format("shader '{}' ({}) does not compile: {}", name,
                                       stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                                       InfoLog(shader.Get(), false)));
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertexSource,
                             std::string_view fragmentSource) {
    const GlShader vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GlShader fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Created only after both stages compile, so a compile error leaves no program behind.
    m_program = GlProgram(glCreateProgram());
    glAttachShader(m_program.Get(), vertex.Get());
    glAttachShader(m_program.Get(), fragment.Get());
    glLinkProgram(m_program.Get());
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program.Get(), GL_LINK_STATUS, &linked);
    if (!linked)
        throw DesktopError(
            fmt::format("shader '{}' does not link: {}", name, InfoLog(m_program.Get(), true)));
}

GLint ShaderProgram::Uniform(const std::string& name) {
    const auto found = m_uniforms.find(name);
    if (found != m_uniforms.end()) return found->second;
    const GLint location = glGetUniformLocation(m_program.Get(), name.c_str());
    // A location of -1 is stored too, so a missing name is also looked up once; glUniform calls
    // ignore -1.
    m_uniforms.emplace(name, location);
    return location;
}

} // namespace Fernix::Desktop
