#pragma once

#include "game/items/slots/EquipSlotView.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Pelanor {

namespace ItemInventorySystem {

/// The views of the six slots, and the way from the interface into the equipment.
class EquipSlotsPanel : public Component {
    ENGINE_TYPE(EquipSlotsPanel, Component)

public:
    void Initialize();
    void RefreshSlots();
    void EquipItemInInventorySlot(OwnedItem item);
    void UnequipItemFromInventorySlot(OwnedItem item);
    Ref<EquipSlotView> GetSlotView(const EquipSlotConfig* slot) const;
    /// None when no slot shows the item.
    Ref<EquipSlotView> FindViewShowing(const OwnedItem& item) const;

private:
    void OnCreate() override;

    Ref<Button> m_StatPanelOpenButton;

public:
    std::vector<Ref<EquipSlotView>> m_EquipSlots;
    // The equipment system is the inventory's, reached through `PlayerEquipment`.
    Event<Ref<EquipSlotView>> OnItemEquip;
};

/// Opens the slots that the player's level has earned.
class EquipSlotUnlocker : public Component {
    ENGINE_TYPE(EquipSlotUnlocker, Component)

public:
    void RefreshUnlockState();

private:
    void OnCreate() override;
    void Init();

    std::vector<Ref<EquipSlotView>> m_SlotViews;
};

} // namespace ItemInventorySystem

using ItemInventorySystem::EquipSlotsPanel;
using ItemInventorySystem::EquipSlotUnlocker;

} // namespace Pelanor
