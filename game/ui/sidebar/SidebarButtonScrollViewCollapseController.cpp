/*
 * Keeps a sidebar's scroll view as tall as its active buttons need, folded or unfolded. Changes in
 * the button count and in the wanted fold state meet in ApplyState, which recounts the rows, wakes
 * the layout and tweens height, icon and tint. The height tween asks for layout rebuilds as it
 * runs, and its end leads to OnResized, which scrolls to a pending row. The rebuilder's
 * RebuildCompleted event then scrolls once more, if the row is still out of view. Initialize has
 * to run before the references are used, so RefreshVisibility, SetExpanded and EnsureItemVisible
 * call it first.
 */
#include "game/ui/sidebar/SidebarButtonScrollViewCollapseController.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/layout/ScrollViewFocusFunctions.h"
#include "game/ui/sidebar/SidebarButtonLayoutRebuildNotifier.h"
#include "game/ui/sidebar/SidebarButtonLayoutRebuilder.h"

namespace Pelanor {

REGISTER(SidebarButtonScrollViewCollapseController, m_CollapseButton, m_ScrollRect, m_ScrollViewRect, m_ContentRoot,
         m_CollapseIcon, m_ScrollViewImage, m_PanelCanvasGroup, m_LayoutRebuilder, m_StartExpanded, m_CollapsedHeights,
         m_DefaultVisibleItemCount, m_ExpandedHeight, m_Duration, m_Ease, m_ScrollFocusSpeed, m_CollapsedIconRotation,
         m_ExpandedIconRotation, m_CollapsedColor, m_ExpandedColor);

void SidebarButtonScrollViewCollapseController::OnCreate()
{
    // Must come first, as ApplyState uses references that Initialize may still have to look up.
    Initialize();
    SetVisible(false);
    ApplyState(false);
}

void SidebarButtonScrollViewCollapseController::OnEnable()
{
    Initialize();
    m_CollapseButton->OnClick.Subscribe(this, &SidebarButtonScrollViewCollapseController::OnCollapseButtonClicked);
}

void SidebarButtonScrollViewCollapseController::OnDestroy()
{
    // Null when the component goes before Initialize has found a rebuilder.
    if (m_LayoutRebuilder)
        m_LayoutRebuilder->RebuildCompleted.UnsubscribeAll(this);
    // Killed rather than completed, so that no tween calls back into an object that is going away.
    KillTweens();
}

// Also run from the entry points: the rebuilder above asks for a count before this one has been created.
void SidebarButtonScrollViewCollapseController::Initialize()
{
    // The flag is set before the work, so a second call returns at once and RebuildCompleted gets
    // a single subscription.
    if (std::exchange(_isInitialized, true))
        return;
    if (!m_CollapseButton)
        m_CollapseButton = GetComponent<Button>();
    // The order matters from here on: the rect, the content and the viewport come from the scroll
    // view, and the image and canvas group from the rect.
    if (!m_ScrollRect)
        m_ScrollRect = GetComponentInParent<ScrollView>();
    if (!m_ScrollViewRect)
        m_ScrollViewRect = RectOf(m_ScrollRect);
    if (!m_ContentRoot)
        m_ContentRoot = m_ScrollRect->Content;
    if (!m_ScrollViewImage)
        m_ScrollViewImage = m_ScrollViewRect->GetComponent<Image>();
    if (!m_PanelCanvasGroup)
        m_PanelCanvasGroup = m_ScrollViewRect->GetSceneObject()->GetOrAddComponent<CanvasGroup>();
    if (!m_LayoutRebuilder)
        m_LayoutRebuilder = GetComponentInParent<SidebarButtonLayoutRebuilder>();
    // The engine's scroll view always moves its content within the content's parent, so that is the viewport.
    m_Viewport = m_ScrollRect->Viewport();

    // By now the rows have been laid out again, so this is the last try and the target is
    // forgotten.
    m_LayoutRebuilder->RebuildCompleted.Subscribe(this, [this] { FocusPendingItem(true); });
    NormalizeScrollLayout();
    _isExpanded = m_StartExpanded;
}

void SidebarButtonScrollViewCollapseController::OnDisable()
{
    m_CollapseButton->OnClick.Unsubscribe(this, &SidebarButtonScrollViewCollapseController::OnCollapseButtonClicked);
    // Cleared before the tweens are completed, because the end of the size tween leads to
    // OnResized, which would start a new scroll for a target still pending.
    _pendingScrollTarget = nullptr;
    _focusScroll.Stop();
    // Finished, or the column would come back half folded.
    for (const Tween& tween : {_sizeTween, _iconTween, _colorTween})
        tween.Complete();
}

void SidebarButtonScrollViewCollapseController::KillTweens()
{
    for (const Tween& tween : {_sizeTween, _iconTween, _colorTween})
        tween.Kill();
}

int SidebarButtonScrollViewCollapseController::CountActiveItems() const
{
    int count = 0;
    // Looks at each row's own switch, so hiding a parent does not change the count. Rows that are
    // not buttons are left out.
    for (Transform* row : m_ContentRoot->ChildSpan())
        count += row->GetSceneObject()->IsActiveSelf() && SidebarButtonLayoutRebuildNotifier::IsButton(row);
    return count;
}

float SidebarButtonScrollViewCollapseController::GetHeightForItemCount(int itemCount) const
{
    if (m_CollapsedHeights.empty())
        return 0;
    // Entry 0 is the height for one button. With heights 170, 340 and 530, a count of 2 gives 340,
    // a count of 5 is clamped to 3 and gives 530, and a count of 0 gives 170.
    return m_CollapsedHeights[std::clamp(itemCount, 1, GetCollapsedHeightCount()) - 1];
}

float SidebarButtonScrollViewCollapseController::GetCollapsedHeight() const
{
    // With a default of 2 visible items, five buttons fold to the height for two, 340, while a
    // single button takes only 170.
    return GetHeightForItemCount(std::min(CountActiveItems(), m_DefaultVisibleItemCount));
}

float SidebarButtonScrollViewCollapseController::GetExpandedHeight() const
{
    const int count = CountActiveItems();
    // Past the end of the table the column takes m_ExpandedHeight and the rest is reached by
    // scrolling. With the default values, three buttons give min(530, 700) = 530 and four give
    // 700.
    return count > GetCollapsedHeightCount() ? m_ExpandedHeight
                                             : std::min(GetHeightForItemCount(count), m_ExpandedHeight);
}

void SidebarButtonScrollViewCollapseController::RefreshVisibility()
{
    Initialize();
    // Does nothing while the count stays the same, so frequent calls do not cut short a running
    // fold.
    if (!_hasAppliedVisibility || CountActiveItems() != _activeItemCount)
        ApplyState(false);
}

void SidebarButtonScrollViewCollapseController::SetExpanded(bool expanded)
{
    Initialize();
    if (std::exchange(_isExpanded, expanded) != expanded)
        ApplyState(true);
}

void SidebarButtonScrollViewCollapseController::ApplyState(bool animated)
{
    // The old tweens go first, or they would keep writing the same height, angle and tint as the
    // new ones.
    KillTweens();
    _activeItemCount = CountActiveItems();
    SetVisible(_activeItemCount > 0);
    m_CollapseButton->SetObjectActive(CanExpand());
    m_ScrollRect->StopMovement();
    NormalizeScrollLayout();
    m_LayoutRebuilder->SetLayoutEnabledAndRebuild(true);

    // _isExpanded is only the wish. With two buttons and a default of 2 the column stays folded,
    // and it opens without another click once a third button makes CanExpand true.
    const bool expanded = _isExpanded && CanExpand();
    // Only the height changes; the width is kept as it is.
    const Vec2 size(m_ScrollViewRect->SizeDelta().x, expanded ? GetExpandedHeight() : GetCollapsedHeight());
    _sizeTween = Tween::Size(m_ScrollViewRect, size, m_Duration)
                     .SetEase(m_Ease)
                     .OnUpdate(this, &SidebarButtonScrollViewCollapseController::RequestLayoutRebuild)
                     .OnComplete(this, &SidebarButtonScrollViewCollapseController::OnResized);
    const Vec3 angles(0, 0, expanded ? m_ExpandedIconRotation : m_CollapsedIconRotation);
    _iconTween = Tween::LocalRotate(m_CollapseIcon, angles, m_Duration).SetEase(m_Ease);
    if (m_ScrollViewImage)
        _colorTween =
            Tween::Tint(m_ScrollViewImage, expanded ? m_ExpandedColor : m_CollapsedColor, m_Duration).SetEase(m_Ease);
    // Completing at once puts all three at their end values, and the size tween's end still leads
    // to the rebuild and the pending scroll.
    if (!animated || m_Duration <= 0)
        for (const Tween& tween : {_sizeTween, _iconTween, _colorTween})
            tween.Complete();
}

void SidebarButtonScrollViewCollapseController::SetVisible(bool visible)
{
    // The first call always goes through, even for false, since the canvas group may not yet match
    // the initial value of _isVisible.
    if (_hasAppliedVisibility && _isVisible == visible)
        return;
    _isVisible = visible;
    _hasAppliedVisibility = true;
    // Hidden by alpha and not by switching the object off, so hiding the panel does not in itself
    // disable its components. Input is blocked as well, because a transparent panel could still
    // take clicks.
    m_PanelCanvasGroup->SetAlpha(visible ? 1 : 0);
    m_PanelCanvasGroup->Interactable = visible;
    m_PanelCanvasGroup->BlocksRaycasts = visible;
}

void SidebarButtonScrollViewCollapseController::NormalizeScrollLayout()
{
    m_Viewport->SetAnchor(Anchor::Fill);
    // Anchors and pivot share y = 0, so the content grows from one edge when its height changes.
    // The zero position below drops any scroll offset.
    m_ContentRoot->SetAnchors({0, 0}, {1, 0});
    m_ContentRoot->SetPivot({0.5f, 0});
    m_ContentRoot->SetAnchoredPosition({0, 0});
}

void SidebarButtonScrollViewCollapseController::RequestLayoutRebuild()
{
    NormalizeScrollLayout();
    Layout::Flush();
    m_LayoutRebuilder->RequestRebuild();
}

void SidebarButtonScrollViewCollapseController::OnResized()
{
    // The rebuild request resets the scroll position, so the focus has to come after it. The
    // target is kept for another try when the rebuild completes.
    RequestLayoutRebuild();
    FocusPendingItem(false);
}

bool SidebarButtonScrollViewCollapseController::IsFullyVisible(Ref<RectTransform> item) const
{
    // Half a unit of slack absorbs rounding. For a view from 100 to 440, a row starting at 99.6
    // still counts as visible and one starting at 99.4 does not.
    constexpr float Tolerance = 0.5f;
    const Rect view = m_Viewport->ScreenRect();
    const Rect bounds = item->ScreenRect();
    return bounds.y >= view.y - Tolerance && bounds.y + bounds.height <= view.y + view.height + Tolerance;
}

void SidebarButtonScrollViewCollapseController::EnsureItemVisible(Ref<RectTransform> item)
{
    Initialize();
    // A new request replaces the earlier one, even if its own item turns out to have no active
    // row.
    _focusScroll.Stop();
    _pendingScrollTarget = nullptr;
    const Ref<RectTransform> row = SidebarButtonLayoutRebuildNotifier::RowOf(m_ContentRoot, item);
    if (!row || !row->GetSceneObject()->IsActiveSelf())
        return;
    // The layout must be on before the visibility test, which reads the row's rect.
    m_LayoutRebuilder->SetLayoutEnabledAndRebuild(true);
    if (IsFullyVisible(row))
        return;
    _pendingScrollTarget = row;
    // An unfolded column changes no size, so no tween would end and call OnResized; it is called
    // directly. A folded one gets there when the tween started by SetExpanded ends.
    if (_isExpanded)
        OnResized();
    else
        SetExpanded(true);
}

void SidebarButtonScrollViewCollapseController::FocusPendingItem(bool forget)
{
    _focusScroll.Stop();
    // Taken out up front, so a row that is already in view is dropped even when forget is false.
    const Ref<RectTransform> item = std::exchange(_pendingScrollTarget, nullptr);
    if (!item)
        return;
    // Pending layout is applied first, so the test and the scroll work with current positions.
    Layout::Flush();
    if (IsFullyVisible(item))
        return;
    m_ScrollRect->StopMovement();
    _focusScroll = StartRoutine(FocusScroll(item));
    if (!forget)
        _pendingScrollTarget = item;
}

Routine SidebarButtonScrollViewCollapseController::FocusScroll(Ref<RectTransform> item)
{
    co_await ScrollViewFocusFunctions::FocusOnItemRoutine(m_ScrollRect, item, m_ScrollFocusSpeed);
    Layout::Flush();
}

} // namespace Pelanor
