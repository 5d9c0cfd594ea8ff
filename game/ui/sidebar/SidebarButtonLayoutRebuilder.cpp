/*
 * Keeps the sidebar's layout components off except for short windows in which the column is
 * rebuilt. Each request restarts a routine that switches the layout on, rebuilds twice, switches
 * it off and raises RebuildCompleted. Other code can take control between BeginExternalControl and
 * EndExternalControl, which are counted, so each begin needs its end. Unlock animations get their
 * target from here, kept within the visible part of the column.
 */
#include "game/ui/sidebar/SidebarButtonLayoutRebuilder.h"

#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/ui/sidebar/SidebarButtonLayoutRebuildNotifier.h"
#include "game/ui/sidebar/SidebarButtonScrollViewCollapseController.h"

namespace Pelanor {

REGISTER(SidebarButtonLayoutRebuilder, m_LayoutGroup, m_ContentSizeFitter, m_ScrollViewCollapseController,
         m_WaitFrameCountBeforeEnable, m_WaitFrameCountBeforeDisable, m_WaitSecondsBeforeDisable);

void SidebarButtonLayoutRebuilder::OnCreate()
{
    // The engine sorts canvases by order alone, so the column's own canvas, if it has one, only gets its order.
    if (const Ref<Canvas> canvas = GetComponentInChildren<Canvas>(Inactive::Include))
        canvas->SetSortingOrder(0);
    if (!m_ScrollViewCollapseController)
        m_ScrollViewCollapseController =
            GetComponentInChildren<SidebarButtonScrollViewCollapseController>(Inactive::Include);
    SetLayoutEnabled(false);
}

void SidebarButtonLayoutRebuilder::OnEnable()
{
    StartingPopupManager::OnStartingPopupFlowFinished.Subscribe(this, &SidebarButtonLayoutRebuilder::RequestRebuild);
    // Buttons that came or went while the column was off asked for nothing (a rebuild needs it active).
    RequestRebuild();
}

void SidebarButtonLayoutRebuilder::OnDisable()
{
    StartingPopupManager::OnStartingPopupFlowFinished.UnsubscribeAll(this);
    // A window left running could switch the layout on or off after the column has gone.
    _window.Stop();
}

void SidebarButtonLayoutRebuilder::SetLayoutEnabled(bool value)
{
    // Only switching off is refused while frozen, so whoever holds the layout keeps it on;
    // switching on goes through.
    if (!value && IsFrozen())
        return;
    m_LayoutGroup->SetEnabled(value);
    m_ContentSizeFitter->SetEnabled(value);
}

// Rebuilds and flushes at once, so that positions read right after this call are up to date.
void SidebarButtonLayoutRebuilder::SetLayoutEnabledAndRebuild(bool value)
{
    SetLayoutEnabled(value);
    Layout::RebuildNow(RectOf(m_LayoutGroup));
    Layout::Flush();
}

void SidebarButtonLayoutRebuilder::RefreshVisibility()
{
    if (m_ScrollViewCollapseController)
        m_ScrollViewCollapseController->RefreshVisibility();
}

void SidebarButtonLayoutRebuilder::RequestRebuild()
{
    // Buttons hiding while the column is torn down would otherwise count rows that are already gone.
    if (IsBeingDestroyed())
        return;
    // Comes before the checks, so the visibility is refreshed even for an inactive or frozen
    // column that gets no window.
    RefreshVisibility();
    if (!GetSceneObject()->IsActiveInHierarchy() || !m_LayoutGroup || IsFrozen())
        return;
    // A new request replaces the running window: three buttons that come in quick succession lead
    // to one RebuildCompleted, after the last of them.
    _window.Stop();
    _window = StartRoutine(RebuildWindow());
}

// The column may be frozen during any of the waits, so that is checked again after them. Leaving
// early keeps the layout as it is and raises no event.
Routine SidebarButtonLayoutRebuilder::RebuildWindow()
{
    co_await Frames(m_WaitFrameCountBeforeEnable);
    if (IsFrozen())
        co_return;
    SetLayoutEnabledAndRebuild(true);
    co_await Frames(m_WaitFrameCountBeforeDisable);
    co_await Seconds(m_WaitSecondsBeforeDisable);
    if (IsFrozen())
        co_return;
    // The second rebuild takes in sizes that changed during the wait, and one more frame passes
    // before the layout goes off.
    SetLayoutEnabledAndRebuild(true);
    co_await NextFrame();
    if (IsFrozen())
        co_return;
    SetLayoutEnabled(false);
    RebuildCompleted.Raise();
}

void SidebarButtonLayoutRebuilder::BeginExternalControl()
{
    ++_externalControlCount;
    RefreshVisibility();
    // A window still running would otherwise go on beside the new holder.
    _window.Stop();
    SetLayoutEnabledAndRebuild(true);
}

void SidebarButtonLayoutRebuilder::EndExternalControl()
{
    // Two begins and one end leave 1, so the column is still held. An end too many stays at 0 and
    // does not use up the next begin.
    _externalControlCount = std::max(0, _externalControlCount - 1);
    if (!IsFrozen())
        RequestRebuild();
}

void SidebarButtonLayoutRebuilder::RequestUnlockFocus(Ref<RectTransform> unlockedItem)
{
    if (!unlockedItem || !m_ScrollViewCollapseController)
        return;
    // The visibility has to be current before the controller scrolls to the item.
    RefreshVisibility();
    m_ScrollViewCollapseController->EnsureItemVisible(unlockedItem);
}

// Gives the world position an unlock animation flies to. Without a target it is the column's own;
// a target that is not in a button row keeps its position unclamped.
Vec3 SidebarButtonLayoutRebuilder::GetUnlockAnimationTargetPosition(Ref<RectTransform> targetRect)
{
    if (!targetRect)
        return GetTransform()->Position();
    if (!m_LayoutGroup)
        return targetRect->Position();
    const Ref<RectTransform> row = SidebarButtonLayoutRebuildNotifier::RowOf(m_LayoutGroup->GetTransform(), targetRect);
    if (!row || !SidebarButtonLayoutRebuildNotifier::IsButton(row))
        return targetRect->Position();
    // The row may have just appeared, so the layout is brought up to date before its position is
    // read.
    SetLayoutEnabledAndRebuild(true);
    RefreshVisibility();
    return ClampToVisibleBand(targetRect->Position());
}

// Moves a point above or below the visible band back inside it, in the viewport's own space; its
// local x and z stay. Without a scroll view or viewport the point is returned unchanged.
Vec3 SidebarButtonLayoutRebuilder::ClampToVisibleBand(Vec3 position) const
{
    const Ref<ScrollView> scrollView = GetComponentInChildren<ScrollView>();
    if (!scrollView)
        return position;
    const Ref<RectTransform> viewport = scrollView->Viewport();
    if (!viewport)
        return position;
    const float bottom = viewport->GetRect().y;
    // The band is measured up from the viewport's bottom edge, with the collapsed height where
    // there is a controller.
    const float band =
        m_ScrollViewCollapseController ? m_ScrollViewCollapseController->CollapsedHeight() : viewport->Height();

    Vec3 local = viewport->InverseTransformPoint(position);
    // A point outside lands a quarter of the band inside, not on the edge. With the bottom at -200
    // and a band of 400, a y of -300 becomes -100 and a y of 350 becomes 100, while 150 stays.
    if (local.y < bottom)
        local.y = bottom + 0.25f * band;
    else if (local.y > bottom + band)
        local.y = bottom + 0.75f * band;
    return viewport->TransformPoint(local);
}

} // namespace Pelanor
