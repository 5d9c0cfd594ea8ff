#include "game/progression/blessings/BlessingItem.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/records/RecordType.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/blessings/BlessingManager.h"

namespace Pelanor {

REGISTER(BlessingItem, Data, m_BlessingStatSo, m_Icon, m_BuffTitle, m_BuffPercentage, m_BuffDuration, m_TimerDuration,
         m_DurationText, m_AdButton, m_BlessingVariantType, m_VisualStates);

void BlessingItem::Initialize()
{
    if (std::exchange(_isInitialized, true))
        return;
    Data.Initialize();
    m_AdButton->OnClick.Subscribe(this, &BlessingItem::OnButtonClick);
    RefreshStateFromSavedData();
    RegisterForFastForwardCallback();
}

void BlessingItem::RefreshStateFromSavedData()
{
    m_Icon->SetSprite(Data.Stat()->Icon);
    m_BuffTitle->SetText(Data.Stat()->LocalizedLabel);
    m_BuffPercentage->SetText(Format::Composite("+{0}%", Data.GetCurrentBoost() * 100));
    m_BuffDuration->SetText(m_DurationText.Get() + ": " + Data.GetFormattedDuration());

    IsConsumable = !BlessingManager::Instance->IsActive(Data.BoostType());
    m_AdButton->SetObjectActive(IsConsumable);
    for (const VisualState& state : m_VisualStates)
        state.StateVisual->SetActive(!IsConsumable && state.m_VariantType == m_BlessingVariantType);
    OnBlessingStateUpdated.Raise();
}

void BlessingItem::UpdateTimerWhenConsumed()
{
    if (IsConsumable)
        return;
    if (!BlessingManager::Instance->IsActive(Data.BoostType()))
        return RefreshStateFromSavedData();
    const TimeSpan left = BlessingManager::Instance->GetRemainingTime(Data.BoostType());
    m_TimerDuration->SetText(fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
}

void BlessingItem::OnButtonClick()
{
    AudioManager::ButtonClick();
    if (!m_AdButton->IsAdButton())
        Activate();
    else
        AdManager::Instance->ShowRewardedAd(Data.AdId(), {this, &BlessingItem::Activate});
}

void BlessingItem::Activate()
{
    BlessingManager::Instance->FireBlessingActivatedEvent(this);
    RefreshStateFromSavedData();
    GameplayRecords::Instance->UpdateRecord(RecordType::BlessingActivated);
    AnalyticsController::SendBlessingEvent(m_BlessingStatSo, m_BlessingStatSo->CurrentCombinedValue());
}

void BlessingItem::UpdateLastClaimTick(int64_t startTicks)
{
    BlessingManager::Instance->UpdateStartTicks(Data.BoostType(), startTicks);
    UpdateTimerWhenConsumed();
}

} // namespace Pelanor
