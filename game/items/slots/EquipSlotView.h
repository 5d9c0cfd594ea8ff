/*
 * Declares the view of one equipment slot, which keeps its own handle on the shown item beside a
 * pointer to the slot's config.
 */
#pragma once

#include "framework/ui/UIWidget.h"
#include "game/items/inventory/ItemEquipmentSystem.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class ItemCardView;
namespace Utilities {
class ToasterButton;
}
using Utilities::ToasterButton;

namespace ItemInventorySystem {

/// Shows one equipment slot.
class EquipSlotView : public Component {
    ENGINE_TYPE(EquipSlotView, Component)

public:
    void SetSlotConfigData(EquipSlotConfig* slot);

    // The view only; none of these touch the equipment.

    void EquipItem(OwnedItem item);
    void UnEquipItem();
    void RefreshUI();
    // Null until SetSlotConfigData has been given a slot.
    EquipSlotConfig* GetConfig() const { return EquipSlotConfigData; }
    void UpdateView();

    void SetLevelUnlockNo(int level);
    void SetVisualAsUnlocked(bool unlocked);
    void ShowUnlockLevelNo(bool show);

private:
    void OnCreate() override;
    void OnEnable() override;
    void ResetCardSetting();
    void OnSlotButtonClicked();

    Ref<Image> m_Icon;

public:
    Ref<ItemCardView> m_CardView;

private:
    Ref<UIWidget> m_CardWidget;

public:
    Ref<CanvasGroup> m_CardCanvasGroup;

private:
    Ref<Text> m_UnlockAtTxt;

public:
    /// By an `InventorySlotUnlocker` beside it, not by level.
    bool UnlockManually = false;

private:
    Ref<ToasterButton> m_SlotButton;
    std::vector<Ref<SceneObject>> m_InactiveInLockView;
    std::vector<Ref<SceneObject>> m_ActiveInLockView;
    // Not owned. It points into the equipment's vector of slots, so it stays valid only while that
    // vector keeps its elements in place.
    EquipSlotConfig* EquipSlotConfigData = nullptr;

public:
    // The item on show, null for an empty slot. It can differ from the equipment's own record
    // until RefreshUI copies that record again.
    OwnedItem EquippedItemRuntimeData;
    // Carries the view itself, so that one handler can serve several slots.
    Event<Ref<EquipSlotView>> OnSlotClicked;
};

} // namespace ItemInventorySystem

using ItemInventorySystem::EquipSlotView;

} // namespace Pelanor
