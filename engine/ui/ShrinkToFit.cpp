#include "engine/content/Register.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponent.h"

namespace Engine {

/// A panel drawn for a phone's height can be taller than a zoomed screen in a wide window. This shrinks it evenly,
/// about its pivot, until it keeps `Top` and `Bottom` units clear of its parent's edges; where it fits it keeps its
/// own size, so a phone sees no change.
class ShrinkToFit final : public UIComponent {
    ENGINE_TYPE(ShrinkToFit, UIComponent)

public:
    /// Room for what stands out above it, a title ribbon or a close button.
    float Top = 0;
    float Bottom = 0;

private:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
    void OnDisable() override
    {
        m_Fitted.reset();
        GetTransform()->SetLocalScale(1);
    }

    void Fit()
    {
        const Ref<Transform> parent = GetTransform()->Parent();
        const Ref<RectTransform> outer = parent ? RectOf(parent) : nullptr;
        if (!outer)
            return;
        const RectTransform& rect = GetRectTransform();
        const Rect room = outer->GetRect(), own = rect.GetRect();
        const float y = rect.LocalPosition().y;
        const Vec4 seen(room.y, room.YMax(), own.y, y + own.YMax());
        if (m_Fitted == seen)
            return;
        m_Fitted = seen;
        float scale = 1;
        if (own.YMax() > 0)
            scale = std::min(scale, (room.YMax() - Top - y) / own.YMax());
        if (own.y < 0)
            scale = std::min(scale, (y - room.y - Bottom) / -own.y);
        scale = std::max(scale, 0.1f);
        if (GetTransform()->LocalScale().x != scale)
            GetTransform()->SetLocalScale(scale);
    }

    std::optional<Vec4> m_Fitted;
};

REGISTER(ShrinkToFit, Top, Bottom);

} // namespace Engine
