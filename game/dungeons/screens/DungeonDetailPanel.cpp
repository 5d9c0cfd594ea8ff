#include "game/dungeons/screens/DungeonDetailPanel.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/screens/RewardCardRow.h"
#include "game/ui/widgets/ToasterButton.h"
#include "game/ui/widgets/UIArrowStepper.h"

namespace Pelanor {

REGISTER(DungeonDetailPanel, m_AreaText, m_NameText, m_MessageText, m_TierResetTimerText, m_SweepCostText,
         m_EnterCostText, m_CreatureImage, m_TierSlotImage, m_TierSkullImage, m_TierStepper, m_TierSlotSprites,
         m_TierSkullSprites, m_TierIndicatorActiveImages, m_RewardCardParent, m_RewardCardTemplate, m_SweepButton,
         m_EnterButton, m_SweepToaster, m_EnterToaster, m_SweepShiny, m_NotEnoughCostColor, m_AreaFormat, m_TierFormat,
         m_FoundMessageFormat, m_LockedTierFormat, m_SweepCostFormat, m_EnterCostFormat, m_SweepFreeLabel,
         m_EnterFreeLabel, m_SweepLockedLabel, m_EnterLockedLabel, m_TierLimitMessageFormat, m_CreatureGlow,
         m_TierVisualRoot, m_RewardsHeader, m_ContentTransitionSpeed);

namespace {

DungeonManager& Rules() { return *DungeonManager::Instance; }

// The refusal floats up from the button that was tapped.
void ShowToast(ToasterButton& toaster, std::string text)
{
    toaster.SetToasterText(std::move(text));
    toaster.PlayToaster();
}

} // namespace

void DungeonDetailPanel::OnCreate()
{
    m_TierStepper->OnIndexChanged.Subscribe(this, &DungeonDetailPanel::PlayTierTransition);
    m_EnterButton->OnClick.Subscribe(this, &DungeonDetailPanel::OnEnterButtonClicked);
    m_SweepButton->OnClick.Subscribe(this, &DungeonDetailPanel::OnSweepButtonClicked);
    Rules().TierClearsChanged.Subscribe(this, &DungeonDetailPanel::Refresh);
}

void DungeonDetailPanel::Show(Ref<DungeonLevel> dungeon, DungeonHubState state, DungeonHubOpenSource source)
{
    const bool isNew = std::exchange(_dungeon, dungeon) != dungeon;
    _state = state;
    _source = source;
    m_AreaText->SetText(m_AreaFormat.Get(dungeon->HomeArea().AreaNumber));
    m_NameText->SetText(dungeon->GetLocalizedName());
    if (dungeon->BossIcon())
        m_CreatureImage->SetSprite(dungeon->BossIcon());
    else
        m_CreatureImage->SetSprite(Rules().Icon);
    m_TierStepper->SetOptions(dungeon->TierCount(),
                              isNew ? Rules().GetHighestClearedTier(dungeon) + 1 : m_TierStepper->Index);
    RefreshTier();
}

void DungeonDetailPanel::Refresh()
{
    if (_dungeon)
        Show(_dungeon, Rules().GetHubState(_dungeon), _source);
}

void DungeonDetailPanel::RefreshTier()
{
    const int tier = _shownTierIndex = m_TierStepper->Index;
    if (InRange(m_TierSlotSprites, tier))
        m_TierSlotImage->SetSprite(m_TierSlotSprites[tier]);
    if (InRange(m_TierSkullSprites, tier))
        m_TierSkullImage->SetSprite(m_TierSkullSprites[tier]);
    UpdateTierIndicators(_dungeon->TierCount(), tier);
    m_TierStepper->SetLabel(m_TierFormat.Get(tier + 1));
    ShowRewardCards(_rewardCards, m_RewardCardTemplate, m_RewardCardParent,
                    DungeonManager::GetSweepRewardAmounts(_dungeon, tier).ToRewardData(), {});

    std::string message;
    if (_state == DungeonHubState::Found && _source == DungeonHubOpenSource::Hud)
        message = FoundMessage();
    else if (!Rules().IsTierUnlocked(_dungeon, tier))
        // The index is the number that the tier before is shown with.
        message = m_LockedTierFormat.Get(tier);
    m_MessageText->SetObjectActive(!message.empty());
    m_MessageText->SetText(message);

    _showsLimit = Rules().IsTierAtClearLimit(_dungeon, tier);
    m_TierResetTimerText->SetObjectActive(_showsLimit);
    const bool canSweep = Rules().CanSweep(_dungeon, tier) && !_showsLimit;
    const bool canEnter = Rules().CanEnterFromHub(_dungeon, tier, _source);
    if (m_SweepShiny)
        m_SweepShiny->SetEnabled(canSweep);
    // A tier that is not open greys its buttons out; they still take the tap to say why.
    m_SweepToaster->SetVisualState(Rules().CanSweep(_dungeon, tier));
    m_EnterToaster->SetVisualState(canEnter);
    ShowCost(*m_SweepCostText, m_SweepCostFormat, m_SweepFreeLabel, Rules().TicketCost(),
             canSweep && Rules().CanAffordTicket(_dungeon));
    ShowCost(*m_EnterCostText, m_EnterCostFormat, m_EnterFreeLabel, Rules().EntryCost(),
             canEnter && Rules().CanAffordEntry(_dungeon) && !_showsLimit);
}

void DungeonDetailPanel::UpdateTierIndicators(int tierCount, int tier)
{
    std::vector<Ref<Image>>& lights = m_TierIndicatorActiveImages;
    while (!lights.empty() && Count(lights) < tierCount) {
        const Ref<Transform> dot = lights.front()->GetTransform()->Parent();
        const Ref<SceneObject> clone = Instantiate(dot->GetSceneObject(), dot->Parent());
        lights.push_back(clone->GetComponentsInChildren<Image>(Inactive::Include).back());
    }
    for (int i = 0; i < Count(lights); ++i) {
        lights[i]->GetTransform()->Parent()->SetObjectActive(i < tierCount);
        lights[i]->SetEnabled(i == tier);
    }
}

void DungeonDetailPanel::ShowCost(Text& label, const LocalizedString& format, const LocalizedString& free, int64_t cost,
                                  bool isPossible) const
{
    const Ref<Currency> ticket = _dungeon->TicketCurrency();
    label.SetText(cost < 1 || !ticket ? free.Get() : format.Get(fmt::format("{} {}", ticket->TMPSpriteText, cost)));
    label.SetColor(isPossible ? Color::White : m_NotEnoughCostColor);
}

void DungeonDetailPanel::Update()
{
    if (!_showsLimit || IsTransitioning)
        return;
    if (Rules().IsTierAtClearLimit(_dungeon, m_TierStepper->Index))
        m_TierResetTimerText->SetText(LocalizationManager::Instance->CommonFields.ResetsIn.Get(ResetTime()));
    else
        RefreshTier();
}

std::string DungeonDetailPanel::FormatResetTime(int64_t ticks)
{
    const int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    return fmt::format("{:02}:{:02}:{:02}", std::min<int64_t>(99, seconds / 3600), seconds / 60 % 60, seconds % 60);
}

std::string DungeonDetailPanel::ResetTime() const
{
    return FormatResetTime(Rules().GetTimeUntilTierClearReset(_dungeon, m_TierStepper->Index));
}

std::string DungeonDetailPanel::FoundMessage() const
{
    return m_FoundMessageFormat.Get(_dungeon->HomeArea().AreaNumber);
}

bool DungeonDetailPanel::TryShowClearLimitToast(ToasterButton& toaster) const
{
    if (!Rules().IsTierAtClearLimit(_dungeon, m_TierStepper->Index))
        return false;
    ShowToast(toaster, m_TierLimitMessageFormat.Get(ResetTime()));
    return true;
}

void DungeonDetailPanel::OnEnterButtonClicked()
{
    AudioManager::ButtonClick();
    const int tier = m_TierStepper->Index;
    if (_dungeon && !Rules().CanEnterFromHub(_dungeon, tier, _source))
        ShowToast(*m_EnterToaster, Rules().IsTierUnlocked(_dungeon, tier) ? FoundMessage() : m_EnterLockedLabel.Get());
    else if (!TryShowClearLimitToast(*m_EnterToaster))
        EnterClicked.Raise(_dungeon, tier);
}

void DungeonDetailPanel::OnSweepButtonClicked()
{
    AudioManager::ButtonClick();
    const int tier = m_TierStepper->Index;
    if (_dungeon && !Rules().CanSweep(_dungeon, tier))
        ShowToast(*m_SweepToaster, m_SweepLockedLabel.Get());
    else if (!TryShowClearLimitToast(*m_SweepToaster))
        SweepClicked.Raise(_dungeon, tier);
}

} // namespace Pelanor
