/*
 * Changes how the graphic on the same object looks, along two routes. The gradient and the glow
 * rewrite its mesh when that is refilled, so their setters mark it dirty; the colour and shine
 * effects write to its Surface and leave the mesh alone. The gradient and the shine take their
 * angle through the same line across an area.
 */
#include "engine/ui/Effects.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

/// `dot(line, (x, y, 1))` runs from 0 to 1 across the area, in the direction of a gradient's angle.
Vec3 LineAcross(const Rect& area, float degrees)
{
    // The divisor is the area's extent along the direction. For 200 by 100 centred on 0, at 90
    // degrees, the slope is 1/200 along x, so x = -100 gives 0 and x = 100 gives 1.
    const Vec2 direction(std::sin(degrees * Math::Deg2Rad), -std::cos(degrees * Math::Deg2Rad));
    const Vec2 slope = direction / std::max(Math::Dot(glm::abs(direction), area.Size()), 0.001f);
    return {slope, 0.5f - Math::Dot(slope, area.Center())};
}

} // namespace

REGISTER(GradientEffect, From, To, Angle);
REGISTER(GlowEffect, m_Color, m_Radius, m_Offset);
REGISTER(ColorEffect, m_Color, m_Intensity, m_Saturation);
REGISTER(ShineEffect, PlayOnEnable, Loop, Duration, LoopDelay, Width, Angle, Brightness, Softness, m_Factor, Play,
         Stop);

void GradientEffect::SetColors(Color from, Color to)
{
    From = from;
    To = to;
    MarkMeshDirty();
}

void GradientEffect::ModifyMesh(UIMesh& mesh)
{
    // Spans the vertices rather than the rectangle, so a picture smaller than its rectangle still
    // gets both end colours.
    Vec2 min(Math::Infinity), max(-Math::Infinity);
    for (const UIVertex& vertex : mesh.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    const Vec3 line = LineAcross(Rect::FromMinMax(min, max), Angle);
    for (UIVertex& vertex : mesh.vertices)
        vertex.color *= Math::Lerp(From, To, Math::Dot(line, {vertex.position, 1}));
}

void GlowEffect::SetColor(Color color)
{
    m_Color = color;
    MarkMeshDirty();
}

void GlowEffect::SetRadius(float radius)
{
    m_Radius = radius;
    MarkMeshDirty();
}

void GlowEffect::SetOffset(Vec2 offset)
{
    m_Offset = offset;
    MarkMeshDirty();
}

void GlowEffect::ModifyMesh(UIMesh& mesh)
{
    if (m_Color.a <= 0)
        return;
    // Faint copies spread along a spiral blur the outline; together they come to nearly the colour's alpha.
    constexpr float GoldenAngle = 2.39996f;
    const int copies = m_Radius > 0 ? 16 : 1;
    // Solves 1 - (1 - alpha)^16 = 0.95 * a for one copy: full alpha gives about 0.17 each. Without
    // the 0.95, full alpha would make each copy opaque and the edge hard.
    const float alpha = copies > 1 ? 1 - std::pow(1 - m_Color.a * 0.95f, 1.0f / copies) : m_Color.a;

    const UIMesh original = std::exchange(mesh, {});
    UIMesh copy = original;
    for (UIMesh::Run& run : copy.runs)
        if (run.shading == UIShading::Color)
            run.shading = UIShading::Silhouette;
    for (int i = 0; i < copies; ++i) {
        // The square root spreads the copies evenly over the disc, from a quarter of the radius
        // out to all of it.
        const Vec2 spread = Vec2(std::cos(i * GoldenAngle), std::sin(i * GoldenAngle)) * std::sqrt((i + 1.0f) / copies);
        for (std::size_t v = 0; v < copy.vertices.size(); ++v) {
            copy.vertices[v].position = original.vertices[v].position + m_Offset + spread * m_Radius;
            copy.vertices[v].color = m_Color.WithAlpha(alpha * original.vertices[v].color.a);
        }
        mesh.AddClipped(copy, {});
    }
    mesh.AddClipped(original, {});
}

void ColorEffect::SetColor(Color color)
{
    m_Color = color;
    Apply();
}

void ColorEffect::SetIntensity(float intensity)
{
    m_Intensity = Math::Clamp01(intensity);
    Apply();
}

void ColorEffect::SetSaturation(float saturation)
{
    m_Saturation = saturation;
    Apply();
}

void ColorEffect::Apply()
{
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) {
        // The intensity replaces the colour's own alpha; when disabled, 0 here and 1 below undo
        // the effect.
        graphic->Surface.overlay = m_Color.WithAlpha(IsEnabled() ? m_Intensity : 0);
        graphic->Surface.saturation = IsEnabled() ? m_Saturation : 1;
    }
}

void ShineEffect::Play(bool fromStart)
{
    m_Playing = true;
    if (fromStart) {
        m_Elapsed = 0;
        SetFactor(0);
    }
}

void ShineEffect::Stop(bool reset)
{
    m_Playing = false;
    if (reset) {
        m_Elapsed = 0;
        SetFactor(0);
    }
}

void ShineEffect::SetFactor(float factor)
{
    if (std::exchange(m_Factor, Math::Clamp01(factor)) != m_Factor)
        Apply();
}

void ShineEffect::OnEnable()
{
    if (PlayOnEnable)
        Play();
    Apply();
}

void ShineEffect::OnDisable() { Apply(); }

void ShineEffect::LateUpdate()
{
    if (!m_Playing)
        return;
    const float duration = std::max(Duration, 0.001f);
    m_Elapsed += Time::UnscaledDelta();
    if (Loop)
        m_Elapsed = Math::Repeat(m_Elapsed, duration + LoopDelay);
    else if (m_Elapsed >= duration)
        return Stop();
    SetFactor(m_Elapsed / duration);
}

void ShineEffect::Apply()
{
    const Ref<Graphic> graphic = GetComponent<Graphic>();
    if (!graphic)
        return;
    const float reach = std::max(Width, 0.001f) / 2;
    // Width 0.3 gives a reach of 0.15, so the middle travels from -0.15 to 1.15. Dividing by the
    // reach below turns the band's edges into -1 and 1.
    const float middle = Math::Lerp(-reach, 1 + reach, m_Factor);
    graphic->Surface.shineLine = (LineAcross(GetRect(), Angle) - Vec3(0, 0, middle)) / reach;
    graphic->Surface.shineBrightness = IsEnabled() && m_Factor > 0 && m_Factor < 1 ? Brightness : 0;
    graphic->Surface.shineSoftness = Softness;
}

} // namespace Engine
