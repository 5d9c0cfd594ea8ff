#include "game/progression/market/BlackMarketUpgradeController.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/save/SaveSystem.h"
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
         m_UseExternalUnlocker, m_UpgradeButton, m_RowTemplate, m_UpgradeItemsParent, m_LevelText, m_LevelSlider,
         m_InteractionLevelText, m_InteractionLevelSlider, m_CurrentBlackMarketLevelStar, m_NextBlackMarketLevelStar,
         m_NotificationBadge, m_GemCurrency);

void BlackMarketUpgradeController::Start()
{
    while (_blackMarketStatItems.size() < UpgradeData()->UpgradableStats.size()) {
        _blackMarketStatItems.push_back(Instantiate(m_RowTemplate, m_UpgradeItemsParent));
        _blackMarketStatItems.back()->OnUpgradeButtonSucceeded.Subscribe(
            this, &BlackMarketUpgradeController::OnStatUpgradeButtonClick);
        // The stars tell at which market level the stat came in.
        const int index = Count(_blackMarketStatItems) - 1;
        if (const auto stars = _blackMarketStatItems.back()->GetComponentInChildren<GameLevelStar>(Inactive::Include)) {
            const int unlockTier = UpgradeData()->GetTierToUnlockAt(index);
            stars->SetStars(unlockTier - 1);
            // Stats of the first level have no star to show.
            stars->SetObjectActive(unlockTier > 0);
        }
    }
    SetUpRows();
    m_UpgradeButton->Initialize(UpgradeData()->BlackMarketLevelStatSo,
                                UpgradeData()->CurrentMarketLevelUpgradeCurrency());
    m_UpgradeButton->OnUpgradeButtonClickEvent.Subscribe(
        this, &BlackMarketUpgradeController::BlackMarketLevelUpgradeButtonClick);
    m_GemCurrency->Update.Subscribe(this, &BlackMarketUpgradeController::UpdateNotificationVisual);
    UpdateVisual();

    m_BlackMarket->Initialize();
    if (m_BlackMarket->IsFocusComplete())
        return;
    if (PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_BlackUnlockAtLevel)
        RevealOrUnlockMarket();
    else
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this,
                                                                   &BlackMarketUpgradeController::OnPlayerLevelledUp);
}

void BlackMarketUpgradeController::SetUpRows()
{
    const Ref<BlackMarketUpgradeData> market = UpgradeData();
    for (int i = 0; i < Count(_blackMarketStatItems); ++i) {
        const Ref<UpgradableStatSo> stat = market->UpgradableStats[i];
        _blackMarketStatItems[i]->Initialize(stat, stat->GetCurrentTierCurrency(),
                                             market->GetStatCurrentLevelOfATier(i), market->GetStatTotalLevelOfATier(i),
                                             market->IsLockedByTier(i), market);
        _blackMarketStatItems[i]->SetObjectActive(!market->IsLockedByTier(i));
    }
}

void BlackMarketUpgradeController::OnPlayerLevelledUp(int level)
{
    // One gain of experience can skip levels.
    if (level < m_BlackUnlockAtLevel)
        return;
    PlayerLevelManager::Instance->OnPlayerLevelledUp.UnsubscribeAll(this);
    const Ref<LevelUpActionsController> actions = LevelUpActionsController::Instance;
    actions->AddToILevelUpAction(this);
    actions->OnAllLevelUpActionsCompleted.Subscribe(this, [this, actions] { actions->RemoveFromILevelUpAction(this); });
}

void BlackMarketUpgradeController::StartAction()
{
    FocusCameraController::Focus(m_BlackMarket->CameraFocusPoint, 2.5f,
                                 {this, [this] { OnLevelUpActionCompleted.Raise(); }},
                                 {this, &BlackMarketUpgradeController::RevealOrUnlockMarket});
}

void BlackMarketUpgradeController::RevealOrUnlockMarket()
{
    m_BlackMarket->CompleteFocus();
    if (!m_UseExternalUnlocker)
        m_BlackMarket->UnlockMarket();
}

void BlackMarketUpgradeController::OnStatUpgradeButtonClick()
{
    if (UpgradeData()->TryIncrementMarketProgress())
        UpdateVisual();
}

void BlackMarketUpgradeController::BlackMarketLevelUpgradeButtonClick()
{
    const Ref<BlackMarketUpgradeData> market = UpgradeData();
    if (!market->HasReachedCurrentMarketLevelCap() || !market->UpgradeBlackMarketLevel())
        return;
    market->UpdateBlackMarketLevelStats();
    // The bonuses are granted once, so they must not wait for the next save.
    SaveSystem::Save();
    market->UpdateBlackMarketLevel(market->CurrentMarketTier());
    if (!market->IsMarketLevelMax())
        SetUpRows();
    UpdateVisual();
    OnBlackMarketUpgraded.Raise(market->CurrentMarketLevel());
}

void BlackMarketUpgradeController::UpdateVisual()
{
    const Ref<BlackMarketUpgradeData> market = UpgradeData();
    const int progress = market->CurrentMarketProgress, cap = market->CurrentMarketLevelCap();
    m_CurrentBlackMarketLevelStar->SetStars(market->CurrentMarketTier());
    // A negative index reads "MAX".
    m_NextBlackMarketLevelStar->SetStars(market->IsMarketLevelMax() ? -1 : market->CurrentMarketTier() + 1);
    const float fill = cap > 0 ? static_cast<float>(progress) / cap : 0;
    const std::string text = fmt::format("{}/{}", progress, cap);
    m_LevelSlider->SetFillAmount(fill);
    m_LevelText->SetText(text);
    if (m_InteractionLevelSlider)
        m_InteractionLevelSlider->SetFillAmount(fill);
    if (m_InteractionLevelText)
        m_InteractionLevelText->SetText(text);
    m_UpgradeButton->UpdateVisual();
    m_BlackMarketUI->ShowUpgradeButton(market->HasReachedCurrentMarketLevelCap() || market->IsMarketLevelMax());
    UpdateNotificationVisual();
}

void BlackMarketUpgradeController::UpdateNotificationVisual()
{
    const auto isAffordable = [](const Ref<UpgradeStatItemBlackMarket>& row) {
        return row->HasCurrencyForNextUpgrade();
    };
    m_NotificationBadge->SetActive(std::ranges::any_of(_blackMarketStatItems, isAffordable));
}

int BlackMarketUpgradeController::FirstOpenRow() const
{
    for (int i = 0; i < Count(_blackMarketStatItems) && !UpgradeData()->IsLockedByTier(i); ++i)
        if (_blackMarketStatItems[i]->Stat()->CurrentTier < UpgradeData()->GetStatTotalLevelOfATier(i))
            return i;
    return -1;
}

Ref<UpgradeStatItemBlackMarket> BlackMarketUpgradeController::RowToFocus() const { return RowAt(FirstOpenRow()); }

int BlackMarketUpgradeController::GetCurrentIndexToFocus() const
{
    const Ref<BlackMarketUpgradeData> market = UpgradeData();
    if (market->CurrentTier >= Count(market->TierInfoList))
        return 0;
    Log::Info("[Black Market] tierIndex: {}", market->CurrentTier);
    return std::max(FirstOpenRow(), 0);
}

} // namespace Pelanor
