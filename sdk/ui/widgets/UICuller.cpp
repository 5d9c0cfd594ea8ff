/*
 * Compares the world rectangles of an element and a viewport and passes the answer to a callback.
 * `UICuller` does this in its late update, remembers the last answer and tells its subclass only
 * when it flips.
 */
#include "sdk/ui/widgets/UICuller.h"

#include "engine/content/Register.h"

namespace Orvanta::UI::Culling {

REGISTER(UICuller);

namespace UICullingHelper {
namespace {

std::array<Vec3, 4> s_CornerCache;

Rect GetWorldRect(const RectTransform& rect)
{
    s_CornerCache = rect.WorldCorners();
    const Vec3 low = s_CornerCache[0], high = s_CornerCache[2];
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool CalculateVisibility(const RectTransform* element, const RectTransform* viewport)
{
    if (!element || !viewport)
        return false;
    const Rect e = GetWorldRect(*element);
    if (e.width <= 0 || e.height <= 0)
        return false;
    const Rect v = GetWorldRect(*viewport);
    if (v.width <= 0 || v.height <= 0)
        return false;
    // Strict comparisons: rectangles that merely share an edge do not overlap, so an element
    // ending at x = 10 is hidden from a viewport starting there.
    return v.XMax() > e.x && v.x < e.XMax() && v.YMax() > e.y && v.y < e.YMax();
}

} // namespace

void CheckVisibility(const RectTransform* element, const RectTransform* viewport,
                     const std::function<void(bool)>& callback)
{
    callback(CalculateVisibility(element, viewport));
}

} // namespace UICullingHelper

void UICuller::LateUpdate()
{
    const Ref<RectTransform> element = RTF(), viewport = Viewport();
    UICullingHelper::CheckVisibility(element.Get(), viewport.Get(), [this](bool visible) {
        if (visible == _isVisible)
            return;
        // Stored before the call, so `IsVisible` already gives the new answer inside
        // `OnChangeVisible`.
        _isVisible = visible;
        OnChangeVisible(visible);
    });
    OnLateUpdate();
}

} // namespace Orvanta::UI::Culling
