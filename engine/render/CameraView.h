#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

#include <array>

namespace Engine {

/// Where a picture is taken from, and through what lens. It looks along its own Z.
struct CameraView {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    /// From bottom to top, in degrees.
    float fieldOfView = 40;
    /// Half the height seen; 0 for a perspective view.
    float orthographicSize = 0;
    float near = 0.5f, far = 200;
    /// Of the picture, in pixels.
    Vec2 size{1, 1};
    LayerMask mask = LayerMask::All();

    /// A view along `rotation` that just holds the box.
    static CameraView Framing(const Bounds& bounds, Quat rotation, Vec2 size, float fieldOfView = 25);

    Mat4 ViewMatrix() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * ViewMatrix(); }

    /// Viewport points run from (0, 0) at the bottom left to (1, 1); z is the distance ahead, negative behind.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    /// Starts on the near plane.
    Ray ViewportToRay(Vec2 viewport) const;
};

/// The volume that a view sees. Its tests may pass something just outside a corner.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    bool Touches(const Bounds& box) const;
    bool Touches(Vec3 center, float radius) const;

private:
    std::array<Vec4, 6> m_Planes;
};

} // namespace Engine
