/*
 * Draws one blessing card and starts its blessing. A click leads, at once or after a rewarded ad,
 * to `Activate`, which hands the card to `BlessingManager`; the manager keeps the start time, the
 * save and the stat's multiplier, while the card looks after its own display. Refreshes ask the
 * manager whether the type is running, so `BlessingManager::Instance` must exist before
 * `Initialize`.
 */
#include "game/progression/blessings/BlessingItem.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/records/RecordType.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/blessings/BlessingManager.h"

namespace Pelanor {

REGISTER(BlessingItem, m_BlessingStatSo, m_Icon, m_BuffTitle, m_BuffPercentage, m_BuffDuration, m_TimerDuration,
         m_DurationText, m_AdButton, m_BlessingVariantType, m_VisualStates);

void BlessingItem::Initialize()
{
    if (_isInitialized)
        return;
    // Comes before the refresh, which reads the stat, boost and duration from `Data`.
    Data.Initialize();
    RefreshStateFromSavedData();
    RegisterForFastForwardCallback();
    _isInitialized = true;
}

void BlessingItem::OnEnable() { m_AdButton->OnClick.Subscribe(this, &BlessingItem::OnButtonClick); }

void BlessingItem::OnDisable() { m_AdButton->OnClick.Unsubscribe(this, &BlessingItem::OnButtonClick); }

void BlessingItem::RefreshStateFromSavedData()
{
    m_Icon->SetSprite(Data.Stat()->Icon);
    m_BuffTitle->SetText(Data.Stat()->LocalizedLabel);
    // The boost multiplies the stat: 1.5 adds half of it, +50%, as the world's boosters' "1.5x" says.
    m_BuffPercentage->SetText(
        Format::Composite("+{0}%", Localization::Number(Numbers::RoundToInt((Data.GetCurrentBoost() - 1) * 100))));
    m_BuffDuration->SetText(m_DurationText.Get() + ": " + Data.GetFormattedDuration());
    // The manager's state decides, not `_isConsumed`, so several cards of one type agree.
    if (BlessingManager::Instance->IsActive(Data.BoostType()))
        ActivateBlessingAndDisable();
    else
        MakeBlessingAvailable();
    OnBlessingStateUpdated.Raise();
}

void BlessingItem::ActivateBlessingAndDisable()
{
    m_AdButton->DisableRefresh();
    m_AdButton->ChangeInteractable(false);
    m_AdButton->SetObjectActive(false);
    // All visuals go off before one goes on, so a `StateVisual` shared by two variants is not
    // switched off again by a later entry.
    for (const VisualState& state : m_VisualStates)
        state.StateVisual->SetActive(false);
    for (const VisualState& state : m_VisualStates)
        if (state.m_VariantType == m_BlessingVariantType)
            state.StateVisual->SetActive(true);
    _isConsumed = true;
    IsConsumable = false;
}

void BlessingItem::MakeBlessingAvailable()
{
    m_AdButton->SetObjectActive(true);
    for (const VisualState& state : m_VisualStates)
        state.StateVisual->SetActive(false);
    m_AdButton->EnableRefresh();
    _isConsumed = false;
    IsConsumable = true;
}

void BlessingItem::UpdateTimerWhenConsumed()
{
    if (!_isConsumed)
        return;
    // Tested before the hierarchy check, so a hidden card turns available too once its blessing
    // has ended. The refresh clears `_isConsumed`, and later calls return at the top.
    if (!BlessingManager::Instance->IsActive(Data.BoostType()))
        return RefreshStateFromSavedData();
    if (!GetSceneObject()->IsActiveInHierarchy())
        return;
    const TimeSpan left = BlessingManager::Instance->GetRemainingTime(Data.BoostType());
    // Two digits each: 2 minutes and 5 seconds left give 02:05.
    m_TimerDuration->SetText(fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
}

void BlessingItem::OnButtonClick()
{
    AudioManager::ButtonClick();
    if (!m_AdButton->IsAdButton()) {
        Activate();
        // Runs after `Activate`, so the list's refresh finds the blessing already running in the
        // manager.
        if (_onConsumed)
            _onConsumed();
        return;
    }
    // No close callback: an ad refused or cut short leaves the card as it was.
    AdManager::Instance->ShowRewardedAd(Data.AdId(), {this, &BlessingItem::ConsumeBuff});
}

void BlessingItem::ConsumeBuff()
{
    Activate();
    if (_onConsumed)
        _onConsumed();
}

void BlessingItem::Activate()
{
    ConsumeAndApplyBoost();
    GameplayRecords::Instance->UpdateRecord(RecordType::BlessingActivated);
    // Sent last, so the value is read after the manager has set the multiplier.
    AnalyticsController::SendBlessingEvent(m_BlessingStatSo, m_BlessingStatSo->CurrentCombinedValue());
}

void BlessingItem::ConsumeAndApplyBoost()
{
    // The manager's `RefreshOthersOfType` skips this card, so it changes its own look here.
    ActivateBlessingAndDisable();
    BlessingManager::Instance->FireBlessingActivatedEvent(this);
    OnBlessingStateUpdated.Raise();
}

// Moving the start back shortens the time left. If the end is then past, a visible running card
// shows 00:00 until the manager's `Update` ends the blessing and the next timer call makes the
// card available.
void BlessingItem::UpdateLastClaimTick(int64_t startTicks)
{
    BlessingManager::Instance->UpdateStartTicks(Data.BoostType(), startTicks);
    UpdateTimerWhenConsumed();
}

} // namespace Pelanor
