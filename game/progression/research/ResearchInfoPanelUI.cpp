#include "game/progression/research/ResearchInfoPanelUI.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/utilities/Helper.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/rewards/StatBoostRewardData.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/stats/StatsType.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/research/ResearchNodeUI.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/ads/RVAdID.h"
#include "game/shops/topup/TopUpUI.h"
#include "game/ui/ads/AdButton.h"

#include <algorithm>

namespace Pelanor {

REGISTER(ResearchInfoPanelUI, m_NodePreview, m_Title, m_Description, m_ValueFromText, m_ValueAfterText, m_Status,
         m_Time, m_UnlockRequirements, m_Cost, m_SkipText, m_UpgradeValueArrow, m_ResearchButton, m_SkipAdButton,
         m_StatComparison, m_Timer, m_StatusPanel, m_RequirementsPanel, m_CompleteLabel, m_LockedLabel, m_BusyLabel,
         m_CostLabel);

namespace {

StatDisplayInfo DisplayOf(StatsType stat) { return StatsManager::Instance->CustomStatDisplayData().ValueOr(stat); }

std::string AdditionText(StatsType stat, float value)
{
    using enum StatsType;
    constexpr std::array boosts{
        XPBoost,           LootBoost, BotMovementSpeedBoost, BotCargoCapacityBoost, FarmIncomeBoost,
        FarmCapacityBoost, MeatBoost};
    const StatDisplayInfo display = DisplayOf(stat);
    if (const Ref<UpgradableStatSo> reference = display.StatReference)
        value *= reference->VisualMultiplier;
    if (stat == MOVEMENT_SPEED || stat == ATTACK_SPEED)
        value *= 100;

    if (std::ranges::count(boosts, stat) > 0 || display.DisplayMode == StatValueDisplayMode::Percentage)
        return Localization::Number(value, "0.##") + "%";
    if (std::abs(value) >= 1000 && value == std::trunc(value))
        return (value < 0 ? "-" : "") + Helper::GetRoundUpNumbersAsString(static_cast<int64_t>(std::abs(value)));
    return Localization::Number(value, "0.##");
}

} // namespace

std::string ResearchInfoPanelUI::BonusText(Ref<ResearchNodeData> node, int tier)
{
    std::optional<float> addition, multiplier;
    for (int i = 0; i < node->MaxTier(); ++i) {
        const ResearchTierData& data = node->Tiers()[i];
        std::optional<float>& sum = data.Mode() == StatBoostMode::Addition ? addition : multiplier;
        sum = sum.value_or(0) + (i < tier ? data.Value() : 0);
    }
    const std::string added = AdditionText(node->Buff(), addition.value_or(0));
    if (!multiplier)
        return added;
    const std::string multiplied = Localization::Number(*multiplier * 100, "0.##") + "%";
    return addition ? added + "\n" + multiplied : multiplied;
}

std::string ResearchInfoPanelUI::FormatTime(TimeSpan span)
{
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    if (span.Days() < 1)
        return clock;
    return fmt::format("{}{} {}", span.Days(), LocalizationManager::Instance->AchievementFields.DaysShort.Get(), clock);
}

void ResearchInfoPanelUI::OnCreate()
{
    m_ResearchButton->OnClick.Subscribe(this, &ResearchInfoPanelUI::StartResearch);
    m_SkipAdButton->OnClick.Subscribe(this, &ResearchInfoPanelUI::SkipResearchTime);
    Localization::OnLocaleChanged().Subscribe(this, [this](const auto&...) { Refresh(); });
    ResearchController::Instance->StateChanged.Subscribe(this, &ResearchInfoPanelUI::Refresh);
    ResearchTreeManager::Instance->ResearchTicketCurrency()->Update.Subscribe(this, &ResearchInfoPanelUI::Refresh);
}

void ResearchInfoPanelUI::Update()
{
    if (IsResearching())
        m_Time->SetText(FormatTime(ResearchController::Instance->GetRemainingTime()));
}

bool ResearchInfoPanelUI::IsResearching() const
{
    return ResearchController::Instance->GetNodeState(_selectedNode) == ResearchNodeState::Researching;
}

void ResearchInfoPanelUI::Select(Ref<ResearchNodeData> node)
{
    _selectedNode = node;
    SetObjectActive(node != nullptr);
    Refresh();
}

void ResearchInfoPanelUI::Refresh()
{
    if (!_selectedNode || !IsActiveAndEnabled())
        return;
    using enum ResearchNodeState;
    const Ref<ResearchController> research = ResearchController::Instance;
    const ResearchNodeState state = research->GetNodeState(_selectedNode);
    const bool isBusy = state == Available && research->HasActiveResearch();
    const bool canStart = state == Available && !isBusy;

    m_NodePreview->Setup(_selectedNode);
    m_NodePreview->HideConnectors();
    m_Title->SetText(_selectedNode->DisplayName());
    const Ref<UpgradableStatSo> stat = DisplayOf(_selectedNode->Buff()).StatReference;
    m_Description->SetText(stat ? stat->LocalizedUpdateInfo.Get() : "");
    ShowComparison(state);

    m_RequirementsPanel->SetActive(state == Locked);
    m_UnlockRequirements->SetText(m_LockedLabel);
    m_StatusPanel->SetActive(state == Maxed || isBusy);
    m_Status->SetText(isBusy ? m_BusyLabel : m_CompleteLabel);
    m_Timer->SetActive(canStart || state == Researching);
    m_ResearchButton->SetObjectActive(canStart);
    m_SkipAdButton->SetObjectActive(state == Researching);
    if (canStart)
        ShowOffer(*research->GetNextTier(_selectedNode));
    if (state != Researching)
        return;
    const TimeSpan skip = ResearchTreeManager::Instance->AdSkipDuration();
    m_SkipText->SetText(FormatTime(skip));
    if (skip > TimeSpan{} && !_isSkipAdInProgress && AdManager::Instance->IsRewardedAdAvailable())
        m_SkipAdButton->EnableRefresh();
    else
        m_SkipAdButton->DisableRefresh();
}

void ResearchInfoPanelUI::ShowComparison(ResearchNodeState state)
{
    const int completed = ResearchController::Instance->GetCompletedTier(_selectedNode);
    const bool isMaxed = state == ResearchNodeState::Maxed;
    std::string current = BonusText(_selectedNode, completed);
    if (isMaxed)
        current += " (" + LocalizationManager::Instance->CommonFields.Max.Get() + ")";
    m_StatComparison->SetActive(state != ResearchNodeState::Locked);
    m_ValueFromText->SetText(current);
    m_ValueAfterText->SetText(BonusText(_selectedNode, completed + 1));
    m_ValueAfterText->SetObjectActive(!isMaxed);
    m_UpgradeValueArrow->SetObjectActive(!isMaxed);
}

void ResearchInfoPanelUI::ShowOffer(const ResearchTierData& tier)
{
    const bool canAfford = ResearchController::CanAfford(ResearchTreeManager::Instance->ResearchTicketCurrency(), tier);
    m_Time->SetText(FormatTime(tier.ResearchDuration()));
    m_Cost->SetText(m_CostLabel, fmt::format("<sprite=26> <color=#{}>{}</color>", canAfford ? "FFFFFF" : "FF0000",
                                             tier.CostAmount()));
}

void ResearchInfoPanelUI::StartResearch()
{
    AudioManager::ButtonClick();
    const Ref<ResearchController> research = ResearchController::Instance;
    // Short of tickets: every ticket pack is offered, not only the one that covers the cost.
    if (research->TryStartResearch(_selectedNode) == ResearchStartResult::CannotAfford && CurrencyTopUpUI::Instance)
        CurrencyTopUpUI::Instance->Show(ResearchTreeManager::Instance->ResearchTicketCurrency(),
                                        research->GetNextTier(_selectedNode)->CostAmount(), true);
}

void ResearchInfoPanelUI::SkipResearchTime()
{
    AudioManager::ButtonClick();
    if (_isSkipAdInProgress || !IsResearching())
        return;
    _isSkipAdInProgress = AdManager::Instance->IsRewardedAdAvailable();
    Refresh();
    if (!_isSkipAdInProgress)
        return;
    const auto skip = [] {
        ResearchController::Instance->TryReduceRemainingTime(ResearchTreeManager::Instance->AdSkipDuration());
    };
    const auto finish = [this] {
        _isSkipAdInProgress = false;
        Refresh();
    };
    AdManager::Instance->ShowRewardedAd(RVAdID::RV_RESEARCH_TIME_SKIP, {this, skip}, {this, finish});
}

} // namespace Pelanor
