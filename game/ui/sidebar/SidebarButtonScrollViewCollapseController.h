/*
 * Holds the sizes, colours and timing of a folding sidebar beside the state that says how it looks
 * now. The height queries count the rows afresh on each call, while _activeItemCount keeps the
 * count last applied, so that a change can be noticed. References left unset are looked up once by
 * Initialize, except m_CollapseIcon, which must be assigned.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Pelanor {

class SidebarButtonLayoutRebuilder;

/// Sizes a sidebar to its buttons, folds it to the first few, and hides it when it is empty.
class SidebarButtonScrollViewCollapseController : public Component {
    ENGINE_TYPE(SidebarButtonScrollViewCollapseController, Component)

public:
    void RefreshVisibility();
    /// Unfolds and scrolls if need be.
    void EnsureItemVisible(Ref<RectTransform> item);
    void SetExpanded(bool expanded);

    // Strictly more: with a default of 2, two buttons cannot unfold and three can. Needs
    // m_ContentRoot, so Initialize must have run if that was left unset.
    bool CanExpand() const { return CountActiveItems() > m_DefaultVisibleItemCount; }
    float CollapsedHeight() const { return GetCollapsedHeight(); }
    float GetCollapsedHeight() const;
    int GetCollapsedHeightCount() const { return Count(m_CollapsedHeights); }
    float GetHeightForItemCount(int itemCount) const;
    float GetExpandedHeight() const;
    void OnCollapseButtonClicked() { SetExpanded(!_isExpanded); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize();
    int CountActiveItems() const;
    void ApplyState(bool animated);
    void SetVisible(bool visible);
    void NormalizeScrollLayout();
    void RequestLayoutRebuild();
    void OnResized();
    void KillTweens();
    bool IsFullyVisible(Ref<RectTransform> item) const;
    void FocusPendingItem(bool forget);
    Routine FocusScroll(Ref<RectTransform> item);

    OptionalRef<Button> m_CollapseButton;
    OptionalRef<ScrollView> m_ScrollRect;
    OptionalRef<RectTransform> m_ScrollViewRect, m_Viewport, m_ContentRoot;
    Ref<RectTransform> m_CollapseIcon;
    OptionalRef<Image> m_ScrollViewImage;
    OptionalRef<CanvasGroup> m_PanelCanvasGroup;
    OptionalRef<SidebarButtonLayoutRebuilder> m_LayoutRebuilder;
    bool m_StartExpanded = true;
    // Indexed by button count minus one, so the order matters; an empty list makes every looked-up
    // height 0.
    std::vector<float> m_CollapsedHeights{170, 340, 530};
    int m_DefaultVisibleItemCount = 2;
    // Also the upper limit for heights taken from the list when unfolded.
    float m_ExpandedHeight = 700;
    // Zero or less applies each change at once.
    float m_Duration = 0.25f;
    Ease m_Ease = Ease::OutQuad;
    float m_ScrollFocusSpeed = 2;
    float m_CollapsedIconRotation = 0;
    float m_ExpandedIconRotation = 180;
    Color m_CollapsedColor = Color::White, m_ExpandedColor = Color::White;

    bool _isInitialized = false;
    // Replaced by m_StartExpanded in Initialize; afterwards it is the wanted state, which may
    // differ from what shows while there are too few buttons.
    bool _isExpanded = false;
    Tween _sizeTween, _iconTween, _colorTween;
    RoutineHandle _focusScroll;
    bool _isVisible = false, _hasAppliedVisibility = false;
    /// -1 until first counted.
    int _activeItemCount = -1;
    // The row directly concerned by the scroll, not the item that was asked for; null when nothing
    // waits.
    Ref<RectTransform> _pendingScrollTarget;
};

} // namespace Pelanor
