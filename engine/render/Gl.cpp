/*
 * Wraps OpenGL ES programs, triangle buffers, off-screen targets and saved state. GL names are
 * made late, on the first Use, Upload or Bind, so the wrappers can be constructed before a context
 * exists. A program must be in use before its uniforms are set, geometry uploaded before it is
 * drawn, and a framebuffer bound once before it is copied. These calls leave their bindings
 * behind; SavedState brackets a stretch of drawing and restores part of that state.
 */
#include "engine/render/Gl.h"

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace Engine::Gl {
namespace {

// SavedState stores these by position, so its array must have as many places as this list.
constexpr GLenum SavedSwitches[] = {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST};

void Attach(GLuint program, GLenum stage, const std::string& source)
{
    // GL joins both strings into one source. The version line has to open it, which is why callers
    // leave it out.
    const char* parts[] = {"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n"
                           "precision highp sampler2DShadow;\n",
                           source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[2048] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        Log::Error("A shader does not compile: {}", static_cast<const char*>(message));
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while attached to the program.
    glDeleteShader(shader);
}

} // namespace

Program::Program(std::string vertex, std::string fragment)
    : m_Vertex(std::move(vertex)), m_Fragment(std::move(fragment))
{}

void Program::Use()
{
    // The name is kept even if compiling or linking fails, so the error is logged once and not on
    // each use.
    if (!m_Name) {
        m_Name = glCreateProgram();
        Attach(m_Name, GL_VERTEX_SHADER, m_Vertex);
        Attach(m_Name, GL_FRAGMENT_SHADER, m_Fragment);
        glLinkProgram(m_Name);
        GLint linked = 0;
        glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
        if (!linked) {
            char message[2048] = {};
            glGetProgramInfoLog(m_Name, sizeof message, nullptr, message);
            Log::Error("Shaders do not link: {}", static_cast<const char*>(message));
        }
    }
    glUseProgram(m_Name);
}

// Remembers locations by name to spare asking the driver each time. A name the shaders lack is
// remembered too, as -1, which the uniform calls ignore.
GLint Program::Locate(const char* name)
{
    for (const auto& [known, location] : m_Locations)
        if (known == name)
            return location;
    return m_Locations.emplace_back(name, glGetUniformLocation(m_Name, name)).second;
}

void Program::Set(const char* name, int value) { glUniform1i(Locate(name), value); }
void Program::Set(const char* name, float value) { glUniform1f(Locate(name), value); }
void Program::Set(const char* name, Vec2 value) { glUniform2fv(Locate(name), 1, &value.x); }
void Program::Set(const char* name, Vec3 value) { glUniform3fv(Locate(name), 1, &value.x); }
void Program::Set(const char* name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }
void Program::Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }

void Program::Set(const char* name, std::span<const Vec4> values)
{
    // An empty span has no first element whose address could be taken.
    if (!values.empty())
        glUniform4fv(Locate(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

Geometry::Geometry(std::size_t stride, std::vector<Attribute> attributes)
    : m_Stride(stride), m_Attributes(std::move(attributes))
{}

Geometry::~Geometry()
{
    // Without a context there is nothing left to call GL on.
    if (!m_Array || !Window::HasContext())
        return;
    glDeleteVertexArrays(1, &m_Array);
    glDeleteBuffers(2, m_Buffers);
}

void Geometry::Upload(const void* vertices, std::size_t vertexCount, std::span<const std::uint32_t> indices,
                      GLenum usage)
{
    const bool isNew = !m_Array;
    if (isNew) {
        glGenVertexArrays(1, &m_Array);
        glGenBuffers(2, m_Buffers);
    }
    // The vertex array must be bound before the index buffer, because it records that binding.
    glBindVertexArray(m_Array);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, vertexCount * m_Stride, vertices, usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
    m_IndexCount = indices.size();

    // Attribute layout is recorded in the vertex array and refers to the buffer's name. Later
    // uploads replace only the contents, so setting it once is enough.
    for (GLuint i = 0; isNew && i < m_Attributes.size(); ++i) {
        const Attribute& attribute = m_Attributes[i];
        glEnableVertexAttribArray(i);
        // Types other than float are normalized, so a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(i, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(m_Stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const
{
    if (indexCount == 0)
        return;
    glBindVertexArray(m_Array);
    // GL wants the start in bytes: index 6 lies at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

Framebuffer::~Framebuffer()
{
    if (m_Name && Window::HasContext())
        Release();
}

// Leaves stale names behind, so outside the destructor Allocate must follow at once.
void Framebuffer::Release()
{
    glDeleteFramebuffers(1, &m_Name);
    glDeleteTextures(1, &m_Texture);
    glDeleteRenderbuffers(2, m_Renderbuffers);
}

// Builds the attachments for the current kind and size, and leaves the framebuffer bound. The
// second renderbuffer holds depth and stencil; the first holds colour and gets storage only when
// multisampled.
void Framebuffer::Allocate()
{
    glGenFramebuffers(1, &m_Name);
    glGenTextures(1, &m_Texture);
    glGenRenderbuffers(2, m_Renderbuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Name);

    const auto attachBuffer = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_Kind == Kind::Multisampled ? 4 : 0, format, m_Size.x,
                                         m_Size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (m_Kind == Kind::Plain || m_Kind == Kind::Multisampled)
        attachBuffer(m_Renderbuffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    // Colour goes to a renderbuffer here, so the texture name has no image behind it.
    if (m_Kind == Kind::Multisampled)
        return attachBuffer(m_Renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);

    const bool shadow = m_Kind == Kind::Shadow;
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    // This storage cannot be resized, which is why a new size needs new names.
    glTexStorage2D(GL_TEXTURE_2D, 1, shadow ? GL_DEPTH_COMPONENT16 : GL_RGBA8, m_Size.x, m_Size.y);
    // The default filter expects mipmaps, and with a single level the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling then returns the result of a depth comparison instead of the depth.
    if (shadow)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, shadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           m_Texture, 0);
}

void Framebuffer::Bind(Vec2i size)
{
    // An attachment without width or height would make the framebuffer incomplete, so a minimised
    // window still gets one pixel.
    size = glm::max(size, Vec2i(1));
    if (size != m_Size) {
        if (m_Name)
            Release();
        m_Size = size;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Name);
    glViewport(0, 0, size.x, size.y);
}

void Framebuffer::CopyToBound(Vec2i targetSize) const
{
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // A scissor box would clip the copy. The test stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Name);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, targetSize.x, targetSize.y, GL_COLOR_BUFFER_BIT,
                      targetSize == m_Size ? GL_NEAREST : GL_LINEAR);
    // Reading ends up on the same framebuffer as drawing, whatever it was on before.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
}

// Must be made before the first change. The scissor box, vertex array and bound textures are not
// recorded, so they stay as the drawing in between leaves them.
SavedState::SavedState()
{
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_Framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &m_Program);
    glGetIntegerv(GL_VIEWPORT, m_Viewport);
    glGetIntegerv(GL_BLEND_SRC_RGB, &m_Blend[0]);
    glGetIntegerv(GL_BLEND_DST_RGB, &m_Blend[1]);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &m_Blend[2]);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &m_Blend[3]);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &m_DepthWrite);
    glGetBooleanv(GL_COLOR_WRITEMASK, m_ColorWrite);
    for (std::size_t i = 0; i < std::size(SavedSwitches); ++i)
        m_Switches[i] = glIsEnabled(SavedSwitches[i]);
}

SavedState::~SavedState()
{
    // Binds the target for both reading and drawing, though only the drawing side was recorded.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glUseProgram(m_Program);
    glViewport(m_Viewport[0], m_Viewport[1], m_Viewport[2], m_Viewport[3]);
    glBlendFuncSeparate(m_Blend[0], m_Blend[1], m_Blend[2], m_Blend[3]);
    glDepthMask(m_DepthWrite);
    glColorMask(m_ColorWrite[0], m_ColorWrite[1], m_ColorWrite[2], m_ColorWrite[3]);
    for (std::size_t i = 0; i < std::size(SavedSwitches); ++i)
        Switch(SavedSwitches[i], m_Switches[i]);
}

void Switch(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

} // namespace Engine::Gl
