#pragma once

#include "game/Prelude.h"

namespace Engine {
class Canvas;
class LayoutElement;
class RectTransform;
} // namespace Engine

namespace Pelanor {

ENGINE_ENUM(PanelPinTo, Top = 0, Bottom = 1);

/// Keeps a panel at the top or bottom edge clear of the notch, the gesture bar and, at the bottom, the banner: it grows
/// the panel, or moves it, by what covers that edge plus a gap.
class SafeAreaBasedResizer : public Component {
    ENGINE_TYPE(SafeAreaBasedResizer, Component)

public:
    // Shared by every resizer; the console changes them and then calls `RefreshAll`.
    static inline float GapDp = 22;
    static inline float NoInsetExtraGapDp = 0;
    /// The banner lies over the bottom inset, so the two overlap rather than add up.
    static inline bool BannerCoversBottomInset = true;

    static void RefreshAll();

    /// In canvas units, before the offset.
    void SetPanelHeight(float height);
    void SetPanelHeightFromPixels(float pixels);
    void UpdateLayout();
    /// What covers the edge plus the gap, in canvas units.
    float GetOffset();

    PanelPinTo m_PanelPinTo = PanelPinTo::Top;
    bool m_UseSafeAreaOffset = true;
    bool m_OffsetPositionInsteadOfHeight = false;
    bool m_UseBannerPadding = false;
    bool m_ShowLog = false;

private:
    void OnCreate() override { Initialize(); }
    void Start() override;
    void OnDestroy() override;
    void Initialize();
    void OnBannerDisplayed(bool) { UpdateLayout(); }
    float ScaleFactor() const;

    Ref<RectTransform> _rt;
    OptionalRef<Canvas> _parentCanvas;
    OptionalRef<LayoutElement> _layoutElement;
    float _panelHeight = 0;
    float _initialAnchoredY = 0;
    bool _initialized = false;
};

} // namespace Pelanor
