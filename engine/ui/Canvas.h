#pragma once

#include "engine/ui/UIComponent.h"

namespace Engine {

class Camera;

/// `Overlay` lies over everything, in screen pixels. `Camera` fills its camera's view from a plane in front of it, and
/// acts as an overlay until it has one. `World` stands in the scene.
ENGINE_ENUM(CanvasMode, Overlay, Camera, World);

/// Draws the graphics below it and lets them take the pointer. A disabled canvas does neither, while its objects go on
/// updating. One inside another follows the outermost in all but its sorting.
class Canvas final : public UIComponent {
    ENGINE_TYPE(Canvas, UIComponent)

public:
    Canvas() { RectTransform::NoteCanvasChange(); }
    ~Canvas() override { RectTransform::NoteCanvasChange(); }

    /// A screen canvas is at least this large either way, unless it names a size of its own.
    static constexpr Vec2 ReferenceSize{1080, 1920};

    CanvasMode Mode() const;
    void SetMode(CanvasMode mode);
    /// The camera that it is seen through: none for an overlay, the main one for a world canvas that names none.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera);

    /// Higher orders are drawn later and get the pointer first. An inner canvas without one is drawn in its place.
    int SortingOrder() const;
    void SetSortingOrder(int order) { m_Order = order; }
    bool HasOwnSortingOrder() const { return m_Order.has_value(); }
    void ClearSortingOrder() { m_Order.reset(); }

    Ref<Canvas> RootCanvas() const;
    bool IsRoot() const { return RootCanvas() == this; }
    /// Screen pixels for each unit; 1 in the world.
    float ScaleFactor() const;

    Vec2 WorldToScreen(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    static Ray OverlayRay(Vec2 screen) { return {{screen, -10000}, Math::Forward}; }

    /// The size that a screen canvas is scaled from; a screen of another shape adds room along one side.
    Vec2 ReferenceResolution = ReferenceSize;
    /// When set, a screen canvas in a window wider than its reference grows what it holds as if it were only this many
    /// units high, as a `WideZoom` does for what lies below it; for a canvas that stands alone, with no parent to fit.
    float WideMinHeight = 0;
    /// Whether what it holds can take the pointer.
    bool ReceivesInput = true;
    /// How far in front of its camera a camera canvas stands.
    float PlaneDistance = 10;
    /// Lets the scene hide a world canvas.
    bool DepthTest = false;

    /// The enabled ones, in the order enabled; null for one disabled while they are walked.
    static std::span<Canvas* const> All();
    /// Sizes and places a screen canvas; the engine does so every frame.
    void FitToScreen();

    void OnFieldsLoaded() override;
    void OnParentChanged() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    CanvasMode m_Mode = CanvasMode::Overlay;
    OptionalRef<Camera> m_Camera;
    std::optional<int> m_Order;
    mutable Ref<Canvas> m_Root;
    bool m_Fitted = false;
    int m_EnabledPlace = -1;
};

} // namespace Engine
