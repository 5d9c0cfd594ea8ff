/*
 * Shows the daily gift as a grid of cards and grants it on a click. ShowPopup takes a snapshot of
 * the eligible rewards, and the click claims just that snapshot, even if eligibility has changed
 * since. OnPopupClosed is raised after hiding, or at once when there is nothing to show, so
 * whoever waits for it can go on.
 */
#include "game/chests/daily/DailyRewardPopupUI.h"

#include "engine/content/Register.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/daily/DailyRewardData.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/shops/ads/AdManager.h"

namespace Pelanor {

REGISTER(DailyRewardPopupUI, m_Data, m_RewardsGrid, m_CardTemplate, m_ClaimButton);

void DailyRewardPopupUI::OnCreate()
{
    UIPanel::OnCreate();
    m_ClaimButton->OnClick.Subscribe(this, &DailyRewardPopupUI::OnClaimClicked);
    m_Data->Initialize();
}

void DailyRewardPopupUI::OnDestroy()
{
    UIPanel::OnDestroy();
    if (m_ClaimButton)
        m_ClaimButton->OnClick.UnsubscribeAll(this);
}

bool DailyRewardPopupUI::IsAvailableNow() { return m_Data->IsAvailableNow(); }

void DailyRewardPopupUI::ForceShow()
{
    // Restarts the wait even if the player then closes the panel without claiming.
    m_Data->ResetTimer();
    ShowPopup();
}

void DailyRewardPopupUI::ShowPopup()
{
    RemoveCards();
    _visibleRewards = m_Data->GetEligibleRewards();
    for (const std::shared_ptr<IRewardData>& reward : _visibleRewards) {
        const Ref<CardViewBase> card = Instantiate(m_CardTemplate, m_RewardsGrid);
        card->GetTransform()->SetLocalScale(1);
        card->Setup(reward, CardViewBase::VisualOptions::DisplayDefault);
        card->SetRewardPreviewOnClickEnabled(false, true);
        card->SetRaycastTargetEnabled(false);
        _rewardCards.push_back(card);
    }
    if (_visibleRewards.empty())
        return OnPopupClosed.Raise();
    m_ClaimButton->SetInteractable(true);
    PlayShow();
}

void DailyRewardPopupUI::RemoveCards()
{
    // Goes by the grid's children and not by the list of cards, so cards placed there beforehand
    // go too, while children without a card view stay.
    const std::vector<Ref<Transform>> children = m_RewardsGrid->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->GetComponent<CardViewBase>()) {
            (*child)->SetObjectActive(false);
            Destroy((*child)->GetSceneObject());
        }
    _visibleRewards.clear();
    _rewardCards.clear();
}

void DailyRewardPopupUI::OnClaimClicked()
{
    if (_visibleRewards.empty() || !m_ClaimButton->Interactable())
        return;
    AudioManager::ButtonClick();
    m_ClaimButton->SetInteractable(false);
    // Emptying the list in the same step makes a further click return early, so one showing is
    // granted once.
    m_Data->ClaimRewards(std::exchange(_visibleRewards, {}));
    PlayHide();
}

void DailyRewardPopupUI::BeforeShow() { AdManager::Instance->SuppressBanner(this); }

void DailyRewardPopupUI::BeforeHide() { AdManager::Instance->UnsuppressBanner(this); }

void DailyRewardPopupUI::AfterHide()
{
    // Closing without a claim drops the rewards on show but leaves the claim time alone.
    RemoveCards();
    OnPopupClosed.Raise();
}

} // namespace Pelanor
