#include "engine/content/Register.h"
#include "engine/ui/ParentFit.h"

namespace Engine {

/// A panel drawn for a phone's height can be taller than a zoomed screen in a wide window. This shrinks it evenly,
/// about its pivot, until it keeps `Top` and `Bottom` units clear of its parent's edges; where it fits it keeps its
/// own size, so a phone sees no change.
class ShrinkToFit final : public ParentFit<Vec4> {
    ENGINE_TYPE(ShrinkToFit, UIComponent)

public:
    /// Room for what stands out above it, a title ribbon or a close button.
    float Top = 0;
    float Bottom = 0;

private:
    Vec4 Read(const RectTransform& parent) const override
    {
        const Rect room = parent.GetRect(), own = GetRectTransform().GetRect();
        return {room.y, room.YMax(), own.y, GetRectTransform().LocalPosition().y + own.YMax()};
    }

    void Apply(const RectTransform& parent) override
    {
        const Rect room = parent.GetRect(), own = GetRectTransform().GetRect();
        const float y = GetRectTransform().LocalPosition().y;
        float scale = 1;
        if (own.YMax() > 0)
            scale = std::min(scale, (room.YMax() - Top - y) / own.YMax());
        if (own.y < 0)
            scale = std::min(scale, (y - room.y - Bottom) / -own.y);
        scale = std::max(scale, 0.1f);
        if (GetTransform()->LocalScale().x != scale)
            GetTransform()->SetLocalScale(scale);
    }
};

REGISTER(ShrinkToFit, Top, Bottom);

} // namespace Engine
