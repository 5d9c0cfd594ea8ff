/*
 * Leads the player to a blessing in two steps: a hand or spotlight on the HUD button, then a
 * spotlight on a card. StartTutorial and ShowHandOnStart schedule the first step after a delay,
 * and each press leads on to the next, so Initialize must have supplied the button and the hand by
 * then. The card's ad category is None from the first step until OnCardClicked sets it to
 * RewardAd. The saved flag is set when the HUD button is pressed, not when the card is.
 */
#include "game/progression/blessings/BlessingTutorial.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UINavigator.h"
#include "framework/ui/UIViewId.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/progression/blessings/BlessingItem.h"
#include "game/shops/ads/AdManager.h"

namespace Pelanor {

REGISTER(BlessingTutorial, m_blessingItem, m_blessingItemButton, m_MaxHandShowCountOnStartUp);

void BlessingTutorial::OnCreate()
{
    if (!m_blessingItemButton)
        m_blessingItemButton = m_blessingItem->GetComponentInChildren<Button>(Inactive::Include);
}

void BlessingTutorial::OnDestroy()
{
    // The HUD button is unset until Initialize has run.
    if (m_blessingUIButton)
        m_blessingUIButton->OnClick.UnsubscribeAll(this);
    if (m_blessingItemButton)
        m_blessingItemButton->OnClick.UnsubscribeAll(this);
}

void BlessingTutorial::Initialize(Ref<Button> hudButton, Ref<HandUIIndicator> hand)
{
    m_blessingUIButton = hudButton;
    m_HandUIIndicator = hand;
}

void BlessingTutorial::StartTutorial(bool enableClickRestriction)
{
    _showDimScreen = enableClickRestriction;
    // The restricted form blocks input at once, before the delay, and skips the saved flag, so it
    // plays again even after the lesson has been done.
    if (enableClickRestriction)
        BlockUIInteraction();
    else if (SaveSystem::GetBool(_blessingTutorialKey))
        return;
    CallAfter(DefaultHandShowDelay(), &BlessingTutorial::PointAtHudButton, TimeMode::Unscaled);
}

void BlessingTutorial::PointAtHudButton()
{
    m_blessingItem->SetAdCategory(AdManager::AdCategory::None);
    // Both entry points can schedule this step, so earlier subscriptions go first and one press
    // does not run the handler twice.
    m_blessingUIButton->OnClick.UnsubscribeAll(this);
    m_blessingUIButton->OnClick.Subscribe(this, &BlessingTutorial::OnHudButtonClicked);
    if (!_showDimScreen)
        return m_HandUIIndicator->ShowHand(HandPosition::Right);
    BlockUIInteraction();
    m_HandUIIndicator->InstantHideUI();
    ShowSpotlight(m_blessingUIButton->GetTransform(), HandPosition::Right);
}

void BlessingTutorial::OnHudButtonClicked()
{
    // Returning here keeps the subscription, so a later press gets another chance.
    if (WorldUITutorialHandler::IsBlocking())
        return;
    BlockUIInteraction();
    HideReminder();
    SaveSystem::SetBool(_blessingTutorialKey, true);
    SaveSystem::Save();
    m_blessingItemButton->OnClick.Subscribe(this, &BlessingTutorial::OnCardClicked);
    CallAfter(0.4f, &BlessingTutorial::FocusCard, TimeMode::Unscaled);
}

void BlessingTutorial::FocusCard()
{
    UINavigator::Instance->CloseAllFullFocusUI(UIViewId::ZodeBuff);
    if (m_blessingItem->IsConsumable)
        return ShowSpotlight(m_blessingItemButton->GetTransform(), HandPosition::Up);
    // A running blessing has no button, and the spotlight would never let go.
    WorldUITutorialHandler::Instance->UnBlockUIInteraction();
    OnCardClicked();
}

void BlessingTutorial::OnCardClicked()
{
    m_blessingItemButton->OnClick.UnsubscribeAll(this);
    HideSpotLight();
    m_blessingItem->SetAdCategory(AdManager::AdCategory::RewardAd);
}

bool BlessingTutorial::ShowHandOnStart()
{
    const int count = SaveSystem::GetInt(_blessingTutorialCounterKey);
    // An unfinished lesson is shown again without using up the reminder count.
    if (!SaveSystem::GetBool(_blessingTutorialKey)) {
        CallAfter(DefaultHandShowDelay(), &BlessingTutorial::PointAtHudButton, TimeMode::Unscaled);
        return true;
    }
    // With a maximum of 3, stored counts 0, 1 and 2 each show the hand and are raised by one; at 3
    // the reminders end.
    if (count >= m_MaxHandShowCountOnStartUp)
        return false;
    SaveSystem::SetInt(_blessingTutorialCounterKey, count + 1);
    SaveSystem::Save();
    m_blessingUIButton->OnClick.Subscribe(this, &BlessingTutorial::HideReminder);
    m_HandUIIndicator->ShowHand(HandPosition::Right);
    return true;
}

void BlessingTutorial::HideReminder()
{
    m_blessingUIButton->OnClick.UnsubscribeAll(this);
    m_HandUIIndicator->PlayHide();
}

} // namespace Pelanor
