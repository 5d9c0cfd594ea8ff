#pragma once

#include "engine/core/Enum.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine {

class RenderTexture;

/// What a camera wipes before it draws: everything, or only depth, to draw over an earlier camera's picture.
ENGINE_ENUM(ClearMode, Color, Depth, Nothing);

/// Draws the world to the screen or into a texture. Screen points are pixels from the bottom left; their z is the
/// distance ahead of the camera, negative behind it.
class Camera : public Component {
    ENGINE_TYPE(Camera, Component)

public:
    /// The enabled camera tagged "MainCamera", or else the first that draws to the screen.
    static Ref<Camera> Main();
    /// In drawing order: those with a target texture first, then by rising `Depth`.
    static std::vector<Ref<Camera>> AllEnabled();

    CameraView View() const;
    Vec2 PixelSize() const;
    float Aspect() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    bool Sees(const Bounds& box) const;
    bool Sees(Vec3 center, float radius) const;

    float FieldOfView = 40;
    bool Orthographic = false;
    /// Half the height seen.
    float OrthographicSize = 5;
    float Near = 0.5f, Far = 200;
    LayerMask CullingMask = LayerMask::All();
    float Depth = 0;
    ClearMode Clear = ClearMode::Color;
    Color Background = Color::FromBytes(0x1F, 0x8F, 0xC9);
    OptionalRef<RenderTexture> TargetTexture;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
