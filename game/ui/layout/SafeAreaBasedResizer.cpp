/*
 * Works out how much of a screen edge the unsafe area and the banner cover, adds a gap, and
 * applies the sum to a panel's height or position in canvas units. Every layout starts from the
 * stored base height and position, not the current ones, so repeated updates do not add up. Start,
 * screen changes, banner events, a new height and the static refresh all lead to the same update.
 */
#include "game/ui/layout/SafeAreaBasedResizer.h"

#include "engine/content/Register.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/shops/ads/AdManager.h"

namespace Pelanor {

REGISTER(SafeAreaBasedResizer, m_PanelPinTo, m_UseSafeAreaOffset, m_OffsetPositionInsteadOfHeight, m_UseBannerPadding,
         m_ShowLog);

void SafeAreaBasedResizer::RefreshAll()
{
    // Inactive panels are included, so they already have the new layout when they are next shown.
    for (const Ref<SafeAreaBasedResizer>& resizer : FindComponents<SafeAreaBasedResizer>(Inactive::Include))
        resizer->UpdateLayout();
}

void SafeAreaBasedResizer::Initialize()
{
    // Runs once, from whichever entry point comes first. A second run would read a panel already
    // grown by the offset and take that for its base.
    if (std::exchange(_initialized, true))
        return;
    _rt = GetComponent<RectTransform>();
    _parentCanvas = _rt->GetCanvas();
    _layoutElement = GetComponent<LayoutElement>();
    _panelHeight = _rt->Height();
    _initialAnchoredY = _rt->AnchoredPosition().y;
}

void SafeAreaBasedResizer::Start()
{
    if (m_UseBannerPadding && AdManager::Instance)
        AdManager::Instance->BannerAdDisplayedEvent.Subscribe(this, &SafeAreaBasedResizer::OnBannerDisplayed);
    // A turn or a resized window moves the notch.
    Screen::OnChanged.Subscribe(this, &SafeAreaBasedResizer::UpdateLayout);
    UpdateLayout();
}

void SafeAreaBasedResizer::OnDestroy()
{
    if (AdManager::Instance)
        AdManager::Instance->BannerAdDisplayedEvent.UnsubscribeAll(this);
}

void SafeAreaBasedResizer::SetPanelHeight(float height)
{
    Initialize();
    _panelHeight = height;
    UpdateLayout();
}

void SafeAreaBasedResizer::SetPanelHeightFromPixels(float pixels)
{
    // The canvas must be known before the division, or the scale would fall back to 1.
    Initialize();
    SetPanelHeight(pixels / ScaleFactor());
}

float SafeAreaBasedResizer::ScaleFactor() const
{
    const float scale = _parentCanvas ? _parentCanvas->ScaleFactor() : 1;
    // Keeps the divisor positive while a canvas reports a scale of 0.
    return scale > 0 ? scale : 1;
}

void SafeAreaBasedResizer::UpdateLayout()
{
    Initialize();
    const float offset = GetOffset();
    if (m_OffsetPositionInsteadOfHeight) {
        _rt->SetAnchoredPosition({_rt->AnchoredPosition().x, _initialAnchoredY + offset});
        return;
    }
    const float height = _panelHeight + offset;
    _rt->SetSize(Axis::Vertical, height);
    // A layout that goes by preferred sizes needs the new height as well.
    if (_layoutElement)
        _layoutElement->SetPreferred(Axis::Vertical, height);
}

float SafeAreaBasedResizer::GetOffset()
{
    Initialize();
    const Rect safe = Screen::SafeArea();
    float inset = 0;
    // The safe area counts from the bottom of the screen. On a screen 2400 high with a safe area
    // at y 60 and 2240 high, the bottom inset is 60 and the top one 2400 - 2300 = 100.
    if (m_UseSafeAreaOffset)
        inset = m_PanelPinTo == PanelPinTo::Bottom ? safe.y : Screen::Size().y - (safe.y + safe.height);
    inset = std::max(inset, 0.0f);

    const bool reservesBanner = m_UseBannerPadding && m_PanelPinTo == PanelPinTo::Bottom && AdManager::Instance &&
                                AdManager::Instance->IsShowingBanner();
    const float banner = reservesBanner ? AdManager::GetBannerHeight() : 0;
    // With an inset of 60 and a banner of 150, an overlapping banner covers 150 pixels and a
    // stacked one 210.
    const float occluded = banner > 0 && BannerCoversBottomInset ? std::max(inset, banner) : inset + banner;
    const float gap = inset > 0 ? GapDp : GapDp + NoInsetExtraGapDp;
    // Turns the gap from dp, defined at 160 dpi, into pixels before the sum is scaled. At 480 dpi
    // a gap of 22 is 66 pixels; with 150 covered that makes 216, or 72 canvas units at scale 3.
    const float total = occluded + gap * Screen::Dpi() / 160;
    const float scale = ScaleFactor();
    const float offset = total / scale;
    if (m_ShowLog)
        Log::Info(
            "{}{}{}{}",
            fmt::format("[{0}] screen: {1}x{2}, dpi: {3}, ", Name(), Screen::Width(), Screen::Height(), Screen::Dpi()),
            fmt::format("safeArea: ({0}, {1}, {2}, {3}), scaleFactor: {4}, ", safe.x, safe.y, safe.width, safe.height,
                        scale),
            fmt::format("insetPx: {0}, bannerPx: {1}, occludedPx: {2}, ", inset, banner, occluded),
            fmt::format("gapDp: {0}, totalPx: {1}, offset: {2}", gap, total, offset));
    return offset;
}

} // namespace Pelanor
