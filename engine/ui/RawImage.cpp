#include "engine/ui/RawImage.h"

#include "engine/content/Register.h"

namespace Engine {

REGISTER(RawImage, m_Sprite, m_UvRect);

void RawImage::SetSprite(Ref<Sprite> sprite)
{
    m_Sprite = sprite;
    MarkMeshDirty();
}

void RawImage::SetUvRect(Rect uv)
{
    m_UvRect = uv;
    MarkMeshDirty();
}

void RawImage::FillMesh(UIMesh& mesh)
{
    const Rect area = GetRect();
    if (!m_Sprite || m_UvRect.width <= 0 || m_UvRect.height <= 0 || area.width <= 0 || area.height <= 0)
        return Graphic::FillMesh(mesh);
    mesh.Use(m_Sprite.Get(), 1);
    // Textures are not wrapped when drawn, so the window is cut where it crosses a picture's edge and each piece
    // shows its part of one picture. Very wide windows are capped at 16 pictures a side.
    const Vec2 from(m_UvRect.x, m_UvRect.y), size(m_UvRect.width, m_UvRect.height);
    const Vec2 to = from + glm::min(size, Vec2(16));
    for (float y = from.y; y < to.y - 1e-6f;) {
        const float yEnd = std::min(std::floor(y) + 1, to.y);
        for (float x = from.x; x < to.x - 1e-6f;) {
            const float xEnd = std::min(std::floor(x) + 1, to.x);
            const Rect piece{area.x + (x - from.x) / size.x * area.width, area.y + (y - from.y) / size.y * area.height,
                             (xEnd - x) / size.x * area.width, (yEnd - y) / size.y * area.height};
            const float u = x - std::floor(x), v = y - std::floor(y);
            // Texture rows run downwards, window rows upwards.
            const Rect uv{u, 1 - (v + yEnd - y), xEnd - x, yEnd - y};
            mesh.AddQuad(piece, GetColor(), uv);
            x = xEnd;
        }
        y = yEnd;
    }
}

} // namespace Engine
