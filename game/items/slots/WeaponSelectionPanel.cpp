/*
 * Lets the player choose which slot gives way to a new weapon. Init shows the weapon on a card and
 * sets the slots wobbling; a tap reaches OnSelect, which empties the slot if need be and flies the
 * card to it; Land equips the weapon, and OnComplete puts the screen back. A tap counts only while
 * IsSelectionMode is set and _isFlying is clear. OnDisable goes through OnComplete as well, so a
 * choice can end with nothing equipped.
 */
#include "game/items/slots/WeaponSelectionPanel.h"

#include "engine/content/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIWidget.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/stats/StatsManager.h"
#include "game/items/cards/ItemCardView.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/slots/EquipSlotView.h"

namespace Pelanor {

REGISTER(WeaponSelectionPanel, m_InitialPos, m_ItemCard, m_SelectableSlots, m_Panel, m_HideWidgets, m_ShakeAmount,
         m_ShakeDuration, m_ShakeEase);

void WeaponSelectionPanel::OnCreate()
{
    // The flag is static and outlives the panel, so a new one clears whatever an earlier one left.
    IsSelectionMode = false;
    m_Panel->SetObjectActive(false);
    for (const Ref<EquipSlotView>& slot : m_SelectableSlots)
        slot->OnSlotClicked.Subscribe(this, &WeaponSelectionPanel::OnSelect);
}

void WeaponSelectionPanel::OnDestroy()
{
    // At scene unload the slot views may go first.
    for (const Ref<EquipSlotView>& slot : m_SelectableSlots)
        if (slot)
            slot->OnSlotClicked.Unsubscribe(this, &WeaponSelectionPanel::OnSelect);
}

void WeaponSelectionPanel::OnDisable()
{
    // A screen closed in the middle of a choice would otherwise leave the mode set and the slots deaf to taps.
    OnComplete();
    // A flight left running could still reach Land, with the target item already cleared.
    _sequence.Kill();
}

void WeaponSelectionPanel::Init(OwnedItem item)
{
    for (const Ref<EquipSlotView>& slot : m_SelectableSlots)
        slot->RefreshUI();
    // An item that is already worn needs no choice, so the panel stays closed.
    if (PlayerEquipment().IsItemEquipped(item))
        return item->RefreshView();

    _targetItem = std::move(item);
    m_Panel->SetObjectActive(true);
    IsSelectionMode = true;
    // The cards let raycasts through during the choice, so that a tap reaches the slot's button,
    // whose click raises OnSlotClicked. OnComplete turns them back on.
    for (const Ref<EquipSlotView>& slot : m_SelectableSlots)
        slot->m_CardCanvasGroup->BlocksRaycasts = false;
    m_ItemCard->GetTransform()->SetPosition(m_InitialPos->Position());
    m_ItemCard->GetTransform()->SetLocalScale(1.5f);
    m_ItemCard->SetTargetItem(_targetItem);

    m_Panel->Show();
    StartWobble();
    for (const Ref<UIWidget>& widget : m_HideWidgets)
        widget->Hide();
}

void WeaponSelectionPanel::StartWobble()
{
    // The wobble loops forever and does not end by itself, so the old one must be stopped before
    // its handle is replaced.
    _sequence.Kill();
    _sequence = Sequence::Create(this).SetLoops(Forever, LoopType::Yoyo);
    for (const Ref<EquipSlotView>& slot : m_SelectableSlots) {
        const auto turn = [&](float degrees) {
            return Tween::LocalRotate(slot->GetTransform(), Vec3(0, 0, degrees), m_ShakeDuration).SetEase(m_ShakeEase);
        };
        // The slots share the same start times and so swing together. With 5 degrees and 0.1
        // seconds, each turns to 5 by 0.1 and to -5 by 0.2, and the yoyo loop then plays that
        // backwards.
        _sequence.Insert(0, turn(m_ShakeAmount)).Insert(m_ShakeDuration, turn(-m_ShakeAmount));
    }
}

void WeaponSelectionPanel::OnSelect(Ref<EquipSlotView> slot)
{
    // A second tap while the card flies would empty the other claw as well and send the card there instead.
    if (!IsSelectionMode || std::exchange(_isFlying, true))
        return;
    AudioManager::ButtonClick();

    // The stats are worked out once, when the new weapon lands.
    const bool emptied = static_cast<bool>(slot->EquippedItemRuntimeData);
    if (emptied) {
        // The increase needs its decrease at the end, so one flag, read before the slot is
        // emptied, decides both.
        StatsManager::Instance->IncreaseSusequentWaitingCount();
        PlayerEquipment().UnequipItem(slot->EquippedItemRuntimeData, slot->GetConfig());
    }

    constexpr float seconds = 0.3f;
    const Ref<Transform> card = m_ItemCard->GetTransform();
    // The wobble must stop first, or it would fight the turns back to zero added below.
    _sequence.Kill();
    _sequence = Sequence::Create(this)
                    .Append(Tween::Move(card, slot->m_CardView->GetTransform()->Position(), seconds))
                    .Join(Tween::Scale(card, 1, seconds))
                    .Join(Tween::LocalRotate(card, Vec3(0), seconds))
                    .OnComplete(this, [this, slot] { Land(slot); });
    for (const Ref<EquipSlotView>& each : m_SelectableSlots)
        _sequence.Join(Tween::LocalRotate(each->GetTransform(), Vec3(0), seconds));
    if (emptied)
        StatsManager::Instance->DecreaseSusequentWaitingCount();
}

void WeaponSelectionPanel::Land(Ref<EquipSlotView> slot)
{
    // The equipment is changed and saved here, while the slot's own EquipItem only redraws it.
    // OnComplete has to come last, since it clears the target item.
    PlayerEquipment().EquipItem(_targetItem, slot->GetConfig());
    PlayerEquipment().SaveEquippedItems();
    slot->EquipItem(_targetItem);
    OnComplete();
}

void WeaponSelectionPanel::OnComplete()
{
    // This also runs when the panel is disabled with no choice under way, so the steps set fixed
    // values instead of toggling.
    IsSelectionMode = _isFlying = false;
    m_Panel->SetObjectActive(false);
    m_ItemCard->GetTransform()->SetLocalScale(1);
    for (const Ref<EquipSlotView>& slot : m_SelectableSlots) {
        slot->m_CardCanvasGroup->BlocksRaycasts = true;
        slot->GetTransform()->SetLocalRotation(Math::Identity);
    }
    m_Panel->HideInstant();
    for (const Ref<UIWidget>& widget : m_HideWidgets)
        widget->Show();
    _targetItem = nullptr;
}

} // namespace Pelanor
