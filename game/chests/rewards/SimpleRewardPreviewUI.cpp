#include "game/chests/rewards/SimpleRewardPreviewUI.h"

#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "game/chests/rewards/CardViewBase.h"

#include <algorithm>

namespace Pelanor {

REGISTER(SimpleRewardPreviewUI, m_Widget, m_Target, m_RectTransform, m_CanvasGroup, m_Cards, m_BesideTarget,
         m_TailPointingLeft, m_TailPointingRight);

void SimpleRewardPreviewUI::Show(const RewardList& rewards, Vec2 screenPosition)
{
    StopDelayTween();
    for (int index = 0; index < Count(m_Cards); ++index) {
        m_Cards[index]->SetObjectActive(InRange(rewards, index));
        if (InRange(rewards, index)) {
            m_Cards[index]->Setup(rewards[index]);
            m_Cards[index]->SetRewardPreviewOnClickEnabled(true, true);
        }
    }
    m_Target->SetPosition({screenPosition, 0});
    if (m_BesideTarget)
        TurnTowardRoom(screenPosition);
    _delayTween = Tween::Delay(this, 0, [this] {
        m_CanvasGroup->BlocksRaycasts = true;
        m_Widget->Show();
    });
}

void SimpleRewardPreviewUI::Show(const RewardList& rewards, Ref<Transform> place, float delay)
{
    StopDelayTween();
    // Its middle, whatever the pivot.
    _delayTween = Tween::Delay(this, delay, [=, this] { Show(rewards, RectOf(place)->ScreenCenter()); })
                      .BoundTo(place)
                      .Unscaled();
}

void SimpleRewardPreviewUI::TurnTowardRoom(Vec2 screenPosition)
{
    const bool toTheRight = screenPosition.x < static_cast<float>(Screen::Width()) / 2;
    const float gap = std::abs(m_RectTransform->AnchoredPosition().x);
    m_RectTransform->SetPivot({toTheRight ? 0.f : 1.f, m_RectTransform->Pivot().y});
    m_RectTransform->SetAnchoredPosition({toTheRight ? gap : -gap, m_RectTransform->AnchoredPosition().y});
    if (m_TailPointingLeft)
        m_TailPointingLeft->SetActive(toTheRight);
    if (m_TailPointingRight)
        m_TailPointingRight->SetActive(!toTheRight);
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
    if (!Input::PointerPressed() || IsPointerInsidePreview())
        return;
    HideRewardWidget();
    OnCompleteHide.Raise();
}

bool SimpleRewardPreviewUI::IsPointerInsidePreview() const
{
    const Vec2 pointer = Input::PointerPosition();
    return (m_RectTransform && m_RectTransform->ContainsScreenPoint(pointer)) ||
           std::ranges::any_of(m_Cards, [&](const auto& card) {
               return card->GetSceneObject()->IsActiveInHierarchy() && RectOf(card)->ContainsScreenPoint(pointer);
           });
}

} // namespace Pelanor
