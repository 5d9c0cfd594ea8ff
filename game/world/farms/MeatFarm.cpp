/*
 * Produces meat from elapsed clock time and hands it to the player's currency on collection.
 * Creation restores the last collection time, and each update while unlocked and below capacity
 * adds what was earned since the previous step. Collecting empties the store, restarts the clock
 * and saves. The rate and capacity are read afresh from the current level's stats and boosts, so
 * upgrades take effect without being pushed here.
 */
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

Ref<UpgradableStatSo> MeatFarm::FarmIncome() const { return m_MeatFarmLevel->CurrentFarmIncome(); }

Ref<UpgradableStatSo> MeatFarm::FarmCapacity() const { return m_MeatFarmLevel->CurrentFarmCapacity(); }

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
    m_Unlocker->OnUnlocked.Subscribe(this, &MeatFarm::OnUnlocked);

    // Never collected: the farm has been producing since the calendar began, so it starts full.
    const std::string key = LastCollectionTickKey();
    _lastTimeMeatWasCollectedTicks = SaveSystem::HasKey(key) ? SavedTicks::Read(key, Clock::Now().ticks) : 0;
    _lastTimeMeatWasCollected = DateTime::FromTicks(_lastTimeMeatWasCollectedTicks);
    // Production resumes from the last collection, so the first Produce call credits the entire
    // time away in one step.
    _lastUpdateTime = _lastTimeMeatWasCollected;
}

void MeatFarm::OnDestroy()
{
    Base::OnDestroy();
    m_Unlocker->OnUnlocked.Unsubscribe(this, &MeatFarm::OnUnlocked);
}

void MeatFarm::OnUnlocked()
{
    // Time spent locked must not count: without this restart, the first update after unlocking
    // would pay for it.
    UpdateMeatCollectionTimeToNow();
    NotifyInteractabilityChanged();
}

void MeatFarm::Update()
{
    if (!LevelController::Instance || !LevelController::Instance->IsGameplaySceneLoaded || !IsUnlocked())
        return;
    // The displays are set before Produce runs, so they show the amount as of the previous step.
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
    // A clock that was set back takes no stored meat away.
    const double elapsedMilliseconds = std::max(0.0, (now - _lastUpdateTime).TotalMilliseconds());
    // The income is per minute. At 30 this is 0.0005, so ten minutes, or 600000 milliseconds, make
    // 300 meat, which the clamp below cuts to 100 if that is the capacity.
    const float perMillisecond = BoostedIncome() / 60.0f / 1000.0f;
    CurrentMeatAmount += static_cast<float>(elapsedMilliseconds * perMillisecond);
    _lastUpdateTime = now;
    CurrentMeatAmount = std::clamp(CurrentMeatAmount, 0.0f, BoostedCapacity());
}

void MeatFarm::CollectMeat()
{
    const int amount = Numbers::ToInt(CurrentMeatAmount);
    // Nothing to pay out leaves the clock and any remainder in the store untouched.
    if (amount == 0)
        return;
    GameplayRecords::Instance->UpdateRecord(RecordType::MeatFarmCollectCount);
    CurrencyController::Instance->AddCurrency(CurrencyManager::Instance->MeatCurrency, amount,
                                              m_MeatParticlePos->Position(), false);
    // The payout was copied to a local above, so the store can be emptied before the listeners and
    // the save run.
    CurrentMeatAmount = 0;
    MeatGotCollected();
    // Its save also writes the credit just booked, so the meat and the new clock reach the file together.
    UpdateMeatCollectionTimeToNow();
    m_MeatFarmLevel->CollectMeat(amount);
}

// Restarts both the saved collection time and the running production time. The stored amount is
// not changed here; CollectMeat clears it itself.
void MeatFarm::UpdateMeatCollectionTimeToNow()
{
    _lastTimeMeatWasCollectedTicks = Clock::Now().ticks;
    SavedTicks::Write(LastCollectionTickKey(), _lastTimeMeatWasCollectedTicks);
    _lastTimeMeatWasCollected = DateTime::FromTicks(_lastTimeMeatWasCollectedTicks);
    SaveSystem::Save();
    _lastUpdateTime = Clock::Now();
}

} // namespace Pelanor
