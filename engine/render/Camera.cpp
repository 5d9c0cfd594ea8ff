/*
 * Keeps a list of the enabled cameras and converts points between world, viewport and screen.
 * OnEnable and OnDisable maintain the list that Main and AllEnabled read. The conversions and
 * visibility tests all build a fresh View from the current fields and transform, so changes to
 * either count at once.
 */
#include "engine/render/Camera.h"

#include "engine/content/Register.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

std::vector<Ref<Camera>> s_Enabled;

} // namespace

REGISTER(Camera, FieldOfView, Orthographic, OrthographicSize, Near, Far, CullingMask, Depth, Clear, Background,
         TargetTexture);

Ref<Camera> Camera::Main()
{
    Ref<Camera> first;
    for (const Ref<Camera>& camera : s_Enabled) {
        if (camera->GetSceneObject()->Tag == "MainCamera")
            return camera;
        // Among untagged cameras without a target texture the lowest Depth wins, and a tie goes to
        // the one enabled first. The result is null when none qualifies.
        if (!camera->TargetTexture && (!first || camera->Depth < first->Depth))
            first = camera;
    }
    return first;
}

std::vector<Ref<Camera>> Camera::AllEnabled()
{
    std::vector<Ref<Camera>> cameras = s_Enabled;
    // False sorts before true, so cameras with a texture come first. The stable sort keeps equal
    // depths in the order of enabling.
    std::ranges::stable_sort(
        cameras, {}, [](const Ref<Camera>& camera) { return std::pair(!camera->TargetTexture, camera->Depth); });
    return cameras;
}

void Camera::OnEnable() { s_Enabled.push_back(this); }
void Camera::OnDisable() { std::erase(s_Enabled, Ref<Camera>(this)); }

CameraView Camera::View() const
{
    return {.position = GetTransform()->Position(),
            .rotation = GetTransform()->Rotation(),
            .fieldOfView = FieldOfView,
            .orthographicSize = Orthographic ? OrthographicSize : 0,
            .near = Near,
            .far = Far,
            .size = PixelSize(),
            .mask = CullingMask};
}

Vec2 Camera::PixelSize() const { return TargetTexture ? Vec2(TargetTexture->Size()) : Screen::Size(); }
float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

// Multiplying z by 1 leaves the distance unscaled: at 800 by 600, viewport (0.5, 0.25, 10) becomes
// (400, 150, 10).
Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }
Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return View().WorldToViewport(world); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1)); }
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const { return View().ViewportToWorld(viewport); }
Ray Camera::ScreenPointToRay(Vec2 screen) const { return View().ViewportToRay(screen / PixelSize()); }

bool Camera::Sees(const Bounds& box) const { return Frustum(View().ViewProjection()).Touches(box); }
bool Camera::Sees(Vec3 center, float radius) const { return Frustum(View().ViewProjection()).Touches(center, radius); }

} // namespace Engine
