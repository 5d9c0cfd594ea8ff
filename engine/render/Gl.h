#pragma once

// For the engine's .cpp files only. Constructors touch no GL; all else needs a current context.

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

namespace Engine::Gl {

/// A shader pair, compiled on first use. The version line and default precisions are added; a mistake is logged.
class Program {
public:
    Program(std::string vertex, std::string fragment);
    Program(const Program&) = delete;

    void Use();
    // After `Use`. A name that the shaders lack is ignored.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, Color value) { Set(name, value.ToVec4()); }
    void Set(const char* name, const Mat4& value);
    void Set(const char* name, std::span<const Vec4> values);

private:
    GLint Locate(const char* name);

    std::string m_Vertex, m_Fragment;
    GLuint m_Name = 0;
    std::vector<std::pair<std::string, GLint>> m_Locations;
};

/// One input of the vertex shader; its `layout(location)` is its place in the list. Bytes read as 0 to 1.
struct Attribute {
    int count;
    std::size_t offset;
    GLenum type = GL_FLOAT;
};

/// Vertex and index buffers for triangles.
class Geometry {
public:
    Geometry(std::size_t stride, std::vector<Attribute> attributes);
    Geometry(const Geometry&) = delete;
    ~Geometry();

    void Upload(const void* vertices, std::size_t vertexCount, std::span<const std::uint32_t> indices,
                GLenum usage = GL_STREAM_DRAW);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;
    void Draw() const { Draw(0, m_IndexCount); }

private:
    std::size_t m_Stride;
    std::vector<Attribute> m_Attributes;
    GLuint m_Array = 0, m_Buffers[2] = {};
    std::size_t m_IndexCount = 0;
};

/// An off-screen target.
class Framebuffer {
public:
    enum class Kind {
        /// A colour texture, with depth and stencil.
        Plain,
        /// The same with four samples a pixel; it can only be copied, to a target of its own size.
        Multisampled,
        ColorOnly,
        /// A depth texture for `sampler2DShadow`.
        Shadow,
    };

    explicit Framebuffer(Kind kind) : m_Kind(kind) {}
    Framebuffer(const Framebuffer&) = delete;
    ~Framebuffer();

    /// Sets the viewport too. A new size loses the picture.
    void Bind(Vec2i size);
    /// Stretches the colours over the framebuffer that is bound.
    void CopyToBound(Vec2i targetSize) const;
    GLuint TextureName() const { return m_Texture; }

private:
    void Allocate();
    void Release();

    Kind m_Kind;
    Vec2i m_Size;
    GLuint m_Name = 0, m_Texture = 0, m_Renderbuffers[2] = {};
};

/// Puts back the target, program and switches when it ends, so that one picture can be drawn in the middle of another.
class SavedState {
public:
    SavedState();
    SavedState(const SavedState&) = delete;
    ~SavedState();

private:
    GLint m_Framebuffer, m_Program, m_Viewport[4], m_Blend[4];
    GLboolean m_Switches[5], m_DepthWrite, m_ColorWrite[4];
};

void Switch(GLenum capability, bool on);

} // namespace Engine::Gl
