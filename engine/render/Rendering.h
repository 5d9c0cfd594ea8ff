#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Loop.h"
#include "engine/core/Type.h"
#include "engine/render/ShaderValues.h"

namespace Engine {

class Camera;
struct CameraView;

/// How the sun casts: hard shadows take one reading of the map, soft ones blend two.
ENGINE_ENUM(ShadowMode, None, Hard, Soft);

/// The sun, the shade and the fog.
struct Daylight {
    /// Euler angles of the way the light travels.
    Vec3 sunAngles{48, 64, 0};
    /// What multiplies a surface's colour in full sun, and in the shade.
    Color sunColor{1.015f, 1.0f, 0.98f};
    Color shadeColor{0.66f, 0.7f, 0.86f};
    Color fogColor = Color::FromBytes(0xC4, 0xEC, 0xF5);
    /// Distances from the camera.
    float fogStart = 60, fogEnd = 160;
    bool fog = true;
    /// Only at a quality level that draws the sun's shadows.
    ShadowMode shadows = ShadowMode::Soft;

    FIELDS(sunAngles, sunColor, shadeColor, fogColor, fogStart, fogEnd, fog, shadows)
};

/// What the camera must always see: scenery marked `_SeeThrough` fades where it stands between the eye and a ball of
/// `radius` round `target`, so that props never hide the hero. A radius of 0 turns it off.
struct SightLine {
    Vec3 target{0};
    float radius = 0;
    /// Of the way from the target towards the eye in which nothing thins out yet.
    float margin = 0.3f;
    /// Lower parts stay solid, so that the ground round the target does not fade.
    float fromHeight = 0.3f;
    /// How much of a faded surface still shows.
    float alpha = 0.3f;
};

/// `Low` has blob shadows only, `Medium` adds the sun's shadows, `High` smooths edges too.
ENGINE_ENUM(QualityLevel, Low, Medium, High);

/// Settings for all that cameras draw.
namespace Rendering {

inline Daylight Light;
/// Values that every shader can read.
inline ShaderValues Globals;
inline QualityLevel Quality = QualityLevel::High;
/// The size at which cameras draw, relative to the screen's. Overlay canvases stay sharp.
inline float RenderScale = 1;
/// The picture's own resolution, as a share of the window's (at most 1): a phone's lowered screen resolution. It
/// multiplies `RenderScale`, so that either can change without undoing the other.
inline float ResolutionScale = 1;
inline SightLine Sight;
/// A part of the drawing that can be switched off as a whole, to see what it costs.
struct RendererFeature {
    std::string_view name;
    bool active = true;
};
/// In drawing order: the outline of every material that asks for one, then the water's showing what lies under it.
inline std::array<RendererFeature, 2> Features{{{"Outlines"}, {"Water See-Through"}}};
inline constexpr std::size_t OutlinesFeature = 0;
inline constexpr std::size_t WaterSeeThroughFeature = 1;
/// Above 1, level-of-detail groups keep their finer levels further away.
inline float LodBias = 1;

/// Counts for the last picture of the screen.
struct Statistics {
    int renderers = 0, drawCalls = 0, triangles = 0, shadowTriangles = 0;
};
inline Statistics LastFrame;

/// A pass runs for each camera after its world, with the camera's target, viewport and depth in place. It sets the GL
/// state that it needs. Overlays use `WINDOW_PAINTER` instead.
using CameraPass = void (*)(const Camera& camera, const CameraView& view);
bool AddCameraPass(CameraPass pass);

} // namespace Rendering
} // namespace Engine

/// `CAMERA_PASS(DrawCanvases);` at namespace scope.
#define CAMERA_PASS(function) ENGINE_AT_STARTUP(::Engine::Rendering::AddCameraPass(function))
