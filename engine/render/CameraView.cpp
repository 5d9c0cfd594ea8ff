/*
 * Turns a camera's place and lens into matrices, viewport conversions and culling planes. Framing,
 * both viewport conversions and the orthographic projection share one measure, the half size of
 * the visible slice at a given depth. Frustum works from the combined matrix alone and reads its
 * planes back out of it.
 */
#include "engine/render/CameraView.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

Vec2 HalfSizeAt(const CameraView& view, float distance)
{
    // In perspective the slice grows with distance: at 10 units and 90 degrees, half the height is
    // 10 * tan(45°) = 10.
    const float height =
        view.orthographicSize > 0 ? view.orthographicSize : distance * std::tan(view.fieldOfView * Math::Deg2Rad / 2);
    return {height * view.size.x / view.size.y, height};
}

} // namespace

CameraView CameraView::Framing(const Bounds& bounds, Quat rotation, Vec2 size, float fieldOfView)
{
    CameraView view{.rotation = rotation, .fieldOfView = fieldOfView, .size = size};
    const Vec2 slope = HalfSizeAt(view, 1);
    float distance = 0.1f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 local = Math::Inverse(rotation) * (bounds.extents * side);
        // Dividing by the slope gives the depth at which this corner meets the picture's edge.
        // Subtracting local.z adds room for corners nearer than the centre: x = 2, slope 0.5 and z
        // = -1 need 4 + 1 = 5.
        distance = std::max(distance, std::max(std::abs(local.x) / slope.x, std::abs(local.y) / slope.y) - local.z);
    }
    view.position = bounds.center - rotation * Math::Forward * distance;
    view.near = distance / 20;
    view.far = distance * 10;
    return view;
}

Mat4 CameraView::ViewMatrix() const
{
    const Quat inverse = Math::Inverse(rotation);
    return Math::Trs(inverse * -position, inverse, Math::One);
}

Mat4 CameraView::Projection() const
{
    const Vec2 half = HalfSizeAt(*this, near);
    if (orthographicSize > 0)
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far);
    return glm::perspectiveLH_NO(fieldOfView * Math::Deg2Rad, size.x / size.y, near, far);
}

Vec3 CameraView::WorldToViewport(Vec3 world) const
{
    const Vec3 local = Math::Inverse(rotation) * (world - position);
    // A point level with the camera has a slice of no size, so it is put at the centre instead of
    // dividing by zero.
    const Vec2 half = HalfSizeAt(*this, local.z);
    return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 CameraView::ViewportToWorld(Vec3 viewport) const
{
    return position + rotation * Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfSizeAt(*this, viewport.z), viewport.z);
}

Ray CameraView::ViewportToRay(Vec2 viewport) const
{
    const Vec3 origin = ViewportToWorld({viewport, near});
    return {origin, Math::Normalize(ViewportToWorld({viewport, near + 10}) - origin)};
}

Frustum::Frustum(const Mat4& viewProjection)
{
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        // Clip space keeps -w <= x, y, z <= w, so adding or subtracting a row gives the two planes
        // of each axis, facing inwards.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        // Unit normals make plane distances comparable with a radius in world units.
        m_Planes[i] = plane / Math::Length(Vec3(plane));
    }
}

bool Frustum::Touches(const Bounds& box) const
{
    return std::ranges::all_of(m_Planes, [&](Vec4 plane) {
        // The right side is the box's reach along the normal: (0.6, 0.8, 0) with extents of 1
        // reaches 1.4.
        return Math::Dot(Vec3(plane), box.center) + plane.w >= -Math::Dot(glm::abs(Vec3(plane)), box.extents);
    });
}

bool Frustum::Touches(Vec3 center, float radius) const
{
    return std::ranges::all_of(m_Planes,
                               [&](Vec4 plane) { return Math::Dot(Vec3(plane), center) + plane.w >= -radius; });
}

} // namespace Engine
