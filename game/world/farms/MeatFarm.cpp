#include "game/world/farms/MeatFarm.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/save/SaveSystem.h"
#include "framework/utilities/Helper.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/time/SavedTicks.h"
#include "game/ui/currency/CurrencyController.h"
#include "game/world/farms/MeatFarmUI.h"
#include "game/world/farms/MeatFarmUpgradeData.h"
#include "game/world/structures/StructureUnlocker.h"

namespace Pelanor {

REGISTER(MeatFarm, m_MeatParticlePos, m_MeatAmountSliderWorld, m_MeatAmountText, m_MeatAmountFillCircleUI,
         m_MeatFarmLevel, m_Unlocker);

Ref<UpgradableStatSo> MeatFarm::FarmIncome() const { return m_MeatFarmLevel->UpgradeData()->GetCurrentIncome(); }

Ref<UpgradableStatSo> MeatFarm::FarmCapacity() const { return m_MeatFarmLevel->UpgradeData()->GetCurrentCapacity(); }

float MeatFarm::BoostedIncome() const
{
    return FarmIncome()->CurrentRawValue() *
           StatsManager::Instance->GetValueAsBoostMultiplier(StatsType::FarmIncomeBoost);
}

float MeatFarm::BoostedCapacity() const
{
    return FarmCapacity()->CurrentRawValue() *
           StatsManager::Instance->GetValueAsBoostMultiplier(StatsType::FarmCapacityBoost);
}

std::string MeatFarm::StorageText() const
{
    return fmt::format("{} / {}", Helper::GetRoundUpNumbersAsString(Numbers::RoundToLong(CurrentMeatAmount)),
                       Helper::GetRoundUpNumbersAsString(Numbers::RoundToLong(BoostedCapacity())));
}

bool MeatFarm::IsUnlocked() const { return m_Unlocker->IsUnlocked; }

std::string MeatFarm::LastCollectionTickKey() const { return m_MeatFarmLevel->UpgradeData()->m_LastCollectionTickKey; }

void MeatFarm::OnCreate()
{
    Base::OnCreate();
    m_Unlocker->OnUnlocked.Subscribe(this, [this] {
        UpdateMeatCollectionTimeToNow();
        NotifyInteractabilityChanged();
    });

    const std::string key = LastCollectionTickKey();
    _lastUpdateTime = DateTime::FromTicks(SaveSystem::HasKey(key) ? SavedTicks::Read(key, Clock::Now().ticks) : 0);
    if (!_lastUpdateTime.IsValid())
        _lastUpdateTime = Clock::Now();
}

void MeatFarm::Update()
{
    if (!LevelController::Instance || !LevelController::Instance->IsGameplaySceneLoaded || !IsUnlocked())
        return;
    m_MeatAmountSliderWorld->SetValue(StoragePercentage());
    m_MeatAmountFillCircleUI->SetFillAmount(StoragePercentage());
    if (IsInteracting)
        m_MeatAmountText->SetText(StorageText());
    // A full farm holds its clock, so a larger store catches up on the wait.
    if (!IsStorageFull())
        Produce();
}

void MeatFarm::Produce()
{
    const DateTime now = Clock::Now();
    // A clock that was set back takes nothing away.
    const double minutes = std::max(0.0, (now - _lastUpdateTime).TotalMinutes());
    _lastUpdateTime = now;
    CurrentMeatAmount = std::min(CurrentMeatAmount + static_cast<float>(minutes * BoostedIncome()), BoostedCapacity());
}

void MeatFarm::CollectMeat()
{
    const int amount = Numbers::ToInt(CurrentMeatAmount);
    if (amount == 0)
        return;
    // The clock first: a crash after the credit must not leave the same meat to collect again.
    CurrentMeatAmount = 0;
    UpdateMeatCollectionTimeToNow();
    GameplayRecords::Instance->UpdateRecord(RecordType::MeatFarmCollectCount);
    CurrencyController::Instance->AddCurrency(CurrencyManager::Instance->MeatCurrency, amount,
                                              m_MeatParticlePos->Position(), false);
    MeatGotCollected();
    m_MeatFarmLevel->UpgradeData()->CollectMeat(amount);
}

void MeatFarm::UpdateMeatCollectionTimeToNow()
{
    _lastUpdateTime = Clock::Now();
    SavedTicks::Write(LastCollectionTickKey(), _lastUpdateTime.ticks);
    SaveSystem::Save();
}

} // namespace Pelanor
