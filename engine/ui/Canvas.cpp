/*
 * Fits screen canvases to the window or to their camera's view, and answers questions of mode,
 * camera and scale from the outermost canvas. Enabled canvases sit in a roster that two loop
 * phases walk; setters, loading, creation and enabling also fit at once, so a canvas need not wait
 * for the next walk. The outermost canvas is found on demand and cached, so whatever changes the
 * chain above a canvas has to clear that cache before it asks for the root again.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/WideZoom.h"

namespace Engine {
namespace {

// There is one over every creature, and they come and go as creatures wake and sleep.
Roster<Canvas> s_Enabled;

void FitCanvases()
{
    s_Enabled.ForEach([](Canvas& canvas) { canvas.FitToScreen(); });
}

} // namespace

REGISTER(Canvas, m_Mode, m_Camera, m_Order, ReferenceResolution, WideMinHeight, ReceivesInput, PlaneDistance,
         DepthTest);

// Once for a window that was resized, and again for cameras that moved.
LOOP_SYSTEM(Input, FitCanvases, -10);
LOOP_SYSTEM(Layout, FitCanvases, -10);

CanvasMode Canvas::Mode() const { return RootCanvas()->m_Mode; }

void Canvas::SetMode(CanvasMode mode)
{
    m_Mode = mode;
    FitToScreen();
}

Ref<Camera> Canvas::GetCamera() const
{
    const Canvas& root = *RootCanvas();
    if (root.m_Mode == CanvasMode::Overlay)
        return nullptr;
    // A camera canvas may return null here, which is what makes it act as an overlay; only a world
    // canvas falls through to the main camera.
    if (root.m_Camera || root.m_Mode == CanvasMode::Camera)
        return root.m_Camera;
    return Camera::Main();
}

void Canvas::SetCamera(Ref<Camera> camera)
{
    m_Camera = camera;
    FitToScreen();
}

int Canvas::SortingOrder() const
{
    if (m_Order || IsRoot())
        return m_Order.value_or(0);
    // Only an inner canvas gets here, so a parent and an outer canvas exist, and the climb ends at
    // the root, whose missing order counts as 0.
    return GetTransform()->Parent()->GetComponentInParent<Canvas>()->SortingOrder();
}

Ref<Canvas> Canvas::RootCanvas() const
{
    if (!m_Root) {
        const Ref<Transform> parent = GetTransform()->Parent();
        const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
        m_Root = outer ? outer->RootCanvas() : const_cast<Canvas*>(this);
    }
    return m_Root;
}

float Canvas::ScaleFactor() const
{
    if (Mode() == CanvasMode::World)
        return 1;
    const Ref<Camera> camera = GetCamera();
    const Canvas& root = *RootCanvas();
    const Vec2 pixels = glm::max(camera ? camera->PixelSize() : Screen::Size(), Vec2(1));
    // The smaller ratio wins, so the reference always fits: 1080x2400 pixels over 1080x1920 give
    // ratios 1 and 1.25, hence scale 1 and 480 units of extra height.
    const Vec2 ratio = pixels / glm::max(root.ReferenceResolution, Vec2(1));
    const float scale = std::min(ratio.x, ratio.y);
    return root.WideMinHeight > 0 ? scale * WideZoomFor(pixels / scale, root.WideMinHeight) : scale;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const
{
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Ray Canvas::ScreenPointToRay(Vec2 screen) const
{
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->ScreenPointToRay(screen) : OverlayRay(screen);
}

std::span<Canvas* const> Canvas::All() { return s_Enabled.Members(); }

void Canvas::FitToScreen()
{
    // Inner canvases follow their parent's layout, and a world canvas keeps the pose it was given.
    if (m_Mode == CanvasMode::World || GetSceneObject()->IsPrefab() || !IsRoot())
        return;
    const Ref<RectTransform> rect = RectOf(this);
    if (!rect)
        return;

    const Ref<Camera> camera = GetCamera();
    const Vec2 pixels = camera ? camera->PixelSize() : Screen::Size();
    float scale = ScaleFactor();
    const Vec2 size = pixels / scale;
    // An overlay's world units are pixels, so its centre lies at half the screen size.
    Vec3 position(pixels / 2, 0);
    Quat rotation = Math::Identity;
    if (camera) {
        position = camera->ViewportToWorldPoint({0.5f, 0.5f, PlaneDistance});
        rotation = camera->GetTransform()->Rotation();
        const float halfHeight = camera->Orthographic
                                     ? camera->OrthographicSize
                                     : PlaneDistance * std::tan(camera->FieldOfView / 2 * Math::Deg2Rad);
        // The view's height at the plane is spread over the canvas's units: an orthographic size
        // of 5 over 1920 units gives 10 / 1920, about 0.0052.
        scale = 2 * halfHeight / size.y;
    }
    // Only a local scale can be written, so the parent's is divided out, unless it is zero.
    if (const Ref<Transform> parent = rect->Parent(); parent && parent->WorldScale().y != 0)
        scale /= parent->WorldScale().y;

    // Writing what is already there would make every pose below it stale.
    m_Fitted = true;
    if (rect->Pivot() != Vec2(0.5f))
        rect->SetPivot(Vec2(0.5f));
    if (rect->Size() != size)
        rect->SetSize(size);
    if (rect->LocalScale() != Vec3(scale))
        rect->SetLocalScale(scale);
    if (rect->Position() != position || rect->Rotation() != rotation)
        rect->SetPose(position, rotation);
}

void Canvas::OnFieldsLoaded()
{
    m_Root = nullptr;
    FitToScreen();
}

void Canvas::OnParentChanged()
{
    // Cleared first, because IsRoot would otherwise answer from the old parent.
    m_Root = nullptr;
    if (!m_Fitted || IsRoot())
        return;
    // It filled the screen; inside another canvas it fills its parent.
    m_Fitted = false;
    RectTransform& rect = GetRectTransform();
    rect.SetLocalScale(1);
    rect.SetLocalRotation(Math::Identity);
    rect.SetLocalPosition(Math::Zero);
    rect.SetAnchor(Anchor::Fill);
}

void Canvas::OnCreate()
{
    GetRectTransform().Attached.canvas = this;
    // Canvases below may have cached a root from before this one existed, inactive ones included.
    for (const Ref<Canvas>& inner : GetComponentsInChildren<Canvas>(Inactive::Include))
        inner->m_Root = nullptr;
    FitToScreen();
}

void Canvas::OnEnable()
{
    s_Enabled.Join(this, m_EnabledPlace);
    FitToScreen();
}

void Canvas::OnDisable() { s_Enabled.Leave(m_EnabledPlace); }

void Canvas::OnDestroy() { GetRectTransform().Attached.canvas = nullptr; }

} // namespace Engine
