/*
 * Replaces a graphic's mesh with a ring around a round hole. The opening and size come from the
 * material, and the mesh is marked dirty in every LateUpdate, so changed values show without a
 * notification.
 */
#include "framework/scenes/CircleMask.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"

namespace Kestra {

REGISTER(CircleMask, m_Lag, m_Waves, m_WaveDepth);

void CircleMask::ModifyMesh(UIMesh& mesh)
{
    constexpr std::uint32_t Segments = 180;
    const Ref<Graphic> image = GetComponent<Graphic>();
    const Ref<Material> material = image->GetMaterial();
    const Ref<Canvas> canvas = GetRectTransform().GetCanvas();
    if (!material || !canvas)
        return;

    // With a lag of 0.2, a material value of 0.6 gives an opening of 0.5.
    const float opening = Math::InverseLerp(m_Lag, 1, material->Properties.GetFloat(Radius));
    const float pixel = 1 / canvas->ScaleFactor();
    // Halved from a span to a radius, then converted to canvas units: 2000 pixels, half open, at
    // scale factor 2 give 250.
    const float hole = opening * material->Properties.GetFloat(MaxRadius) / 2 * pixel;
    const float outside = 2 * hole + Math::Length(GetRect().Size());
    const Vec2 center = GetRect().Center();
    const Color color = image->GetColor();

    mesh.Clear();
    // One spoke more than there are segments: the last repeats the first angle, so the triangles
    // need no wrap-around.
    for (std::uint32_t i = 0; i <= Segments; ++i) {
        const float angle = 2 * Math::Pi * static_cast<float>(i) / Segments;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        // Runs from 0 to 2, so scallops only widen the hole.
        const float wave = m_Waves > 0 ? 1 + std::sin((angle + opening) * static_cast<float>(m_Waves)) : 0;
        const float edge = hole * (1 + m_WaveDepth * wave / 2);
        // The clear inner ring smooths the edge.
        mesh.AddVertex({center + direction * std::max(edge - 1.5f * pixel, 0.0f), {}, color.WithAlpha(0)});
        mesh.AddVertex({center + direction * edge, {}, color});
        mesh.AddVertex({center + direction * outside, {}, color});
    }
    for (std::uint32_t spoke = 0; spoke < Segments * 3; spoke += 3) {
        for (const std::uint32_t corner : {spoke, spoke + 1}) {
            mesh.AddTriangle(corner, corner + 1, corner + 4);
            mesh.AddTriangle(corner, corner + 4, corner + 3);
        }
    }
}

} // namespace Kestra
