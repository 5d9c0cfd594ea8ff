#pragma once

#include "engine/core/DateTime.h"
#include "game/chests/IRefreshable.h"
#include "game/chests/contents/ChestConfig.h"
#include "game/data/time/ITimeFastForward.h"

namespace Engine {
class Text;
}

namespace Pelanor {

class TreasureChestData;

ENGINE_ENUM(TreasureChestSlotType, Openable = 0, InProgress = 1, UnlockedAndEmpty = 2, Unlockable = 3, Locked = 4);

/// One place in the chest station, with its saved state and unlock timer.
class TreasureChestSlotData : public ITimeFastForward, public IRefreshable {
public:
    void Initialize(int index, const TreasureChestSlotData* previous, TreasureChestSlotType initialState);

    // State

    TreasureChestSlotType State() const { return m_State; }
    void SetState(TreasureChestSlotType state);
    bool IsAvailable() const { return m_State == TreasureChestSlotType::UnlockedAndEmpty; }
    bool IsRefreshNeeded() const { return m_State == TreasureChestSlotType::InProgress; }
    bool IsInteractable() const { return !IsAvailable() && m_State != TreasureChestSlotType::Locked; }
    /// False unless the slot is available.
    bool AssignChest(Ref<Pelanor::TreasureChestData> chest);
    /// The caller pays first.
    void UnlockSlot();
    void OpenChestOnSlot();

    void SlotIsLocked() const { OnStateChanged.Raise(); }
    void OpenableChestUpdate() const { OnOpenRequested.Raise(); }
    void ClaimChestReward() const { OnClaimedChest.Raise(); }

    // The timer

    void RefreshValues() override;
    /// -1 once it has run out. The first call after a chest was placed starts it.
    int64_t GetRemainingTicks() const;
    TimeSpan UnlockDuration() const;
    std::string RemainingTimeText() const;
    void SetRemainingTime(Ref<Text> text) const;
    void ResetTheTickKey() const;
    void ChestAddedToSlot() const { ResetTheTickKey(); }
    std::string KeyToFastForward() const override { return _slotTickKey; }
    void UpdateLastClaimTick(int64_t) override {}

    // Prices

    const ChestConfig::CurrencyAmountData& SlotUnlockData() const { return m_SlotUnlockData; }
    /// For skipping the time that is left.
    int GetAmountOverTime() const;
    std::string GetChestBuyAmount() const;
    std::string GetSlotBuyAmount() const { return m_SlotUnlockData.GetCurrencyIconWithAmount(); }

    // The save

    std::string SlotKey() const { return m_SlotId + std::to_string(m_Index); }
    const std::string& SlotStateKey() const { return _slotStateKey; }
    const std::string& SlotChestKey() const { return _slotChestKey; }
    const std::string& SlotTickKey() const { return _slotTickKey; }
    void DeleteAllData();

    int m_Index = 0;
    std::string m_SlotId = "Slot-";
    ChestConfig::CurrencyAmountData m_SlotUnlockData;

    FIELDS(m_SlotId, m_SlotUnlockData)

    /// Stays set after the chest is opened.
    Ref<Pelanor::TreasureChestData> TreasureChestData;
    /// As of the last refresh.
    int64_t RemainingTicks = 0;

    Event<> OnStateChanged;
    Event<> OnTickUpdate;
    Event<> OnUnlockedSlot;
    Event<> OnClaimedChest;
    Event<> OnOpenRequested;

private:
    void LoadSlotData(const TreasureChestSlotData* previous);
    void LoadChest();
    void SaveSlotData() const;

    TreasureChestSlotType m_State = TreasureChestSlotType::Locked;
    std::string _slotStateKey;
    std::string _slotChestKey;
    std::string _slotTickKey;
};

} // namespace Pelanor
