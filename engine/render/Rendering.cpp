/*
 * Paints what the cameras see, as a window painter in the world's order. Cameras with a target
 * texture go first, then those for the screen, which draw off-screen when edges are smoothed or
 * the size differs from the window's. Each one gathers the renderers that its mask and frustum let
 * through, may first draw them from the sun into a shadow map, then paints the list and runs the
 * registered passes.
 */
#include "engine/render/Rendering.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Rendering {
namespace {

using Kind = Gl::Framebuffer::Kind;

constexpr int ShadowMapSize = WorldPainter::ShadowMap::Size;
constexpr float ShadowReach = 70;

std::vector<CameraPass>& CameraPasses()
{
    // Made on first use, since passes register during startup, when a static of this file might
    // not be initialised yet.
    static std::vector<CameraPass> passes;
    return passes;
}

int Gather(DrawList& list, bool castersOnly)
{
    // For casters the list's view is the sun's, so a renderer outside the camera's picture can
    // still throw its shadow into it.
    const Frustum frustum(list.view.ViewProjection());
    int count = 0;
    for (const Renderer* renderer : Renderer::AllEnabled()) {
        if ((castersOnly && !renderer->CastShadows) || !list.view.mask.Contains(renderer->GetSceneObject()->Layer()))
            continue;
        Loop::Guarded(renderer, [&] {
            const Bounds bounds = renderer->WorldBounds();
            if (!frustum.Touches(bounds))
                return;
            list.Add(*renderer, bounds);
            ++count;
        });
    }
    return count;
}

/// The sun's view of the ground that the camera sees.
CameraView SunView(const CameraView& view)
{
    // Up plus forward keeps a level part even when the camera looks straight down, where forward
    // alone has none.
    const Vec3 ahead = view.rotation * Vec3(0, 1, 1);
    const Quat rotation = Math::LookRotation(Math::Euler(Light.sunAngles) * Math::Forward, Math::Flat(ahead));
    Vec3 min(Math::Infinity), max(-Math::Infinity);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Ray ray = view.ViewportToRay(corner);
        for (const float height : {-0.5f, 3.0f}) {
            // Where the corner's ray passes the heights -0.5 and 3, between which the ground is
            // taken to lie. From height 10 with a slope of -0.5 that is at 21 and 14; a ray that
            // does not descend counts as 70.
            const float distance = ray.direction.y < 0 ? (height - ray.origin.y) / ray.direction.y : ShadowReach;
            const Vec3 point = Math::Inverse(rotation) * ray.GetPoint(Math::Clamp(distance, 0, ShadowReach));
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }

    // Sized in steps and moved by whole texels, or shadows would crawl as the camera follows.
    const Vec2 size = glm::ceil(Vec2(max - min) / 2.0f + 0.5f) * 2.0f;
    // An extent of 41.3 became ceil(20.65 + 0.5) * 2 = 44. At least one unit is always spare, of
    // which rounding the centre takes no more than half a texel.
    const Vec2 texel = size / float{ShadowMapSize};
    const Vec2 center = glm::round(Vec2(min + max) / 2.0f / texel) * texel;
    constexpr float TallestCaster = 25;
    // The view starts 25 units up the light from the nearest point and ends 25 beyond the
    // farthest, so a depth span of 30 gives a far plane at 80.
    return {.position = rotation * Vec3(center, min.z - TallestCaster),
            .rotation = rotation,
            .orthographicSize = size.y / 2,
            .near = 0,
            .far = max.z - min.z + 2 * TallestCaster,
            .size = size,
            .mask = view.mask};
}

WorldPainter::ShadowMap DrawShadows(const CameraView& view)
{
    static Gl::Framebuffer map(Kind::Shadow);
    DrawList casters(SunView(view));
    if (Gather(casters, true) == 0)
        return {};

    // The camera's target is already bound and is drawn into afterwards, so its state has to
    // outlast the binding of the map.
    const Gl::SavedState saved;
    map.Bind(Vec2i(ShadowMapSize));
    WorldPainter::Clear(std::nullopt);
    WorldPainter::DrawCasters(casters);
    // An empty border leaves all that lies beyond the map in the sun.
    glEnable(GL_SCISSOR_TEST);
    // This must follow the casters, which may reach the outermost texels. Each turn clears one
    // column and one row.
    for (const int side : {0, ShadowMapSize - 1}) {
        glScissor(side, 0, 1, ShadowMapSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glScissor(0, side, ShadowMapSize, 1);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // Maps clip space from -1..1 to 0..1. Depth gets 0.4997 instead of 0.5, so a surface compares
    // as slightly nearer than what it wrote and does not shade itself.
    const Mat4 toTexture = Math::Trs({0.5f, 0.5f, 0.4997f}, Math::Identity, Vec3(0.5f));
    return {map.TextureName(), toTexture * casters.view.ViewProjection()};
}

void DrawCamera(const Camera& camera)
{
    DrawList list(camera.View());
    const int count = Gather(list, false);
    LastFrame.renderers += count;

    // A camera that keeps the colours already there, or draws into a texture, goes without the
    // sun's shadows.
    const bool shadows = count > 0 && Quality >= QualityLevel::Medium && Light.shadows != ShadowMode::None &&
                         !camera.TargetTexture && camera.Clear == ClearMode::Color;
    const WorldPainter::ShadowMap map = shadows ? DrawShadows(list.view) : WorldPainter::ShadowMap{};
    if (camera.Clear != ClearMode::Nothing)
        WorldPainter::Clear(camera.Clear == ClearMode::Color ? std::optional(camera.Background) : std::nullopt);
    WorldPainter::Draw(list, Light, map);
    for (const CameraPass pass : CameraPasses())
        pass(camera, list.view);
}

void DrawToScreen(std::span<const Ref<Camera>> cameras)
{
    static Gl::Framebuffer smooth(Kind::Multisampled), plain(Kind::Plain);
    const Vec2i screen(Screen::Size());
    // With a resolution scale of 0.5 and a render scale of 1, a 1920 by 1080 screen is drawn at
    // 960 by 540.
    const float scale = Math::Clamp(ResolutionScale, 0.0f, 1.0f) * Math::Clamp(RenderScale, 0.1f, 2);
    const Vec2i size = glm::max(Vec2i(Screen::Size() * scale), Vec2i(1));
    const bool multisampled = Quality == QualityLevel::High;
    if (multisampled || size != screen) {
        (multisampled ? smooth : plain).Bind(size);
        // The off-screen target still holds its last picture, which would show wherever the first
        // camera paints nothing.
        if (cameras[0]->Clear != ClearMode::Color)
            WorldPainter::Clear(Color::Black);
    }
    for (const Ref<Camera>& camera : cameras)
        DrawCamera(*camera);

    // Samples can only be merged into a target of the same size and format, which a window need not be.
    if (multisampled) {
        plain.Bind(size);
        smooth.CopyToBound(size);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (multisampled || size != screen)
        plain.CopyToBound(screen);
}

void DrawCameras()
{
    LastFrame = {};
    const auto bindScreen = [] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::Width(), Screen::Height());
    };
    std::vector<Ref<Camera>> onScreen;
    for (const Ref<Camera>& camera : Camera::AllEnabled()) {
        if (!camera->TargetTexture) {
            // Held back until the target textures are painted, so that cameras on the screen can
            // show this frame's.
            onScreen.push_back(camera);
            continue;
        }
        camera->TargetTexture->BeginDrawing();
        WorldPainter::Clear(Color::Clear);
        DrawCamera(*camera);
        camera->TargetTexture->EndDrawing();
    }
    bindScreen();
    if (!onScreen.empty())
        DrawToScreen(onScreen);
    // The cameras may have used a smaller target, and painters that follow need the window at its
    // full size.
    bindScreen();
}

} // namespace

WINDOW_PAINTER(DrawCameras, Window::WorldOrder);

bool AddCameraPass(CameraPass pass)
{
    CameraPasses().push_back(pass);
    return true;
}

} // namespace Engine::Rendering
