#include "engine/ui/WideZoom.h"

#include "engine/content/Register.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParentFit.h"

namespace Engine {

float WideZoomFor(Vec2 room, float minHeight)
{
    return std::max(1.0f, std::min(room.x / Canvas::ReferenceSize.x, room.y / std::max(minHeight, 1.0f)));
}

float ScreenWideZoom(float minHeight)
{
    const Vec2 pixels = glm::max(Screen::Size(), Vec2(1));
    const Vec2 ratio = pixels / Canvas::ReferenceSize;
    return WideZoomFor(pixels / std::min(ratio.x, ratio.y), minHeight);
}

/// In a window wider than the reference, a canvas keeps the reference height and everything on it grows small. This
/// enlarges what is below it as if its parent were only `MinHeight` units high, yet never narrower than the reference.
/// It fills its parent, and leaves a portrait window alone.
class WideZoom final : public ParentFit<Vec2> {
    ENGINE_TYPE(WideZoom, UIComponent)

public:
    float MinHeight = WideHudHeight;

private:
    Vec2 Read(const RectTransform& parent) const override { return parent.Size(); }

    void Apply(const RectTransform& parent) override
    {
        const Vec2 room = parent.Size();
        const float zoom = WideZoomFor(room, MinHeight);
        RectTransform& rect = GetRectTransform();
        rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        // The position is left alone: a banner may have lifted it.
        rect.SetPivot(Vec2(0.5f));
        rect.SetSizeDelta(room / zoom);
        GetTransform()->SetLocalScale(zoom);
    }
};

REGISTER(WideZoom, MinHeight);

/// Moves its rectangle by `Offset` units in a window wider than a phone, where a zoomed HUD has less height to share
/// and more width to spare; a portrait window keeps it where it was placed.
class WideShift final : public UIComponent {
    ENGINE_TYPE(WideShift, UIComponent)

public:
    Vec2 Offset{0, 0};

private:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
    void OnDisable() override
    {
        if (m_Shifted)
            GetRectTransform().SetAnchoredPosition(GetRectTransform().AnchoredPosition() - Offset);
        m_Shifted = false;
    }

    void Fit()
    {
        const Ref<Transform> parent = GetTransform()->Parent();
        const Ref<RectTransform> outer = parent ? RectOf(parent) : nullptr;
        if (!outer)
            return;
        const Vec2 room = outer->Size();
        const bool wide = room.x * Canvas::ReferenceSize.y > room.y * Canvas::ReferenceSize.x * 1.01f;
        if (wide == m_Shifted)
            return;
        RectTransform& rect = GetRectTransform();
        rect.SetAnchoredPosition(rect.AnchoredPosition() + (wide ? Offset : -Offset));
        m_Shifted = wide;
    }

    bool m_Shifted = false;
};

REGISTER(WideShift, Offset);

/// Grows a label of the world by the HUD's zoom in a window wider than a phone, where the world is drawn smaller and
/// the HUD grows, so that the two still read alike. Put it where nothing else animates the scale.
class WideScale final : public Component {
    ENGINE_TYPE(WideScale, Component)

private:
    void OnCreate() override { m_Authored = GetTransform()->LocalScale(); }
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

    void Fit()
    {
        const float zoom = ScreenWideZoom();
        if (zoom == m_Zoom)
            return;
        m_Zoom = zoom;
        GetTransform()->SetLocalScale(m_Authored * zoom);
    }

    Vec3 m_Authored{1};
    float m_Zoom = 0;
};

REGISTER(WideScale);

} // namespace Engine
