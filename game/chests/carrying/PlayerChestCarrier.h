#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class InGameChestCarrierModelHandler;
class PlayerBackpackSystem;
class TreasureChestData;
class TreasureChestSlotData;

/// The one chest on the crab's back. It outlasts a change of level, but is not saved.
class PlayerChestCarrier : public Component {
    ENGINE_TYPE(PlayerChestCarrier, Component)

public:
    static constexpr std::string_view ChestCarryCounterKey = "ChestCarryCounterKey";

    bool IsCarryingChest() const { return static_cast<bool>(m_TreasureChestData); }
    void AddChestToCarrier(Ref<TreasureChestData> chest);
    bool TryDropChest(Ref<TreasureChestData>& chest);
    /// Takes the chest off the back.
    Ref<TreasureChestData> GetPlayerChestData();
    bool TryAssignChestToStation(TreasureChestSlotData& slot);
    void ClearChestReference();
    static void ClearStaticState() { _CarriedTreasureChestData = nullptr; }

    /// The chest's model, or the holder if it has none: the station's jump needs somewhere to start, or the chest,
    /// already off the back, would never reach its slot.
    Ref<Transform> GetPlayerChestCarryTarget(Ref<TreasureChestData> chest) const;
    Ref<Transform> GetChestTransform(Ref<TreasureChestData> chest) const;
    Ref<Transform> GetChestHolderTransform() const { return m_ChestHolder; }

private:
    void Start() override;
    void RestoreCarriedChest();
    void Carry(Ref<TreasureChestData> chest);
    /// Empties the back; the model is the caller's.
    void Forget();
    void ShowTheWayToTheStation();

    static inline Ref<TreasureChestData> _CarriedTreasureChestData;

    Ref<TreasureChestData> m_TreasureChestData;
    Ref<InGameChestCarrierModelHandler> m_ChestModelHandler;
    Ref<Transform> m_ChestHolder;
    int m_OpenerFocusTutorialMaxCount = 3;
    Ref<PlayerBackpackSystem> m_PlayerBackpack;
    int _currentCarriedNumber = 0;
};

} // namespace Pelanor
