#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <span>

namespace Engine {

/// `Rgba` holds premultiplied alpha. `Red` is one byte a pixel, `Float` one float; shaders read both from `.r`.
enum class PixelFormat { Rgba, Red, Float };

/// Pixels for shaders. The first row is at v = 0. They reach the GPU when first drawn, so it needs no GL to exist.
class Texture : public Asset {
    ENGINE_TYPE(Texture, Asset)

public:
    ~Texture() override;

    /// Without pixels it is all zero. It lives until `Assets::Destroy`.
    static Ref<Texture> Create(Vec2i size, PixelFormat format = PixelFormat::Rgba, const void* pixels = nullptr,
                               std::string_view name = "Texture");
    static Ref<Texture> White();

    Vec2i Size() const { return m_Size; }
    PixelFormat Format() const { return m_Format; }
    std::span<const std::uint8_t> Pixels() const { return m_Pixels; }
    /// Replaces size and pixels.
    void Reset(Vec2i size, PixelFormat format, const void* pixels = nullptr);
    /// Overwrites a rectangle from tightly packed rows.
    void Write(Vec2i origin, Vec2i size, const void* pixels);

    /// Brings the GPU's copy up to date and binds it to that texture unit.
    virtual void Bind(int unit = 0);

    bool Smooth = true;
    bool Repeat = false;
    bool Mipmaps = false;

protected:
    void BindName(int unit);

    Vec2i m_Size{1, 1};
    unsigned m_Name = 0;

private:
    PixelFormat m_Format = PixelFormat::Rgba;
    std::vector<std::uint8_t> m_Pixels;
    Vec2i m_UploadedSize;
    int m_FirstStaleRow = 0, m_EndOfStaleRows = 0;
};

} // namespace Engine
