#include "engine/content/Register.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UIComponent.h"

namespace Engine {

/// Slides its rectangle sideways, along its own x, so that it stays on the screen with a margin: a speech bubble over
/// someone at the edge of the view. `pointer`, a child such as the bubble's tail, slides back by as much, as far as the
/// rectangle allows, so that it keeps pointing at the speaker.
class StayOnScreen final : public UIComponent {
    ENGINE_TYPE(StayOnScreen, UIComponent)

public:
    /// Kept free at each side, as a share of the screen's width.
    float Margin = 0.03f;
    OptionalRef<RectTransform> Pointer;

private:
    /// How far, in pixels, the rectangle must move to be on the screen; nothing when it cannot be seen.
    float SlideOntoScreen(const Rect& screen) const
    {
        const float margin = Margin * float(Screen::Width());
        if (screen.width <= 0 || !std::isfinite(screen.x))
            return 0;
        if (screen.width > Screen::Width() - 2 * margin)
            return Screen::Width() / 2.0f - screen.Center().x;
        if (screen.x < margin)
            return margin - screen.x;
        return std::min(0.0f, Screen::Width() - margin - screen.XMax());
    }

    void LateUpdate() override
    {
        RectTransform& rect = GetRectTransform();
        // Moved by someone else: that is its place now.
        if (!m_Home || Math::Distance(rect.AnchoredPosition(), m_Placed) > 0.01f) {
            m_Home = rect.AnchoredPosition();
            m_PointerHome = Pointer ? Pointer->AnchoredPosition() : Vec2();
        }
        // The view need not map the rectangle's x evenly onto the screen, so a second and third look mend the rest.
        float local = 0;
        for (int pass = 0; pass < 3; ++pass) {
            rect.SetAnchoredPosition(*m_Home + Vec2(local, 0));
            const float slide = SlideOntoScreen(rect.ScreenRect());
            if (std::abs(slide) < 0.25f)
                break;
            local += slide * rect.Width() / rect.ScreenRect().width;
        }
        m_Placed = *m_Home + Vec2(local, 0);
        rect.SetAnchoredPosition(m_Placed);
        if (Pointer) {
            const float room = std::max(0.0f, (rect.Width() - Pointer->Width()) / 2 - 24);
            Pointer->SetAnchoredPosition(m_PointerHome + Vec2(std::clamp(-local, -room, room), 0));
        }
    }

    std::optional<Vec2> m_Home;
    Vec2 m_Placed{0}, m_PointerHome{0};
};

REGISTER(StayOnScreen, Margin, Pointer);

} // namespace Engine
