#pragma once

#include "engine/core/DateTime.h"
#include "game/data/stats/UpgradableStatFwd.h"
#include "game/world/structures/PlayerInteractionStructure.h"

namespace Engine {
class Image;
class Slider;
class Text;
} // namespace Engine

namespace Pelanor {

class MeatFarmUpgradeController;
class StructureUnlocker;

/// Makes meat by the wall clock, up to its capacity. Only the time of the last collection is saved: the store is worked
/// out from that.
class MeatFarm : public PlayerInteractionStructure {
    ENGINE_TYPE(MeatFarm, PlayerInteractionStructure)

public:
    Ref<UpgradableStatSo> FarmIncome() const;
    Ref<UpgradableStatSo> FarmCapacity() const;
    /// For each minute.
    float BoostedIncome() const;
    float BoostedCapacity() const;
    float StoragePercentage() const { return Math::InverseLerp(0, BoostedCapacity(), CurrentMeatAmount); }
    bool IsStorageFull() const { return CurrentMeatAmount >= BoostedCapacity(); }
    /// "60 / 100"
    std::string StorageText() const;
    bool IsUnlocked() const;

private:
    void OnDestroy() override;

public:
    bool NeedsExtraActionForReachableArea() const override { return true; }

private:
    void OnCreate() override;

public:
    bool CanInteract() const override { return Base::CanInteract() && IsUnlocked(); }

    void CollectMeat();
    void MeatGotCollected() { ExtraActionCompletedForReachableArea.Raise(); }
    void UpdateMeatCollectionTimeToNow();
    std::string LastCollectionTickKey() const;

private:
    void Update() override;
    void Produce();
    void OnUnlocked();

    Ref<Transform> m_MeatParticlePos;
    Ref<Slider> m_MeatAmountSliderWorld;
    Ref<Text> m_MeatAmountText;
    Ref<Image> m_MeatAmountFillCircleUI;
    Ref<MeatFarmUpgradeController> m_MeatFarmLevel;
    Ref<StructureUnlocker> m_Unlocker;

    int64_t _lastTimeMeatWasCollectedTicks = 0;
    DateTime _lastTimeMeatWasCollected;
    DateTime _lastUpdateTime;

public:
    /// Not saved: worked out again from the time of the last collection.
    float CurrentMeatAmount = 0;
};

} // namespace Pelanor
