/*
 * Gives each kind of OpenGL object its own move-only owning type, so a texture handle cannot be
 * passed where a buffer is wanted. The Make functions generate a name and hand it to a handle,
 * which deletes it on destruction, Reset or being assigned over. Name 0 means the handle owns
 * nothing. The context that owns the objects must be current whenever a handle deletes one.
 */
#pragma once
// Owns one OpenGL object name and deletes it with the function of its kind.

#include <cstddef>
#include <epoxy/gl.h>
#include <utility>

namespace Fernix::Desktop {

// The deleter is a template argument, so a handle stores nothing but the name.
template <void (*Delete)(GLuint)> class GlHandle {
public:
    GlHandle() = default;
    // Takes ownership: a name given to two handles would be deleted twice.
    explicit GlHandle(GLuint name) : m_name(name) {}
    ~GlHandle() { Reset(); }
    // The source is left at 0, so its destructor deletes nothing.
    GlHandle(GlHandle&& other) noexcept : m_name(std::exchange(other.m_name, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        // Without this check a self-move would delete the object and leave the handle empty.
        if (this != &other) {
            Reset();
            m_name = std::exchange(other.m_name, 0);
        }
        return *this;
    }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;

    GLuint Get() const { return m_name; }
    explicit operator bool() const { return m_name != 0; }
    void Reset() {
        if (m_name) Delete(m_name);
        // Zeroing the name makes a second Reset, or the destructor after it, do nothing.
        m_name = 0;
    }

private:
    GLuint m_name = 0;
};

namespace GlDelete {
// The GL call takes a count and an array, so this wrapper gives it the one-name signature GlHandle
// expects.
inline void Buffer(GLuint name) {
    glDeleteBuffers(1, &name);
}
inline void VertexArray(GLuint name) {
    glDeleteVertexArrays(1, &name);
}
inline void Texture(GLuint name) {
    glDeleteTextures(1, &name);
}
inline void Framebuffer(GLuint name) {
    glDeleteFramebuffers(1, &name);
}
inline void Renderbuffer(GLuint name) {
    glDeleteRenderbuffers(1, &name);
}
// A wrapper is needed even for a matching signature: epoxy exposes GL entry points as function
// pointer variables, which cannot be template arguments.
inline void Program(GLuint name) {
    glDeleteProgram(name);
}
inline void Shader(GLuint name) {
    glDeleteShader(name);
}
} // namespace GlDelete

using GlBuffer = GlHandle<&GlDelete::Buffer>;
using GlVertexArray = GlHandle<&GlDelete::VertexArray>;
using GlTexture = GlHandle<&GlDelete::Texture>;
using GlFramebuffer = GlHandle<&GlDelete::Framebuffer>;
using GlRenderbuffer = GlHandle<&GlDelete::Renderbuffer>;
using GlProgram = GlHandle<&GlDelete::Program>;
using GlShader = GlHandle<&GlDelete::Shader>;

// New names of each kind, owned.
inline GlBuffer MakeGlBuffer() {
    // Generating only reserves a name; the buffer object itself comes into being when the name is
    // first bound.
    GLuint name = 0;
    glGenBuffers(1, &name);
    return GlBuffer(name);
}
inline GlVertexArray MakeGlVertexArray() {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    return GlVertexArray(name);
}
inline GlTexture MakeGlTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return GlTexture(name);
}
inline GlFramebuffer MakeGlFramebuffer() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    return GlFramebuffer(name);
}
inline GlRenderbuffer MakeGlRenderbuffer() {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    return GlRenderbuffer(name);
}

// A float vertex attribute read from the bound array buffer.
inline void FloatAttribute(GLuint index, GLint components, GLsizei stride, std::size_t offset) {
    // Both calls are recorded in the bound vertex array, so that must be bound beforehand as well.
    glEnableVertexAttribArray(index);
    // The offset is in bytes, passed as a pointer by GL convention: with two floats of position
    // before two of texture coordinates, the latter use stride 16 and offset 8.
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

} // namespace Fernix::Desktop
