/*
 * Builds shader programs, fences, textures and framebuffers on top of OpenGL ES, and turns failed
 * builds into a `FatalError`. Most steps act on whatever is bound, so their order matters: a
 * target binds its framebuffer first, then attaches colours and depths, and is checked for
 * completeness last. Constructing or copying a target leaves the framebuffer bindings changed, so
 * code that draws next binds its own.
 */
#include "engine/platform/gl/Objects.h"

#include <array>
#include <limits>

#include "engine/core/Log.h"

namespace Engine::Gl {
namespace {

// The version line has to be the very first of the source, which is why it is put in front here.
// Once attached, the shader is merely marked for deletion, so its status and log can still be read
// below.
void AttachShader(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = Fmt("#version 300 es\nprecision highp float;\n{}", source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It goes with the program.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return;
    std::array<char, 512> reason{};
    glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
    throw FatalError(Fmt("The graphics driver refused a shader: {}", Split(reason.data(), '\n').front()));
}

// Attaches to the framebuffer that is bound, so `Target::Bind` comes before it. With 0 samples the
// storage is an ordinary one.
void AttachStorage(const Renderbuffer& buffer, GLenum attachment, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : m_name(glCreateProgram()) {
    AttachShader(m_name, GL_VERTEX_SHADER, vertexSource);
    AttachShader(m_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) throw FatalError("The graphics driver could not link a shader program");
}

// The flush sends the fence on its way to the driver; without it, a wait that does not flush could
// go on for ever.
Fence::Fence() : m_sync(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) { glFlush(); }

// A driver may cut the timeout short, so an expired one just waits again. The flags are 0 because
// the constructor has flushed.
void Fence::Wait() const {
    while (glClientWaitSync(m_sync, 0, std::numeric_limits<GLuint64>::max()) == GL_TIMEOUT_EXPIRED) {
    }
}

// Integer types are normalised: an unsigned byte of 255 arrives as 1, a signed one of -127 as -1.
// The pointer is recorded in the bound vertex array together with the array buffer bound at this
// moment.
void Attribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, static_cast<GLsizei>(stride),
                          Offset(offset));
}

void Allocate(const TextureObject& texture, Vec2i size) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps, without which the texture would be incomplete and could
    // not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Target::Target(Vec2i size, int samples, Depths depths) : Target(size, samples) {
    if (depths == Depths::ForDrawing) AttachStorage(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (depths == Depths::Readable) {
        glBindTexture(GL_TEXTURE_2D, m_depthTexture.Name());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        // Depths cannot be filtered, and the default filter would leave the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_depthTexture.Name(), 0);
    }
    CheckComplete();
}

// `depthOf` must have been made with `Depths::ForDrawing`, since its depth renderbuffer gets
// storage in no other case. Clearing or drawing depths through either target changes them for
// both.
Target::Target(Vec2i size, int samples, const Target& depthOf) : Target(size, samples) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthOf.m_depth.Name());
    CheckComplete();
}

Target::Target(Vec2i size, int samples) : m_size(size) {
    Bind();
    if (samples > 0) {
        AttachStorage(m_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        Allocate(m_texture, size);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.Name(), 0);
    }
}

// Asks about the bound framebuffer, so it has to run before another is bound.
void Target::CheckComplete() const {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError(Fmt("The graphics driver cannot draw a picture of {} x {} pixels", m_size.x, m_size.y));
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Name());
    glViewport(0, 0, m_size.x, m_size.y);
}

void Target::CopyTo(GLuint framebuffer, Vec2i from, Vec2i to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // A flipped copy has a negative extent, so it counts as a different size and is filtered
    // linearly. The viewport is left alone, so binding a target through `Bind` is still needed
    // before drawing.
    const GLenum filter = to - from == m_size ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, filter);
}

}  // namespace Engine::Gl
