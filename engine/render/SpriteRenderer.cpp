/*
 * Draws one quad with either a sprite's texture or a stamp from the shared sheet. The quad's axes
 * come from the object's matrix or, when it faces the camera, from the view. The sprite wins when
 * both are set.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

/// A fixed density, so that a sprite is not drawn afresh as the camera moves.
constexpr float PixelsPerUnit = 72, MostPixels = 512;

} // namespace

REGISTER(SpriteRenderer, m_Sprite, m_Color, Look, Size, Facing, Additive);

void SpriteRenderer::SetSprite(Ref<Sprite> sprite) { m_Sprite = sprite; }

Bounds SpriteRenderer::WorldBounds() const
{
    const Vec3 scale = glm::abs(GetTransform()->WorldScale());
    // Half the diagonal times the largest scale holds the quad whichever way it faces.
    return {GetTransform()->Position(), Vec3(Math::Length(Size) / 2 * std::max({scale.x, scale.y, scale.z}))};
}

void SpriteRenderer::Collect(DrawList& list) const
{
    if ((!m_Sprite && !Look) || m_Color.a <= 0)
        return;
    const Mat4& matrix = GetTransform()->WorldMatrix();
    Vec3 right(matrix[0]), up(matrix[Facing == SpriteFacing::Ground ? 2 : 1]);
    if (Facing == SpriteFacing::Camera) {
        // The axes keep their lengths, so the object's scale still counts.
        right = list.view.rotation * Math::Right * Math::Length(right);
        up = list.view.rotation * Math::Up * Math::Length(up);
    }

    Vec2 size = Size;
    Rect uv{0, 1, 1, -1};
    Ref<Texture> texture;
    if (m_Sprite) {
        const Vec2 native = glm::max(m_Sprite->Size(), Vec2(1));
        // A sprite of 200 by 100 in a size of 1 by 1 gets min(0.005, 0.01) and so measures 1 by
        // 0.5.
        size = native * std::min(Size.x / native.x, Size.y / native.y);
        // One unit wide at scale 1 asks for 72 pixels, a scale of 0.36 for a sprite 200 wide.
        const float pixels = Math::Clamp(size.x * Math::Length(right) * PixelsPerUnit, PixelsPerUnit / 2, MostPixels);
        texture = m_Sprite->GetTexture(pixels / native.x);
    } else {
        uv = Stamps::UvOf(*Look);
        texture = Stamps::Sheet();
    }
    list.scratch.Clear();
    Stamps::AddQuad(list.scratch, Vec3(matrix[3]), right * (size.x / 2), up * (size.y / 2), uv, m_Color);
    list.AddLoose(list.scratch, texture.Get(), Additive ? BlendMode::Additive : BlendMode::Alpha);
}

} // namespace Engine
