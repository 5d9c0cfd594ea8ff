#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/chests/slots/TreasureChestSlotData.h"

namespace Pelanor::Chests {

/// Owns the station's slots, and lists every chest and its contents.
class ChestManager : public ScriptableSingletonBase<ChestManager> {
    ENGINE_TYPE(ChestManager, Asset)

public:
    void Initialize() { InitializeTreasureChestData(); }

    /// The list never changes in play, so views may keep pointers into it.
    std::vector<TreasureChestSlotData>& TreasureChestSlots() { return m_TreasureChestSlots; }
    bool HasAvailableSlotInChestStation() const;
    /// None for an unknown key.
    Ref<TreasureChestData> GetTreasureChestByID(std::string_view id) const;
    /// Pays the price, or opens the top-up popup and gives false.
    static bool UnlockByCurrency(const ChestConfig::CurrencyAmountData& cost);

    // For developers

    TreasureChestSlotData AddNewSlot() const;
    void UpdateAllSlotIndices();
    void AddRandomChestToSlot();
    void ResetTreasureSlotData();
    void ResetChestConfigPool();

    void Validate(Problems& problems) const override;

    std::vector<Ref<ChestConfig>> ChestConfigs;
    std::vector<Ref<TreasureChestData>> TreasureChests;

    bool IsInitialized = false;
    Event<std::vector<TreasureChestSlotData>&> OnDataInitialized;

protected:
    void OnSingletonEnabled() override { InitializeTreasureChestData(); }

private:
    void InitializeTreasureChestData();

    std::vector<TreasureChestSlotData> m_TreasureChestSlots;
};

} // namespace Pelanor::Chests

namespace Pelanor {
using Chests::ChestManager;
} // namespace Pelanor
