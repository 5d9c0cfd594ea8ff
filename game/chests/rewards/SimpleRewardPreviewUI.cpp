/*
 * Fills a row of cards with rewards, places the bubble and shows it through a tween, then hides it
 * on a press outside. The delayed `Show` ends in the immediate one, and both begin with
 * `StopDelayTween`, so one pending call at most is kept in `_delayTween`. Hiding and showing
 * switch the widget and its raycast blocking together.
 */
#include "game/chests/rewards/SimpleRewardPreviewUI.h"

#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "game/chests/rewards/CardViewBase.h"

#include <algorithm>

namespace Pelanor::UI::Achievements {

REGISTER(SimpleRewardPreviewUI, m_Widget, m_Target, m_RectTransform, m_CanvasGroup, m_Cards);

void SimpleRewardPreviewUI::Show(const RewardList& rewards, Vec2 screenPosition)
{
    StopDelayTween();
    // Walks the cards, not the rewards: with three cards, two rewards leave the third card
    // inactive, and of five rewards the first three are shown.
    for (int index = 0; index < Count(m_Cards); ++index) {
        m_Cards[index]->SetObjectActive(InRange(rewards, index));
        if (InRange(rewards, index)) {
            m_Cards[index]->Setup(rewards[index]);
            m_Cards[index]->SetRewardPreviewOnClickEnabled(true, true);
        }
    }
    m_Target->SetPosition({screenPosition, 0});
    // Kept as the pending call too, so a stop before the next update does not bring the bubble back.
    _delayTween = Tween::Delay(this, 0, [this] {
        m_CanvasGroup->BlocksRaycasts = true;
        m_Widget->Show();
    });
}

void SimpleRewardPreviewUI::Show(const RewardList& rewards, Ref<Transform> place, float delay)
{
    StopDelayTween();
    // The list is captured by value, since the caller's may be gone when the delay ends. The
    // position is read in the callback, so a place that moves meanwhile is still met.
    _delayTween =
        Tween::Delay(this, delay, [=, this] { Show(rewards, Vec2(place->Position())); }).BoundTo(place).Unscaled();
}

void SimpleRewardPreviewUI::StopDelayTween()
{
    _delayTween.Kill();
    HideRewardWidget();
}

void SimpleRewardPreviewUI::HideRewardWidget()
{
    m_CanvasGroup->BlocksRaycasts = false;
    m_Widget->HideInstant();
}

void SimpleRewardPreviewUI::Update()
{
    // Does not ask whether the bubble is open, so listeners of `OnCompleteHide` must bear being
    // called while it is hidden.
    if (!Input::PointerPressed() || IsPointerInsidePreview())
        return;
    HideRewardWidget();
    OnCompleteHide.Raise();
}

bool SimpleRewardPreviewUI::IsPointerInsidePreview() const
{
    const Vec2 pointer = GetPointerPosition();
    return (m_RectTransform && m_RectTransform->ContainsScreenPoint(pointer)) ||
           std::ranges::any_of(m_Cards, [&](const auto& card) {
               // An unused card keeps its rectangle, so without the test for being active a press
               // there would count as inside.
               return card->GetSceneObject()->IsActiveInHierarchy() && RectOf(card)->ContainsScreenPoint(pointer);
           });
}

} // namespace Pelanor::UI::Achievements
