/*
 * Connects the market's saved upgrade data with its stall, its screen and its rows. Bought stat
 * levels raise a progress count; once that reaches the current cap, the level button appears, and
 * buying the market level renews the rows and tells subscribers. Separately, it reveals the stall,
 * either at once in Start or as a queued action of a level-up. The upgrade data holds the levels
 * and progress, and the visual methods here read from it, so it must be changed or refreshed
 * before they run.
 */
#include "game/progression/market/BlackMarketUpgradeController.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/data/currencies/Currency.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/upgrades/BlackMarketUpgradeData.h"
#include "game/progression/levelup/GameLevelStar.h"
#include "game/progression/market/BlackMarket.h"
#include "game/progression/market/BlackMarketUI.h"
#include "game/progression/upgrades/StatUpgradeButton.h"
#include "game/progression/upgrades/StructureUpgradeRows.h"
#include "game/ui/camera/FocusCameraController.h"
#include "game/world/farms/MeatFarmUI.h"

#include <algorithm>

namespace Pelanor {

REGISTER(BlackMarketUpgradeController, m_BlackMarketUpgradeData, m_BlackMarket, m_BlackMarketUI, m_BlackUnlockAtLevel,
         m_UseExternalUnlocker, m_UpgradeButton, m_RowTemplate, m_UpgradeItemsParent, m_LevelText,
         m_InteractionLevelText, m_LevelSlider, m_InteractionLevelSlider, m_CurrentBlackMarketLevelStar,
         m_NextBlackMarketLevelStar, m_NotificationBadge1, m_NotificationBadge2, m_GemCurrency);

bool BlackMarketUpgradeController::IsMax() const { return m_BlackMarketUpgradeData->IsMarketLevelMax(); }

int BlackMarketUpgradeController::CurrentLevelMax() const { return m_BlackMarketUpgradeData->CurrentMarketLevelCap(); }

int BlackMarketUpgradeController::GetCurrentTier() const { return m_BlackMarketUpgradeData->CurrentMarketTier(); }

std::pair<Ref<Sprite>, Ref<Sprite>> BlackMarketUpgradeController::GetLevelIcons() const
{
    return m_BlackMarketUpgradeData->GetCurrentAndNextTierIcons();
}

std::vector<std::string> BlackMarketUpgradeController::GetLevelStats() const
{
    return m_BlackMarketUpgradeData->GetNextLevelStatList();
}

void BlackMarketUpgradeController::Start()
{
    // On the first frame rather than at creation: the level's root loads the sets as it is created, which may come
    // after this component.
    CreateRows();

    // The level button sells the market's own level as a stat, priced in the currency of the
    // current level.
    m_UpgradeButton->Initialize(m_BlackMarketUpgradeData->BlackMarketLevelStatSo,
                                m_BlackMarketUpgradeData->CurrentMarketLevelUpgradeCurrency());
    m_UpgradeButton->OnUpgradeButtonClickEvent.Subscribe(
        this, &BlackMarketUpgradeController::BlackMarketLevelUpgradeButtonClick);
    m_BlackMarket->Initialize();
    // A finished reveal is remembered, so later sessions skip this whole branch. A player already
    // at the required level gets the stall at once, without the camera move; others wait for a
    // level-up.
    if (!m_BlackMarket->IsFocusComplete()) {
        if (PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_BlackUnlockAtLevel)
            RevealOrUnlockMarket();
        else
            PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(
                this, &BlackMarketUpgradeController::OnPlayerLevelledUp);
    }
    UpdateValues();
    m_BlackMarketUI->ShowUpgradeButton(IsReadyForNextLevelUpgrade());
    // Affordability depends on the purse, so the badges follow each change of this currency.
    m_GemCurrency->Update.Subscribe(this, &BlackMarketUpgradeController::UpdateNotificationVisual);
    // The first badge update waits for the gameplay scene. If that is already loaded the event may
    // not come again, hence the direct call.
    if (LevelController::Instance && LevelController::Instance->IsGameplaySceneLoaded)
        UpdateNotificationVisual();
    else
        LevelController::OnGameplaySceneLoaded.Subscribe(this, [this] {
            LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
            UpdateNotificationVisual();
        });
}

// Other objects can be gone before this one at teardown, so each is checked before its event is
// touched.
void BlackMarketUpgradeController::OnDestroy()
{
    if (m_GemCurrency)
        m_GemCurrency->Update.UnsubscribeAll(this);
    LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
    if (PlayerLevelManager::Instance)
        PlayerLevelManager::Instance->OnPlayerLevelledUp.UnsubscribeAll(this);
    if (m_UpgradeButton)
        m_UpgradeButton->OnUpgradeButtonClickEvent.UnsubscribeAll(this);
    // Until the reveal is complete this object may still be queued as a level-up action, and the
    // queue must not keep it after its destruction.
    if (m_BlackMarket && !m_BlackMarket->IsFocusComplete() && LevelUpActionsController::Instance) {
        LevelUpActionsController::Instance->OnAllLevelUpActionsCompleted.UnsubscribeAll(this);
        LevelUpActionsController::Instance->RemoveFromILevelUpAction(this);
    }
}

// Starts at the number of rows already built, so a repeated call adds only missing ones. Row i
// belongs to stat i, and the other methods rely on that order.
void BlackMarketUpgradeController::CreateRows()
{
    const Ref<Pelanor::BlackMarketUpgradeData> market = m_BlackMarketUpgradeData;
    for (int i = Count(_blackMarketStatItems); i < Count(market->UpgradableStats); ++i) {
        const int unlockTier = market->GetTierToUnlockAt(i);
        // The row is stored before it is set up, because SetUpRow finds it by index.
        _blackMarketStatItems.push_back(Instantiate(m_RowTemplate, m_UpgradeItemsParent->GetTransform()));
        SetUpRow(i);
        _blackMarketStatItems.back()->OnUpgradeButtonSucceeded.Subscribe(
            this, &BlackMarketUpgradeController::OnStatUpgradeButtonClick);
        // The stars tell at which market level the stat comes in.
        if (const auto stars = _blackMarketStatItems.back()->GetComponentInChildren<GameLevelStar>(Inactive::Include))
            stars->SetStars(unlockTier - 1);
    }
    m_UpgradeItemsParent->SetEnabled(true);
    m_UpgradeItemsParent->MarkDirty();
}

// Binds a row to its stat's state in the current tier: currency, levels bought, levels on offer
// and lock. These change with the market level, so it runs again for each row after a purchase
// that does not reach the maximum.
void BlackMarketUpgradeController::SetUpRow(int index)
{
    const Ref<Pelanor::BlackMarketUpgradeData> market = m_BlackMarketUpgradeData;
    const Ref<UpgradableStatSo> stat = market->UpgradableStats[index];
    _blackMarketStatItems[index]->Initialize(
        stat, stat->GetCurrentTierCurrency(), market->GetStatCurrentLevelOfATier(index),
        market->GetStatTotalLevelOfATier(index), market->IsLockedByTier(index), market);
}

void BlackMarketUpgradeController::OnPlayerLevelledUp(int level)
{
    // One gain of experience can skip levels, and the market must not stay hidden for the rest of the session.
    if (level < m_BlackUnlockAtLevel)
        return;
    _canUnlock = true;
    const Ref<LevelUpActionsController> actions = LevelUpActionsController::Instance;
    actions->AddToILevelUpAction(this);
    actions->OnAllLevelUpActionsCompleted.Subscribe(this, &BlackMarketUpgradeController::OnAllLevelUpActionsCompleted);
    // The reveal is queued only once; further level-ups must not add it again.
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Unsubscribe(this,
                                                                 &BlackMarketUpgradeController::OnPlayerLevelledUp);
}

// The queue entry is dropped when the whole round of actions is over, not when this one ends, so
// the list keeps it while the round runs.
void BlackMarketUpgradeController::OnAllLevelUpActionsCompleted()
{
    const Ref<LevelUpActionsController> actions = LevelUpActionsController::Instance;
    actions->OnAllLevelUpActionsCompleted.Unsubscribe(this,
                                                      &BlackMarketUpgradeController::OnAllLevelUpActionsCompleted);
    actions->RemoveFromILevelUpAction(this);
}

void BlackMarketUpgradeController::UnlockOnLevelUp()
{
    // StartAction is public, so a call before the required level was reached does nothing.
    if (!_canUnlock)
        return;
    // The camera goes to the stall with two callbacks: one reports this action as completed to the
    // level-up queue, the other performs the reveal.
    FocusCameraController::Focus(m_BlackMarket->CameraFocusPoint, 2.5f,
                                 {this, [this] { OnLevelUpActionCompleted.Raise(); }},
                                 {this, &BlackMarketUpgradeController::RevealOrUnlockMarket});
}

void BlackMarketUpgradeController::RevealOrUnlockMarket()
{
    // The reveal is saved in every case: a stall that is only unlocked would stay hidden until the next scene load,
    // since it waits for this key.
    m_BlackMarket->CompleteFocus();
    // With an external unlocker the stall is revealed here but stays closed to interaction until
    // something else unlocks it.
    if (!m_UseExternalUnlocker)
        m_BlackMarket->UnlockMarket();
}

// The progress state is refreshed first because UpdateVisual draws from it.
void BlackMarketUpgradeController::UpdateValues()
{
    m_BlackMarketUpgradeData->RefreshMarketProgressState();
    UpdateVisual();
}

void BlackMarketUpgradeController::UpdateVisual()
{
    const Ref<Pelanor::BlackMarketUpgradeData> market = m_BlackMarketUpgradeData;
    const int progress = market->CurrentMarketProgress, cap = CurrentLevelMax();
    // The stars count the market levels bought, as the rows' stars do.
    m_CurrentBlackMarketLevelStar->SetStars(GetCurrentTier() - 1);
    m_NextBlackMarketLevelStar->SetStars(GetCurrentTier());
    // A cap of 0 would fill the bar with NaN.
    const float fill = cap > 0 ? static_cast<float>(progress) / static_cast<float>(cap) : 0;
    const std::string text = fmt::format("{}/{}", progress, cap);
    m_LevelSlider->SetFillAmount(fill);
    if (m_InteractionLevelSlider)
        m_InteractionLevelSlider->SetValue(fill);
    m_LevelText->SetText(text);
    if (m_InteractionLevelText)
        m_InteractionLevelText->SetText(text);
    // Reaching the cap brings up the level button in the same pass that fills the bar.
    m_BlackMarketUI->ShowUpgradeButton(IsReadyForNextLevelUpgrade());
}

bool BlackMarketUpgradeController::IsReadyForNextLevelUpgrade() const
{
    return m_BlackMarketUpgradeData->HasReachedCurrentMarketLevelCap();
}

void BlackMarketUpgradeController::OnStatUpgradeButtonClick()
{
    // When the data does not accept the step there is nothing new to save or draw.
    if (!m_BlackMarketUpgradeData->TryIncrementMarketProgress())
        return;
    // The stat's upgrade saved the store before the count rose; a crash now would lose the count for good.
    SaveSystem::Save();
    UpdateVisual();
}

// The order matters: the data takes the purchase first, then the visuals are refreshed, the level
// is read and the bonuses are granted and saved. Subscribers come last, so they find the new state
// in place.
void BlackMarketUpgradeController::BlackMarketLevelUpgradeButtonClick()
{
    const Ref<Pelanor::BlackMarketUpgradeData> market = m_BlackMarketUpgradeData;
    if (!market->UpgradeBlackMarketLevel())
        return;
    UpdateValues();
    // Read after the purchase, so subscribers receive the level just reached.
    const int level = market->CurrentMarketLevel();
    market->UpdateBlackMarketLevelStats();
    // The bonuses are granted once, so they must not wait for the next save.
    SaveSystem::Save();
    market->UpdateBlackMarketLevel(market->CurrentMarketTier());
    // Subscribers are told on this way out as well, and the screen redraws itself from that event.
    if (IsMax())
        return OnBlackMarketUpgraded.Raise(level);

    // The maximum has been ruled out above, so false really hides the button.
    m_BlackMarketUI->ShowUpgradeButton(false);
    // The new level can lift tier locks and change each stat's range, so all rows are bound again.
    for (int i = 0; i < Count(_blackMarketStatItems); ++i)
        SetUpRow(i);
    UpdateNotificationVisual();
    const auto [current, next] = GetLevelIcons();
    m_BlackMarketUI->UpdateLevelItemIcons(current, next);
    OnBlackMarketUpgraded.Raise(level);
}

void BlackMarketUpgradeController::UpdateNotificationVisual()
{
    // The badges are switched off first, so the early return below leaves them off when no row can
    // be paid for.
    m_NotificationBadge1->SetActive(false);
    if (m_NotificationBadge2)
        m_NotificationBadge2->SetActive(false);
    const auto isAffordable = [](const Ref<UpgradeStatItemBlackMarket>& row) {
        return row->HasCurrencyForNextUpgrade();
    };
    if (!std::ranges::any_of(_blackMarketStatItems, isAffordable))
        return;
    m_NotificationBadge1->SetActive(true);
    if (m_NotificationBadge2)
        m_NotificationBadge2->SetActive(true);
}

// Looks only at rows that have a range in the current tier. With four ranges, six rows and the
// first two maxed, the result is 2; if all four are maxed it is -1, even when later rows are open.
int BlackMarketUpgradeController::FirstOpenRow() const
{
    const Ref<Pelanor::BlackMarketUpgradeData> market = m_BlackMarketUpgradeData;
    // Past the last tier there is no entry to read, so the count becomes 0 and no row is found.
    const int ranges = InRange(market->TierInfoList, market->CurrentTier)
                           ? Count(market->TierInfoList[market->CurrentTier].StatRangeList)
                           : 0;
    for (int i = 0; i < std::min(ranges, Count(_blackMarketStatItems)); ++i)
        if (!_blackMarketStatItems[i]->IsMaxed())
            return i;
    return -1;
}

// RowAt turns the -1 for no open row into null, which callers must expect.
Ref<UpgradeStatItemBlackMarket> BlackMarketUpgradeController::RowToFocus() const { return RowAt(FirstOpenRow()); }

int BlackMarketUpgradeController::GetCurrentIndexToFocus() const
{
    const Ref<Pelanor::BlackMarketUpgradeData> market = m_BlackMarketUpgradeData;
    // A tier index equal to the count means all tiers are done, and the list stays at its top.
    if (market->CurrentTier == Count(market->TierInfoList))
        return 0;
    Log::Info("[Black Market] tierIndex: {}", market->CurrentTier);
    return std::max(FirstOpenRow(), 0);
}

} // namespace Pelanor
