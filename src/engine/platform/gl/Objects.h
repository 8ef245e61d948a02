#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

/// The OpenGL ES 3.0 back end. Everything here needs a current context for as long as it lives.
namespace Engine::Gl {

/// Owns one of the objects that are made and deleted by name.
template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Make(1, &m_name); }
    ~Object() { Delete(1, &m_name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    GLuint Name() const { return m_name; }

private:
    GLuint m_name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
public:
    /// The sources come without their version and precision lines. Throws a `FatalError` if they do not build.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program() { glDeleteProgram(m_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(m_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_name, name); }

private:
    GLuint m_name;
};

/// Stands for the drawing asked for before it was made, which it hands over to be done.
class Fence {
public:
    Fence();
    ~Fence() { glDeleteSync(m_sync); }
    Fence(const Fence&) = delete;
    Fence& operator=(const Fence&) = delete;

    /// Returns once that drawing is done.
    void Wait() const;

private:
    GLsync m_sync;
};

/// Binds the buffer and replaces its contents.
template <class T>
void Fill(const Buffer& buffer, GLenum target, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// A byte offset into a bound buffer, in the form that the drawing calls take it.
inline const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }  // NOLINT

/// Feeds an attribute from the bound array buffer. Bytes count from 0 to 1.
void Attribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset);

/// Binds the texture and gives it room for an image that is filtered and does not repeat.
void Allocate(const TextureObject& texture, Vec2i size);

/// What a target keeps of the depths of what is drawn into it.
enum class Depths {
    None,
    ForDrawing,
    Readable,  ///< Also by a shader. Only without samples.
};

/// Something to draw into.
class Target {
public:
    /// With `samples` above 0 its edges are smooth.
    Target(Vec2i size, int samples, Depths depths);
    /// Draws into the depth buffer of another, of the same size and samples: for pictures drawn one after the
    /// other, where none needs the depths of the one before.
    Target(Vec2i size, int samples, const Target& depthOf);

    Vec2i Size() const { return m_size; }
    /// For drawing and reading, all of it.
    void Bind() const;
    /// Only without samples.
    void BindAsTexture() const { glBindTexture(GL_TEXTURE_2D, m_texture.Name()); }
    /// Only with readable depths, which a shader reads in the red channel.
    void BindDepthsAsTexture() const { glBindTexture(GL_TEXTURE_2D, m_depthTexture.Name()); }
    /// Stretches the picture between two corners of another framebuffer, where 0 is the window's.
    /// A target with samples can only be copied to the same corners.
    void CopyTo(GLuint framebuffer, Vec2i from, Vec2i to) const;
    void CopyTo(const Target& other) const { CopyTo(other.m_framebuffer.Name(), {0, 0}, other.m_size); }

private:
    /// With the colours alone.
    Target(Vec2i size, int samples);
    void CheckComplete() const;

    Vec2i m_size;
    Framebuffer m_framebuffer;
    TextureObject m_texture;  ///< Holds the colours, unless there are samples.
    Renderbuffer m_samples;
    Renderbuffer m_depth;
    TextureObject m_depthTexture;
};

}  // namespace Engine::Gl
