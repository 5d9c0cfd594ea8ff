#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// Multiplies its graphic by colours that change across it. Call `MarkMeshDirty` after changing a field.
class GradientEffect final : public MeshModifier {
    ENGINE_TYPE(GradientEffect, MeshModifier)

public:
    void SetColors(Color from, Color to);
    void ModifyMesh(UIMesh& mesh) override;

    Color From, To;
    /// 0 runs from top to bottom, 90 from left to right.
    float Angle = 0;
};

/// A soft halo behind its graphic; with an offset, a shadow.
class GlowEffect final : public MeshModifier {
    ENGINE_TYPE(GlowEffect, MeshModifier)

public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    void SetOffset(Vec2 offset);
    void ModifyMesh(UIMesh& mesh) override;

private:
    Color m_Color;
    float m_Radius = 12;
    Vec2 m_Offset{0};
};

/// Moves its graphic towards one colour, or towards grey.
class ColorEffect final : public UIComponent {
    ENGINE_TYPE(ColorEffect, UIComponent)

public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity);
    float Saturation() const { return m_Saturation; }
    void SetSaturation(float saturation);

    void OnEnable() override { Apply(); }
    void OnDisable() override { Apply(); }

private:
    void Apply();

    Color m_Color;
    float m_Intensity = 0;
    float m_Saturation = 1;
};

/// A band of light that sweeps over its graphic, in unscaled time.
class ShineEffect : public UIComponent {
    ENGINE_TYPE(ShineEffect, UIComponent)

public:
    void Play(bool fromStart = true);
    void Stop(bool reset = true);
    bool IsPlaying() const { return m_Playing; }
    /// Where the band is; at 0 and at 1 it lies outside the graphic.
    float Factor() const { return m_Factor; }
    void SetFactor(float factor);

    bool PlayOnEnable = false;
    bool Loop = false;
    float Duration = 0.8f;
    float LoopDelay = 1.5f;
    /// As a share of the way across.
    float Width = 0.3f;
    /// As for a gradient.
    float Angle = 65;
    float Brightness = 0.6f;
    float Softness = 0.6f;

    // A subclass that overrides one of these calls it too.
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Apply();

    float m_Factor = 0;
    float m_Elapsed = 0;
    bool m_Playing = false;
};

} // namespace Engine
