/*
 * Draws a flat, tinted quad from the stamp sheet on the ground below an object. Collect takes its
 * place and size from WorldBounds, so the bounds always match what is drawn.
 */
#include "engine/render/BlobShadow.h"

#include "engine/content/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/render/Stamps.h"
#include "engine/render/Texture.h"

namespace Engine {

REGISTER(BlobShadow, Radius, Opacity, GroundHeight);

BlobShadow::BlobShadow()
{
    CastShadows = false;
    SortingOrder = -100;
}

Bounds BlobShadow::WorldBounds() const
{
    const Vec3 position = GetTransform()->Position();
    const float ground = GroundHeight.value_or(position.y);
    // Height above or below the ground shrinks the spot: at 5 units, a radius of 0.6 becomes 0.6 /
    // 1.6 = 0.375. The abs keeps mirrored objects' radius positive.
    const float radius =
        Radius * std::abs(GetTransform()->WorldScale().x) / (1 + 0.12f * std::abs(position.y - ground));
    // The small lift keeps the quad from sharing a plane with flat ground and flickering.
    return {{position.x, ground + 0.04f, position.z}, {radius, 0, radius}};
}

void BlobShadow::Collect(DrawList& list) const
{
    // Beside a real shadow it only has to tie the feet to the ground.
    const float opacity = Rendering::Quality == QualityLevel::Low ? Opacity : Opacity * 0.55f;
    const Bounds spot = WorldBounds();
    list.scratch.Clear();
    Stamps::AddQuad(list.scratch, spot.center, Math::Right * spot.extents.x, Math::Forward * spot.extents.z,
                    Stamps::UvOf(Stamp::Shadow), {0.16f, 0.16f, 0.33f, opacity});
    list.AddLoose(list.scratch, Stamps::Sheet().Get());
}

} // namespace Engine
