#pragma once
// A linked vertex and fragment shader pair with its uniforms looked up by name once.

#include "desktop/gl/GlHandle.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Fernix::Desktop {

class ShaderProgram {
public:
    // `name` labels compile and link errors (DesktopError with the driver's log).
    ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(m_program.Get()); }
    // -1 for a uniform the program does not have (the driver dropped it as unused).
    GLint Uniform(const std::string& name);

    void Set(const std::string& name, int value) { glUniform1i(Uniform(name), value); }
    void Set(const std::string& name, float value) { glUniform1f(Uniform(name), value); }
    void Set(const std::string& name, float x, float y) { glUniform2f(Uniform(name), x, y); }
    void Set(const std::string& name, float x, float y, float z) { glUniform3f(Uniform(name), x, y, z); }
    void Set(const std::string& name, float x, float y, float z, float w) {
        glUniform4f(Uniform(name), x, y, z, w);
    }
    void SetMatrix(const std::string& name, const float* columnMajor4x4) {
        glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, columnMajor4x4);
    }

private:
    GlProgram m_program;
    std::unordered_map<std::string, GLint> m_uniforms;
};

} // namespace Fernix::Desktop
