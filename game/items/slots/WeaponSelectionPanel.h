/*
 * Declares the panel that finds a slot for a new weapon; Init is its one public method, and events
 * and the tween sequence drive the rest.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/UIWidget.h"
#include "game/items/inventory/ItemRuntimeData.h"

namespace Pelanor {

namespace ItemInventorySystem {
class EquipSlotView;
}
using ItemInventorySystem::EquipSlotView;
class ItemCardView;

/// Asks which claw should give up its weapon for a new one.
class WeaponSelectionPanel : public Component {
    ENGINE_TYPE(WeaponSelectionPanel, Component)

public:
    void Init(OwnedItem item);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void StartWobble();
    void OnSelect(Ref<EquipSlotView> slot);
    void Land(Ref<EquipSlotView> slot);
    void OnComplete();

    Ref<Transform> m_InitialPos;
    Ref<ItemCardView> m_ItemCard;
    std::vector<Ref<EquipSlotView>> m_SelectableSlots;
    Ref<UIWidget> m_Panel;
    std::vector<Ref<UIWidget>> m_HideWidgets;
    // Degrees to each side, with the duration below being the seconds for one turn.
    float m_ShakeAmount = 5;
    float m_ShakeDuration = 0.1f;
    Ease m_ShakeEase = Ease::Linear;

public:
    static inline bool IsSelectionMode = false;

private:
    // Held from Init until OnComplete, and null outside a choice.
    OwnedItem _targetItem;
    // Holds the wobble or the card's flight, not both: starting one kills the other.
    Sequence _sequence;
    // Set by the first tap that counts and cleared in OnComplete.
    bool _isFlying = false;
};

} // namespace Pelanor
