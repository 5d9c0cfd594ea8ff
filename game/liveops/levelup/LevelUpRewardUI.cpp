/*
 * Runs the level-up celebration from stat bonus to claimed rewards. StartAction applies the bonus,
 * measures how far the overall score rose, loads the rewards and shows the panel; when the score
 * animation is done, OnStateUpgradeCompleted reveals the reward cards. Both claim buttons lead to
 * GiveRewards, which lets one claim through and hands the list to CollectRewardUI. When that
 * reports back, OnLevelUpActionCompleted is raised, so the level-up sequence can go on.
 */
#include "game/liveops/levelup/LevelUpRewardUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/liveops/levelup/LevelUpRewardDataContainer.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/popups/AlertWindow.h"
#include "game/ui/text/CurvedTextEasy.h"

#include <limits>
#include <stdexcept>

namespace Pelanor::LevelUpReward {

namespace {

// Works on copies because the list shares its reward objects with the data container; multiplying
// in place would raise the configured amounts for later level-ups too. A reward of 20 becomes 100
// in the new list.
RewardList FivefoldCurrencies(const RewardList& rewards)
{
    RewardList multiplied;
    for (const std::shared_ptr<IRewardData>& reward : rewards) {
        if (const auto copy = CurrencyRewardData::Copy(dynamic_cast<const CurrencyRewardData*>(reward.get()))) {
            copy->MultiplyAmount(5);
            multiplied.push_back(copy);
        }
    }
    return multiplied;
}

} // namespace

REGISTER(LevelUpRewardUI, m_LevelUpRewardDataContainer, m_LocalizedLevelUpTitle, m_LevelUpRewardTitle, m_RewardItems,
         m_ClaimButton, m_Claim5XButton, m_LevelUpRewardFx, m_SFXDelay, m_LevelUpSFX, OnLevelUpActionCompleted);

void LevelUpRewardUI::OnCreate()
{
    UIPanel::OnCreate();
    _curvedTitle = m_LevelUpRewardTitle->GetComponent<CurvedTextEasy>();
    SetupEventListeners();
}

void LevelUpRewardUI::OnDestroy()
{
    UIPanel::OnDestroy();
    m_LevelUpRewardFx->OnStateUpgradeCompleted.Unsubscribe(this, &LevelUpRewardUI::OnStateUpgradeCompleted);
    m_ClaimButton->OnClick.Clear();
}

void LevelUpRewardUI::SetupEventListeners()
{
    m_LevelUpRewardFx->OnStateUpgradeCompleted.Subscribe(this, &LevelUpRewardUI::OnStateUpgradeCompleted);
    m_ClaimButton->OnClick.Clear();
    m_Claim5XButton->OnClick.Clear();
    m_ClaimButton->OnClick.Subscribe(this, &LevelUpRewardUI::OnClaimButtonClicked);
    m_Claim5XButton->OnClick.Subscribe(this, &LevelUpRewardUI::OnClaim5xButtonClicked);
}

// InitializeData comes first because it may throw, and then nothing has been shown. PlayShow comes
// last because the show reads what the earlier steps set.
void LevelUpRewardUI::StartAction()
{
    InitializeData();
    m_LevelUpRewardFx->ResetUIElements();
    ResetRewardItems();
    InitializeRewardItems();
    PlayShow();
}

void LevelUpRewardUI::InitializeData()
{
    _level = PlayerLevelManager::Instance->CurrentPlayerXPLevel();
    // The score is read before and after the bonus, and the animation counts up the difference:
    // from 120 to 150 the upgrade amount is 30. A drop is clamped to 0.
    const int scoreBefore = StatsManager::Instance->OverallStatScore;
    ApplyLevelBasedStatRewardGroup();
    m_MainState = StatsManager::Instance->OverallStatScore;
    m_UpgradeAmount = std::max(0, m_MainState - scoreBefore);
    // Without rewards there is nothing to show; the level-up sequence reports it and goes on.
    if (!m_LevelUpRewardDataContainer || m_LevelUpRewardDataContainer->m_RewardDataHolder.empty())
        throw std::runtime_error("The level-up reward data has no entry.");
    _rewards = m_LevelUpRewardDataContainer->m_RewardDataHolder.front().m_Rewards;
    _isClaimed = false;
}

// Applies the bonus at once, whether or not the rewards are claimed later. It adds to the upgrades
// again on a second call, so run it once per level-up. A null stat is skipped and the rest still
// apply.
void LevelUpRewardUI::ApplyLevelBasedStatRewardGroup()
{
    if (!m_LevelUpRewardDataContainer || m_LevelUpRewardDataContainer->m_RewardDataHolder.empty())
        return Log::Info("Nothing");
    const LevelUpStatRewardGroup* group = m_LevelUpRewardDataContainer->m_RewardDataHolder.front().GroupFor(_level);
    if (!group)
        return Log::Info("No StatRewardGroups configured in rewardData");
    const Ref<PlayerUpgradeData> upgrades = LevelController::Instance->PlayerUpgradeData();
    for (const LevelUpStatReward& reward : group->Rewards) {
        if (!reward.Stat)
            Log::Warning("Level {}: Skipped null Stat in reward", _level);
        else if (reward.Mode == StatRewardMode::Multiplier)
            upgrades->AddExtraMultiplierToStat(reward.Stat, reward.Value);
        else if (reward.Mode == StatRewardMode::Addition)
            upgrades->AddExtraAdditionToStat(reward.Stat, reward.Value);
    }
}

void LevelUpRewardUI::ResetRewardItems()
{
    for (const Ref<CardViewBase>& card : m_RewardItems) {
        card->SetObjectActive(false);
        card->GetTransform()->SetLocalScale(0);
    }
}

void LevelUpRewardUI::InitializeRewardItems()
{
    // Stops at the shorter list. With four rewards and three cards the fourth gets no card, yet it
    // stays in _rewards and is given with the plain claim.
    for (int i = 0; i < std::min(Count(_rewards), Count(m_RewardItems)); ++i) {
        if (dynamic_cast<const CurrencyRewardData*>(_rewards[i].get()))
            m_RewardItems[i]->Setup(_rewards[i], CardViewBase::VisualOptions::CollectReward);
        m_RewardItems[i]->SetRewardPreviewOnClickEnabled(true, true);
    }
}

void LevelUpRewardUI::BeforeShow()
{
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
    PrepareLocalizedLevelUpTitle();
    m_LevelUpRewardFx->StartLevelUpAnimation(_level, m_MainState - m_UpgradeAmount, m_UpgradeAmount);
    CallAfter(m_SFXDelay, [this] { AudioManager::Play(m_LevelUpSFX); });
}

void LevelUpRewardUI::BeforeHide()
{
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
}

void LevelUpRewardUI::PrepareLocalizedLevelUpTitle()
{
    // The curve is off while the text and its glyph data change, and comes back last so that it
    // works on the new title.
    if (_curvedTitle)
        _curvedTitle->SetEnabled(false);
    m_LevelUpRewardTitle->SetText(m_LocalizedLevelUpTitle);
    m_LevelUpRewardTitle->SetVisibleCharacters(std::numeric_limits<int>::max());
    m_LevelUpRewardTitle->MarkGlyphsDirty();
    m_LevelUpRewardTitle->Info();
    if (_curvedTitle)
        _curvedTitle->SetEnabled(true);
}

void LevelUpRewardUI::OnStateUpgradeCompleted()
{
    m_UpgradeAmount = 0;
    m_LevelUpRewardFx->StartRewardRevealAnimation(m_RewardItems, _rewards);
}

void LevelUpRewardUI::OnClaimButtonClicked()
{
    AudioManager::ButtonClick();
    GiveRewards(_rewards);
}

void LevelUpRewardUI::OnClaim5xButtonClicked()
{
    AudioManager::ButtonClick();
    if (!AdManager::Instance || !AdManager::Instance->IsRewardedAdAvailable()) {
        const LocalizationFields& texts = LocalizationManager::Instance->CommonFields;
        return AlertWindow::ShowMsg(texts.NoAdsAvailableMessage.Get(), texts.NoAdsAvailableTitle.Get());
    }
    // _isClaimed is not touched until the ad succeeds, so a player who leaves the ad can still
    // take the plain reward.
    AdManager::Instance->ShowRewardedAd(RVAdID::CLAIM_5X_LEVEL_UP_REWARD,
                                        {this, [this] { GiveRewards(FivefoldCurrencies(_rewards)); }}, {});
}

// Sets the claim flag and tests its old value in one step, so the first claim wins and a later one
// returns without effect. InitializeData clears the flag for the next level-up.
void LevelUpRewardUI::GiveRewards(RewardList rewards)
{
    // An ad may succeed after the plain claim was pressed.
    if (std::exchange(_isClaimed, true))
        return;
    PlayHide();
    CollectRewardUI::Instance->Init(std::move(rewards), std::string(REWARD_SOURCE),
                                    RewardProcessType::GiveSecretlyAtBeginning,
                                    {this, [this] { OnLevelUpActionCompleted.Raise(); }});
}

} // namespace Pelanor::LevelUpReward
