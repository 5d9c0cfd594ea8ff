/*
 * Draws the details of one selected research node and turns its buttons into calls on
 * ResearchController. Select stores the node, and Refresh rebuilds the whole panel from the
 * controller's current state, so no progress is cached here. Refresh is also the handler for
 * research, ticket and locale changes, while Update rewrites just the countdown between those
 * events. Starting research may end in the ticket top-up window, and skipping time goes through a
 * rewarded advertisement whose callbacks return to this panel.
 */
#include "game/progression/research/ResearchInfoPanelUI.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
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

REGISTER(ResearchInfoPanelUI, m_NodePreview, m_Title, m_ValueFromText, m_ValueAfterText, m_UpgradeValueArrow,
         m_StatComparison, m_Status, m_Time, m_UnlockRequirements, m_ResearchButton, m_Cost, m_SkipButton,
         m_SkipAdButton, m_SkipText, m_Description, m_Timer, m_StatusPanel, m_RequirementsPanel, m_CompleteLabel,
         m_LockedLabel, m_UnavailableLabel, m_BusyLabel, m_CostLabel);

namespace {

StatDisplayInfo DisplayOf(StatsType stat) { return StatsManager::Instance->CustomStatDisplayData().ValueOr(stat); }

// Scales the raw value for display first, then picks a format, so the size test below applies to
// the number the player sees. A movement speed of 0.05 with a visual multiplier of 1 becomes 5.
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

    // Only the sign is added here, with no scaling: a boost of 15 reads 15%.
    if (std::ranges::count(boosts, stat) > 0 || display.DisplayMode == StatValueDisplayMode::Percentage)
        return Localization::Number(value, "0.##") + "%";
    // Large whole numbers go to the shortening helper as absolute values, with the minus sign put
    // back in front. 1500 takes this path; 999 and 1500.5 do not.
    if (std::abs(value) >= 1000 && value == std::trunc(value))
        return (value < 0 ? "-" : "") + Helper::GetRoundUpNumbersAsString(static_cast<int64_t>(std::abs(value)));
    return Localization::Number(value, "0.##");
}

} // namespace

std::string ResearchInfoPanelUI::BonusText(Ref<ResearchNodeData> node, int tier)
{
    // The flags look at every tier but the sums stop at the given one, so a node keeps the same
    // number of text lines at every level. With tiers of +5 added, then 0.1 and 0.1 multiplied,
    // tier 0 gives 0 and 0%, and tier 2 gives 5 and 10%, before any scaling of the added part.
    bool hasAddition = false, hasMultiplier = false;
    float addition = 0, multiplier = 0;
    for (int number = 1; number <= node->MaxTier(); ++number) {
        const ResearchTierData* data = node->TryGetTier(number);
        if (!data)
            continue;
        const bool isAddition = data->Mode() == StatBoostMode::Addition;
        (isAddition ? hasAddition : hasMultiplier) = true;
        if (number <= tier)
            (isAddition ? addition : multiplier) += data->Value();
    }
    const std::string multiplied = Localization::Number(multiplier * 100, "0.##") + "%";
    // A node without tiers sets neither flag and falls through to the addition text for 0.
    if (hasMultiplier && !hasAddition)
        return multiplied;
    const std::string added = AdditionText(node->Buff(), addition);
    return hasMultiplier ? added + "\n" + multiplied : added;
}

std::string ResearchInfoPanelUI::FormatTime(TimeSpan span)
{
    // Hours excludes whole days, which go in front: 90061 seconds gives 1, the short day label,
    // then 01:01:01.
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
}

void ResearchInfoPanelUI::Start()
{
    ResearchController::Instance->StateChanged.Subscribe(this, &ResearchInfoPanelUI::Refresh);
}

void ResearchInfoPanelUI::OnEnable()
{
    // The currency is kept so that OnDisable detaches from the very object subscribed here. The
    // Refresh below picks up ticket changes that happened while the panel was disabled.
    _subscribedCurrency = ResearchTreeManager::Instance->ResearchTicketCurrency();
    if (_subscribedCurrency)
        _subscribedCurrency->Update.Subscribe(this, &ResearchInfoPanelUI::Refresh);
    Refresh();
}

void ResearchInfoPanelUI::OnDisable()
{
    if (_subscribedCurrency)
        _subscribedCurrency->Update.UnsubscribeAll(this);
    _subscribedCurrency = nullptr;
}

// Undoes the subscriptions of OnCreate and Start; the currency subscription belongs to OnDisable.
void ResearchInfoPanelUI::OnDestroy()
{
    if (m_ResearchButton)
        m_ResearchButton->OnClick.UnsubscribeAll(this);
    if (m_SkipAdButton)
        m_SkipAdButton->OnClick.UnsubscribeAll(this);
    Localization::OnLocaleChanged().UnsubscribeAll(this);
    if (ResearchController::Instance)
        ResearchController::Instance->StateChanged.UnsubscribeAll(this);
}

void ResearchInfoPanelUI::Update()
{
    // Unscaled time keeps the countdown label moving at one update per second whatever the game's
    // time scale.
    if (!_selectedNode || Time::UnscaledNow() < _nextTimerRefresh || SelectedState() != ResearchNodeState::Researching)
        return;
    _nextTimerRefresh = Time::UnscaledNow() + 1;
    m_Time->SetText(FormatTime(ResearchController::Instance->GetRemainingTime()));
}

ResearchNodeState ResearchInfoPanelUI::SelectedState() const
{
    return ResearchController::Instance->GetNodeState(_selectedNode);
}

void ResearchInfoPanelUI::Select(Ref<ResearchNodeData> node)
{
    // Stored before activation, because activating the object can run OnEnable, which refreshes
    // from this field. The explicit Refresh below serves a panel that was already active and is
    // just changing nodes.
    _selectedNode = node;
    SetObjectActive(node != nullptr);
    if (node)
        Refresh();
}

void ResearchInfoPanelUI::Refresh()
{
    if (!_selectedNode)
        return;
    using enum ResearchNodeState;
    const Ref<ResearchController> research = ResearchController::Instance;
    const ResearchNodeState state = research->GetNodeState(_selectedNode);
    const int completed = research->GetCompletedTier(_selectedNode);

    m_NodePreview->Setup(_selectedNode);
    m_NodePreview->HideConnectors();
    m_Title->SetText(_selectedNode->DisplayName());
    ShowComparison(completed, state);
    const Ref<UpgradableStatSo> stat = DisplayOf(_selectedNode->Buff()).StatReference;
    m_Description->SetText(stat && stat->LocalizedUpdateInfo ? stat->LocalizedUpdateInfo.Get() : "");

    // Everything that depends on the state is hidden first, so each branch below shows only its
    // own parts and nothing lingers from the previous node.
    m_StatusPanel->SetActive(false);
    m_Timer->SetActive(false);
    m_ResearchButton->SetObjectActive(false);
    m_SkipButton->SetObjectActive(false);
    m_RequirementsPanel->SetActive(false);

    if (state == Locked) {
        m_Time->SetText("");
        m_UnlockRequirements->SetText(m_LockedLabel);
        m_RequirementsPanel->SetActive(true);
        return;
    }
    if (state == Maxed) {
        m_StatusPanel->SetActive(true);
        m_Status->SetText(m_CompleteLabel);
        m_Time->SetText("");
        return;
    }
    const ResearchTierData* next = _selectedNode->TryGetTier(completed + 1);
    // Covers a node that is not reported as maxed yet has no further tier. The branches below
    // dereference the tier and rely on this return.
    if (!next) {
        m_StatusPanel->SetActive(true);
        m_Status->SetText(m_UnavailableLabel);
        m_Time->SetText("");
        return;
    }
    if (state == Researching) {
        m_Timer->SetActive(true);
        m_Time->SetText(FormatTime(research->GetRemainingTime()));
        const TimeSpan skip = ResearchTreeManager::Instance->AdSkipDuration();
        m_SkipText->SetText(FormatTime(skip));
        m_SkipButton->SetObjectActive(true);
        // A skip of zero length, an advertisement already running or none available leaves the
        // button visible but disabled.
        if (skip > TimeSpan{} && !_isSkipAdInProgress && AdManager::Instance->IsRewardedAdAvailable())
            m_SkipAdButton->EnableRefresh();
        else
            m_SkipAdButton->DisableRefresh();
        // The label was just written, so Update can wait a full second.
        _nextTimerRefresh = Time::UnscaledNow() + 1;
    } else if (!research->HasActiveResearch()) {
        m_Timer->SetActive(true);
        m_Time->SetText(FormatTime(next->ResearchDuration()));
        m_ResearchButton->SetObjectActive(true);
        // Stays interactable even when tickets are short, since pressing it is what opens the
        // top-up window.
        m_ResearchButton->SetInteractable(true);
        ShowCost(*next);
    } else {
        m_StatusPanel->SetActive(true);
        m_Status->SetText(m_BusyLabel);
    }
}

void ResearchInfoPanelUI::ShowComparison(int completed, ResearchNodeState state)
{
    if (state == ResearchNodeState::Locked) {
        m_StatComparison->SetObjectActive(false);
        return;
    }
    m_StatComparison->SetObjectActive(true);
    if (state == ResearchNodeState::Maxed) {
        m_ValueFromText->SetText(BonusText(_selectedNode, completed) + " (" +
                                 LocalizationManager::Instance->CommonFields.Max.Get() + ")");
        m_ValueAfterText->SetObjectActive(false);
        m_UpgradeValueArrow->SetObjectActive(false);
    } else {
        // Both sides are totals, not increments: multiplier tiers of 0.1 and 0.1 with one
        // completed show 10% and then 20%.
        m_ValueFromText->SetText(BonusText(_selectedNode, completed));
        const bool hasNext = _selectedNode->TryGetTier(completed + 1) != nullptr;
        m_UpgradeValueArrow->SetObjectActive(hasNext);
        m_ValueAfterText->SetObjectActive(hasNext);
        m_ValueAfterText->SetText(hasNext ? BonusText(_selectedNode, completed + 1) : "");
    }
    // Has to follow the text and visibility changes above, as they alter the sizes being laid out.
    Layout::RebuildNow(RectOf(m_StatComparison));
}

void ResearchInfoPanelUI::ShowCost(const ResearchTierData& tier)
{
    const bool canAfford = ResearchController::CanAfford(ResearchTreeManager::Instance->ResearchTicketCurrency(), tier);
    m_Cost->SetText(m_CostLabel, fmt::format("<sprite=26> <color=#{}>{}</color>", canAfford ? "FFFFFF" : "FF0000",
                                             tier.CostAmount()));
}

void ResearchInfoPanelUI::StartResearch()
{
    AudioManager::ButtonClick();
    const Ref<ResearchController> research = ResearchController::Instance;
    // Started needs no case: redrawing is left to the StateChanged and currency subscriptions.
    switch (research->TryStartResearch(_selectedNode)) {
    case ResearchStartResult::AnotherResearchIsActive:
        // Refresh comes first because it sets these same objects; the busy display would be
        // overwritten in the opposite order.
        Refresh();
        m_ResearchButton->SetObjectActive(false);
        m_Timer->SetActive(false);
        m_StatusPanel->SetActive(true);
        m_Status->SetText(m_BusyLabel);
        break;
    case ResearchStartResult::CannotAfford:
        // Short of tickets: every ticket pack is offered, not only the one that covers the cost.
        if (const ResearchTierData* next = research->GetNextTier(_selectedNode); next && CurrencyTopUpUI::Instance)
            CurrencyTopUpUI::Instance->Show(ResearchTreeManager::Instance->ResearchTicketCurrency(), next->CostAmount(),
                                            true);
        break;
    default: break;
    }
}

void ResearchInfoPanelUI::SkipResearchTime()
{
    AudioManager::ButtonClick();
    if (_isSkipAdInProgress || SelectedState() != ResearchNodeState::Researching)
        return;
    // Availability may have changed since the button was last drawn; Refresh brings the button
    // back in line with it.
    if (!AdManager::Instance->IsRewardedAdAvailable())
        return Refresh();
    _isSkipAdInProgress = true;
    m_SkipAdButton->DisableRefresh();
    // Acts on whatever research is active when the callback runs, not on the selected node, so
    // choosing another node meanwhile does not redirect the skip.
    const auto skip = [] {
        ResearchController::Instance->TryReduceRemainingTime(ResearchTreeManager::Instance->AdSkipDuration());
    };
    // The flag is cleared even if the panel has been closed, or later skips would stay blocked.
    // The redraw can be left out then, since OnEnable refreshes.
    const auto finish = [this] {
        _isSkipAdInProgress = false;
        if (IsActiveAndEnabled())
            Refresh();
    };
    AdManager::Instance->ShowRewardedAd(RVAdID::RV_RESEARCH_TIME_SKIP, {this, skip}, {this, finish});
}

} // namespace Pelanor
