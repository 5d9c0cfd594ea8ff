/*
 * Supplies the show and hide steps and the reward handling that concrete quest screens build on.
 * The ad banner is suppressed and the joystick disabled while a screen is up, and the hide steps
 * undo both. All of it reads _quest, which the derived class must set before showing.
 */
#include "game/objectives/givers/QuestScreen.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/JoystickController.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/shops/ads/AdManager.h"

namespace Pelanor {

REGISTER(QuestScreen, m_CloseButton, m_RewardCardView, m_QuestCompleteSfx);

void QuestScreen::Close()
{
    AudioManager::ButtonClick();
    PlayHide();
}

void QuestScreen::BeforeShow()
{
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
}

void QuestScreen::AfterShow() { JoystickController::Instance->DisableJoyStick(); }

void QuestScreen::BeforeHide()
{
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
}

void QuestScreen::AfterHide()
{
    JoystickController::Instance->EnableJoyStick();
    if (_quest->IsAtLeast(BaseSideQuest::Milestone::Accepted))
        return;
    _quest->StartQuest(true);
    _quest->FocusTargetDetected();
}

void QuestScreen::ShowReward(Image& icon)
{
    const auto reward = _quest->RewardData();
    // Casting a null reward gives null, so a quest without one hides both the card and the icon.
    const bool isItem = dynamic_cast<ItemRewardData*>(reward.get());
    m_RewardCardView->SetObjectActive(isItem);
    icon.SetObjectActive(reward && !isItem);
    if (isItem)
        m_RewardCardView->Setup(reward);
    else
        icon.SetSprite(_quest->GetRewardIcon());
}

void QuestScreen::PayReward()
{
    // Holds its own reference to the quest, so the right one completes even if this screen is
    // given another before the reward is collected.
    const Action complete{this, [this, quest = _quest] {
                              AudioManager::Play(m_QuestCompleteSfx);
                              quest->CompleteQuest();
                          }};
    const auto reward = _quest->RewardData();
    // With nothing to collect, the quest completes at once.
    if (!reward)
        return complete();
    _quest->ProcessRewardBeforeGiving(reward);
    CollectRewardUI::Instance->Init(reward, _quest->Code(), RewardProcessType::GiveAtEnd, complete);
}

} // namespace Pelanor
