/*
 * Takes a panel between hidden and shown with one sequence at a time. PlayShow switches the canvas
 * on, builds the entrance and ends in CompleteShow; PlayHide builds the exit and ends in
 * CompleteHide, which switches the canvas off. The canvas object's own active flag is what counts
 * as visible, so a panel still animating out is visible. Two lists shared by all panels, one of
 * opening shows and one of blocking panels, answer the static queries.
 */
#include "framework/ui/UIPanel.h"

#include "engine/content/Register.h"
#include "framework/ui/UIQueue.h"

namespace Kestra::UI {
namespace {

/// The shows of full-focus panels. One that is killed, by whatever means, goes stale and so stops counting.
std::vector<Sequence> s_OpeningShows;
/// Every live panel that takes the whole focus or stands over a backdrop, shown or not.
std::vector<const UIPanel*> s_BlockingPanels;

} // namespace

REGISTER(UIPanel, m_Canvas, m_Panel, m_AnimateInDuration, m_AnimateOutDuration, m_ShowDelay, m_HasModal,
         m_ModalCanvasGroup, m_ModalClickHidesUI, m_UsePopAnimation, m_PopRect, m_UseSlideAnimation, m_SlideInDirection,
         m_SlideOutDirection, m_SlideInEase, m_SlideOutEase, m_SlideRect, ShowOnStart, OnShowCompletedEvent,
         OnHideCompletedEvent, m_Id, m_IsFullFocusUI, PlayShow, PlayHide, InstantShow, InstantHide, SetModalAsEnabled);

bool UIPanel::IsVisible() const { return m_Canvas->GetSceneObject()->IsActiveSelf(); }

bool UIPanel::IsOpeningUI()
{
    // A show that is killed never reaches CompleteShow, where it would leave the list, so stale
    // ones are dropped before the test.
    std::erase_if(s_OpeningShows, [](const Sequence& show) { return !show.IsActive(); });
    return !s_OpeningShows.empty();
}

bool UIPanel::IsAnyBlockingPanelShown()
{
    return std::ranges::any_of(s_BlockingPanels, [](const UIPanel* panel) { return panel->IsVisible(); });
}

bool UIPanel::IsAnyBlockingPanelShownOver(int sortingOrder)
{
    return std::ranges::any_of(s_BlockingPanels, [&](const UIPanel* panel) {
        // The comparison is strict: for a sortingOrder of 10, a panel at 10 does not count and one
        // at 11 does.
        return panel->IsVisible() && panel->m_Canvas->SortingOrder() > sortingOrder;
    });
}

void UIPanel::Validate(Problems& problems) const
{
    // A pop without its rectangle would fail on the first show, in play rather than at content check.
    if (m_UsePopAnimation && !m_PopRect)
        problems.Error("a panel that pops needs m_PopRect");
}

void UIPanel::OnCreate()
{
    // Membership is settled once, here. The list holds raw pointers, so OnDestroy must take this
    // one out again.
    if (m_IsFullFocusUI || HasModal())
        s_BlockingPanels.push_back(this);
    PanelRect = RectOf(m_Panel);
    // Every panel starts hidden, whatever its scene says.
    m_Panel->Interactable = false;
    m_Canvas->SetObjectActive(false);

    if (m_ModalClickHidesUI && m_ModalCanvasGroup)
        _modalButton = m_ModalCanvasGroup->GetComponent<Button>();
    if (_modalButton)
        _modalButton->OnClick.Subscribe(this, &UIPanel::OnModalClick);

    // The rest positions are read before any slide has moved the rectangles. Later slides are all
    // measured from them, so one that is cut short causes no drift.
    _initialAnchoredPosition = PanelRect->AnchoredPosition();
    if (m_SlideRect)
        _initialSlideAnchoredPosition = m_SlideRect->AnchoredPosition();
    SetModalShown(false);
}

void UIPanel::Start()
{
    if (ShowOnStart)
        PlayShow();
}

void UIPanel::OnDestroy()
{
    std::erase(s_BlockingPanels, this);
    _currentSeq.Kill();
    if (_modalButton)
        _modalButton->OnClick.Unsubscribe(this, &UIPanel::OnModalClick);
}

void UIPanel::OnModalClick()
{
    // A tap during either animation is ignored, so it neither cuts a show short nor restarts a
    // hide.
    if (_isModalEnabled && IsVisible() && !IsAnimating())
        PlayHide();
}

Sequence UIPanel::PlayShow()
{
    // Listeners hear of the opening before the panel's own hook runs; PlayHide calls its hook
    // first.
    UIOpeningEvent.Raise(this);
    BeforeShow();
    _isAnimating = true;
    m_Canvas->SetObjectActive(true);
    m_Canvas->SetEnabled(true);

    BeginSequence();
    // Pop and slide do not touch the panel's alpha, so it is made full here. A fade entrance sets
    // its own start of 0 afterwards.
    m_Panel->SetAlpha(1);
    // CompleteShow comes first, so AfterShow finds the panel interactable and OnShowCompletedEvent
    // already raised.
    _currentSeq.Append(Entrance())
        .AppendCallback(this, &UIPanel::CompleteShow)
        .AppendCallback(this, &UIPanel::AfterShow);
    if (HasModal()) {
        // Invisible at first, but it already takes the taps meant for what lies under it.
        m_ModalCanvasGroup->SetAlpha(0);
        m_ModalCanvasGroup->Interactable = true;
        m_ModalCanvasGroup->BlocksRaycasts = true;
        // Inserted at time 0, the backdrop fades alongside the entrance and does not push the two
        // callbacks back.
        _currentSeq.Insert(0, Tween::Fade(m_ModalCanvasGroup, 1, m_AnimateInDuration));
    }
    if (m_ShowDelay > 0)
        _currentSeq.SetDelay(m_ShowDelay);
    if (m_IsFullFocusUI)
        s_OpeningShows.push_back(_currentSeq);

    GetTransform()->SetAsLastSibling();
    // The queue starts no waiting view by itself while this panel is on its active list.
    // CompleteHide takes it off.
    if (UIQueue::Instance)
        UIQueue::Instance->AddToActiveList(this);
    return _currentSeq;
}

Sequence UIPanel::PlayHide()
{
    BeforeHide();
    UIClosingEvent.Raise(this);
    // Input on the panel stops as the hide begins, not when it ends.
    m_Panel->Interactable = false;
    _isAnimating = true;

    BeginSequence();
    _currentSeq.Append(Exit()).AppendCallback(this, &UIPanel::CompleteHide).AppendCallback(this, &UIPanel::AfterHide);
    // Only the backdrop's alpha changes here; it goes on blocking taps until CompleteHide.
    if (HasModal())
        _currentSeq.Insert(0, Tween::Fade(m_ModalCanvasGroup, 0, m_AnimateOutDuration));
    return _currentSeq;
}

void UIPanel::InstantShow()
{
    m_Canvas->SetObjectActive(true);
    m_Panel->Interactable = true;
    SetModalShown(true);
}

void UIPanel::InstantHide()
{
    m_Canvas->SetObjectActive(false);
    m_Panel->Interactable = false;
    SetModalShown(false);
}

void UIPanel::BeginSequence()
{
    // The old sequence has to go before its handle is replaced, or its callbacks could still
    // complete a show or hide that was overtaken.
    _currentSeq.Kill();
    _currentSeq = Sequence::Create(GetSceneObject()).Unscaled();
}

Tween UIPanel::Entrance()
{
    // Pop wins over slide when both are set, and a fade is used when neither is. Exit chooses in
    // the same order.
    if (m_UsePopAnimation)
        return Tween::Scale(m_PopRect, 1, m_AnimateInDuration).From(0).SetEase(Ease::OutBack);
    if (m_UseSlideAnimation) {
        // The rectangle is placed off screen first, as the tween is given only its end. Resting at
        // y 0 with a height of 800, a panel entering from Bottom starts at -800 and moves to 0.
        SlidingRect()->SetAnchoredPosition(OffScreenPosition(m_SlideInDirection));
        return SlideTo(RestPosition(), m_SlideInDirection, m_AnimateInDuration).SetEase(m_SlideInEase);
    }
    return Tween::Fade(m_Panel, 1, m_AnimateInDuration).From(0);
}

Tween UIPanel::Exit()
{
    // No start value is set in any of the three exits, so a hide that interrupts a show carries on
    // from the scale, position or alpha reached.
    if (m_UsePopAnimation)
        return Tween::Scale(m_PopRect, 0, m_AnimateOutDuration).SetEase(Ease::InBack);
    if (m_UseSlideAnimation) {
        const Vec2 away = OffScreenPosition(m_SlideOutDirection);
        return SlideTo(away, m_SlideOutDirection, m_AnimateOutDuration).SetEase(m_SlideOutEase);
    }
    return Tween::Fade(m_Panel, 0, m_AnimateOutDuration);
}

void UIPanel::CompleteShow()
{
    // Relies on _currentSeq still being the show that is completing, which holds because
    // BeginSequence kills a sequence before replacing it.
    RemoveFirst(s_OpeningShows, _currentSeq);
    _isAnimating = false;
    m_Panel->Interactable = true;
    m_Canvas->SetObjectActive(true);
    if (HasModal()) {
        m_ModalCanvasGroup->Interactable = true;
        m_ModalCanvasGroup->BlocksRaycasts = true;
        m_ModalCanvasGroup->SetAlpha(1);
    }
    OnShowCompletedEvent.Raise();
}

void UIPanel::CompleteHide()
{
    _isAnimating = false;
    m_Panel->Interactable = false;
    if (HasModal()) {
        m_ModalCanvasGroup->Interactable = false;
        m_ModalCanvasGroup->BlocksRaycasts = false;
        m_ModalCanvasGroup->SetAlpha(0);
    }
    // The canvas goes off and the queue is told before the event, so listeners find the panel
    // hidden and may show it again.
    m_Canvas->SetObjectActive(false);
    if (UIQueue::Instance)
        UIQueue::Instance->RemoveFromActive(this);
    OnHideCompletedEvent.Raise();
}

Vec2 UIPanel::OffScreenPosition(SlideDirection direction) const
{
    // The shift is one full size of the sliding rectangle. Resting at (100, 50) with a size of 400
    // by 300, Left gives (-300, 50) and Top gives (100, 350).
    const Vec2 size = SlidingRect()->Size();
    switch (direction) {
    case SlideDirection::Left: return RestPosition() - Vec2(size.x, 0);
    case SlideDirection::Right: return RestPosition() + Vec2(size.x, 0);
    case SlideDirection::Top: return RestPosition() + Vec2(0, size.y);
    case SlideDirection::Bottom: return RestPosition() - Vec2(0, size.y);
    }
    return RestPosition();
}

Tween UIPanel::SlideTo(Vec2 position, SlideDirection direction, float seconds) const
{
    // Only the axis of the direction is animated; OffScreenPosition leaves the other one at its
    // rest value.
    if (direction == SlideDirection::Left || direction == SlideDirection::Right)
        return Tween::AnchoredMoveX(SlidingRect(), position.x, seconds);
    return Tween::AnchoredMoveY(SlidingRect(), position.y, seconds);
}

void UIPanel::SetModalShown(bool shown)
{
    if (!HasModal())
        return;
    m_ModalCanvasGroup->SetAlpha(shown ? 1 : 0);
    m_ModalCanvasGroup->Interactable = shown;
    m_ModalCanvasGroup->BlocksRaycasts = shown;
}

} // namespace Kestra::UI
