/*
 * Keeps each texture's pixels in main memory and copies them to GL when they are needed. `Reset`
 * and `Write` change just that memory and note what has become stale; `Bind` then uploads the
 * whole image after a `Reset`, the stale rows after a `Write`, or nothing. So pixels may be filled
 * before a GL context exists, while `Bind` and `BindName` need a current one.
 */
#include "engine/render/Texture.h"

#include "engine/content/Register.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Gl.h"

#include <cstring>

namespace Engine {
namespace {

struct FormatFacts {
    std::size_t bytes;
    GLint internal;
    GLenum channels, type;
};

// `bytes` is the size of a pixel in `m_Pixels`, not on the GPU: a `Float` takes 4 here though GL
// stores it as a half float.
FormatFacts FactsOf(PixelFormat format)
{
    switch (format) {
    case PixelFormat::Red: return {1, GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    // ES 3.0 cannot filter full floats.
    case PixelFormat::Float: return {4, GL_R16F, GL_RED, GL_FLOAT};
    default: return {4, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

} // namespace

REGISTER(Texture, Smooth, Repeat);

Texture::~Texture()
{
    // The name is zero until the first `BindName`, and with no context left there is nothing to
    // delete it from.
    if (m_Name && Window::HasContext())
        glDeleteTextures(1, &m_Name);
}

Ref<Texture> Texture::Create(Vec2i size, PixelFormat format, const void* pixels, std::string_view name)
{
    const Ref<Texture> texture = Assets::Create<Texture>(std::string(name));
    texture->Reset(size, format, pixels);
    return texture;
}

Ref<Texture> Texture::White()
{
    static constexpr std::uint32_t pixel = ~0u;
    static const Ref<Texture> white = Create({1, 1}, PixelFormat::Rgba, &pixel);
    return white;
}

void Texture::Reset(Vec2i size, PixelFormat format, const void* pixels)
{
    m_Size = glm::max(size, Vec2i(1));
    m_Format = format;
    m_Pixels.assign(FactsOf(format).bytes * m_Size.x * m_Size.y, 0);
    // A size raised to 1 no longer fits the caller's data, so {0, 5} gives a zeroed {1, 5} and
    // `pixels` is not read.
    if (pixels && size == m_Size)
        std::memcpy(m_Pixels.data(), pixels, m_Pixels.size());
    // `m_Size` is at least 1 each way, so a zero size forces a full upload at the next `Bind`.
    m_UploadedSize = {};
}

void Texture::Write(Vec2i origin, Vec2i size, const void* pixels)
{
    if (size.x <= 0 || size.y <= 0)
        return;
    if (m_Pixels.empty() || origin.x < 0 || origin.y < 0 || origin.x + size.x > m_Size.x ||
        origin.y + size.y > m_Size.y)
        return Log::Error("Pixels written outside the texture {}", Path());

    const std::size_t bytes = FactsOf(m_Format).bytes;
    for (int row = 0; row < size.y; ++row)
        std::memcpy(&m_Pixels[bytes * ((origin.y + row) * m_Size.x + origin.x)],
                    static_cast<const std::uint8_t*>(pixels) + bytes * row * size.x, bytes * size.x);
    // One range of rows covers all writes since the last upload: rows 2 to 4 and then 10 to 12
    // give 2 to 12. An end of 0 means that nothing is stale, and the old first row must then be
    // ignored.
    m_FirstStaleRow = m_EndOfStaleRows == 0 ? origin.y : std::min(m_FirstStaleRow, origin.y);
    m_EndOfStaleRows = std::max(m_EndOfStaleRows, origin.y + size.y);
}

void Texture::BindName(int unit)
{
    if (!m_Name)
        glGenTextures(1, &m_Name);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    // Set at each bind, because the public flags may have changed since the last one.
    const GLint filter = Smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit)
{
    if (m_Pixels.empty())
        Reset(m_Size, m_Format);
    BindName(unit);
    if (m_UploadedSize == m_Size && m_EndOfStaleRows == 0)
        return;

    const FormatFacts facts = FactsOf(m_Format);
    // Rows are packed without gaps. At GL's default of 4, a `Red` row of 3 pixels would be read as
    // 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (m_UploadedSize != m_Size)
        glTexImage2D(GL_TEXTURE_2D, 0, facts.internal, m_Size.x, m_Size.y, 0, facts.channels, facts.type,
                     m_Pixels.data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_FirstStaleRow, m_Size.x, m_EndOfStaleRows - m_FirstStaleRow,
                        facts.channels, facts.type, &m_Pixels[facts.bytes * m_FirstStaleRow * m_Size.x]);
    if (Mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    m_UploadedSize = m_Size;
    m_EndOfStaleRows = 0;
}

} // namespace Engine
