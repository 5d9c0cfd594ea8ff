/*
 * Runs a rotating offer that swaps a set amount of one currency for a reward, once per period of a
 * real-time counter. Init reloads the saved position and taken flag, moves on if the counter says
 * its time has passed, then redraws; the counter's update event runs it again. The chosen record
 * feeds both the labels and ExchangeCurrency, which takes the price, grants the reward and saves
 * the taken flag. A change in the source currency's balance redraws the panel through a
 * subscription that follows the chosen item.
 */
#include "game/shops/trader/DailyWantedItem.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/helpers/RealTimeCounter.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/currencies/Currency.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/shops/purchases/PurchaseManager.h"

namespace Pelanor {

REGISTER(DailyWantedItemSo, m_DailyWantedItemData);
REGISTER(DailyWantedItem, m_SourceCurrencyImage, m_SourceCurrencyAmount, m_SinkCurrencyImage, m_SinkCurrencyAmount,
         m_DailyTradingItemPanel, m_NextAvailabilityPanel, m_ExchangeButton, m_TimerText, m_TimerText_2,
         m_RealTimeCounter, m_DailyWantedItemSo);

void DailyWantedItem::OnEnable()
{
    m_ExchangeButton->OnClick.Subscribe(this, &DailyWantedItem::ExchangeCurrency);
    m_RealTimeCounter->TimerUpdateEvent.Subscribe(this, &DailyWantedItem::Init);
}

void DailyWantedItem::OnDisable()
{
    m_ExchangeButton->OnClick.Unsubscribe(this, &DailyWantedItem::ExchangeCurrency);
    m_RealTimeCounter->TimerUpdateEvent.Unsubscribe(this, &DailyWantedItem::Init);
    // Dropping the currency also ends its balance subscription, and CanPay stays false until a
    // currency is set again.
    SetSourceCurrency({});
}

void DailyWantedItem::Init()
{
    LoadData();
    UpdateUI();
}

void DailyWantedItem::LoadData()
{
    _index = SaveSystem::GetInt(IndexKey, 0);
    _isTaken = SaveSystem::GetBool(TakenKey, false);
    // A list that has grown shorter since the save starts again from its top.
    if (!InRange(Items(), _index))
        _index = 0;
    // The check also uses up the elapsed time, so it should run just once per load.
    // AdvanceToNextItem sets the source currency itself.
    if (m_RealTimeCounter->CheckAndConsumeTimeHasPassed())
        return AdvanceToNextItem();
    if (InRange(Items(), _index))
        SetSourceCurrency(Items()[_index].m_SourceCurrency);
}

void DailyWantedItem::SaveData() const
{
    SaveSystem::SetInt(IndexKey, _index);
    SaveSystem::SetBool(TakenKey, _isTaken);
}

// Searches forward from the item after the current one and wraps round. With 3 items and _index 2
// it tries 0, 1 and then 2, so the current item comes last and is offered again if no other has
// been introduced. If none has, the index, the taken flag and the save stay as they were.
void DailyWantedItem::AdvanceToNextItem()
{
    const int count = Count(Items());
    for (int step = 1; step <= count; ++step) {
        const int position = (_index + step) % count;
        if (!Items()[position].m_SourceCurrency->HasBeenIntroduced)
            continue;
        _index = position;
        SetSourceCurrency(Items()[position].m_SourceCurrency);
        _isTaken = false;
        SaveData();
        return;
    }
}

// Moves the balance subscription from the old currency to the new one, so that just the offered
// currency redraws the panel. An empty reference only unsubscribes.
void DailyWantedItem::SetSourceCurrency(Ref<Currency> currency)
{
    if (_sourceCurrency)
        _sourceCurrency->Update.Unsubscribe(this, &DailyWantedItem::OnCurrencyUpdate);
    _sourceCurrency = currency;
    if (_sourceCurrency)
        _sourceCurrency->Update.Subscribe(this, &DailyWantedItem::OnCurrencyUpdate);
}

void DailyWantedItem::UpdateUI()
{
    // An empty list has no record to show.
    if (!InRange(Items(), _index)) {
        _dailyWantedItemData = nullptr;
        m_DailyTradingItemPanel->SetActive(false);
        m_NextAvailabilityPanel->SetActive(false);
        m_TimerText->SetObjectActive(false);
        return;
    }
    SetDailyItemUIState();
    _dailyWantedItemData = &Items()[_index];
    m_SourceCurrencyImage->SetSprite(_dailyWantedItemData->m_SourceCurrency->Icon);
    m_SourceCurrencyAmount->SetText(std::to_string(_dailyWantedItemData->m_SourceAmount));
    m_SinkCurrencyImage->SetSprite(_dailyWantedItemData->m_CurrencyReward->GetRewardIcon());
    m_SinkCurrencyAmount->SetText(std::to_string(_dailyWantedItemData->m_CurrencyReward->GetRewardAmount()));
    UpdateUIState();
}

void DailyWantedItem::SetDailyItemUIState()
{
    m_DailyTradingItemPanel->SetActive(!_isTaken);
    m_TimerText->SetObjectActive(!_isTaken);
    m_NextAvailabilityPanel->SetActive(_isTaken);
}

bool DailyWantedItem::CanPay() const
{
    return _dailyWantedItemData && _sourceCurrency &&
           _sourceCurrency->CurrencyInAccount() >= _dailyWantedItemData->m_SourceAmount;
}

void DailyWantedItem::UpdateUIState()
{
    const bool payable = CanPay();
    m_SourceCurrencyAmount->SetColor(payable ? Color::White : Color(1, 0, 0, 1));
    m_ExchangeButton->SetInteractable(payable);
}

void DailyWantedItem::Update() { UpdateTimerText(); }

void DailyWantedItem::UpdateTimerText()
{
    const std::string left = m_RealTimeCounter->TimerText();
    m_TimerText->SetText(left);
    if (m_TimerText_2)
        m_TimerText_2->SetText(left);
}

void DailyWantedItem::ExchangeCurrency()
{
    // The balance is checked again here, so a press that comes when the price can't be met takes
    // and grants nothing.
    if (!CanPay())
        return;
    const DailyWantedItemData& wanted = *_dailyWantedItemData;
    _sourceCurrency->DeductFromAccount(wanted.m_SourceAmount);
    PurchaseManager::HandleSecretRewardPurchase(CurrencyRewardData::Copy(wanted.m_CurrencyReward.get()), "");
    AnalyticsController::SendRareItemTrackEvent(wanted.m_SourceCurrency,
                                                AnalyticsController::RareItemTrackState::Exchange,
                                                wanted.m_SourceAmount, "daily_offer");
    // Saved at once, because the next Init reloads the flag from the save and would otherwise
    // offer the item again.
    _isTaken = true;
    SaveData();
    SetDailyItemUIState();
    AudioManager::ButtonClick();
}

} // namespace Pelanor
