/*
 * Draws one equipment slot: the icon of its type, the card of the item it holds, and its locked or
 * open look. SetSlotConfigData ties the view to a slot, and RefreshUI then copies that slot's item
 * into the view's own field, which EquipItem and UnEquipItem set directly. All three finish in
 * UpdateView, which passes the field on to the card. The lock look travels separately, through
 * SetLevelUnlockNo for the texts and SetVisualAsUnlocked for the state.
 */
#include "game/items/slots/EquipSlotView.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIWidget.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/items/cards/ItemCardView.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemIconProvider.h"
#include "game/items/slots/InventorySlotUnlocker.h"
#include "game/ui/widgets/ToasterButton.h"

namespace Pelanor::ItemInventorySystem {

REGISTER(EquipSlotView, m_Icon, m_CardView, m_CardWidget, m_CardCanvasGroup, m_UnlockAtTxt, UnlockManually,
         m_SlotButton, m_InactiveInLockView, m_ActiveInLockView);

void EquipSlotView::OnCreate() { m_SlotButton->OnClick.Subscribe(this, &EquipSlotView::OnSlotButtonClicked); }

void EquipSlotView::OnEnable()
{
    m_CardView->m_ShowUpgradeIndicatorInThisView = true;
    m_CardView->TryShowUpgradeIndicator();
    ResetCardSetting();
}

void EquipSlotView::ResetCardSetting()
{
    m_CardWidget->Active = EquippedItemRuntimeData != nullptr;
    m_CardCanvasGroup->BlocksRaycasts = true;
}

void EquipSlotView::SetSlotConfigData(EquipSlotConfig* slot)
{
    if (!slot)
        return;
    EquipSlotConfigData = slot;
    m_Icon->SetSprite(ItemCollection::Instance->ItemCharacteristicsIconProvider->GetTypeIcon(slot->m_SlotType));
}

void EquipSlotView::EquipItem(OwnedItem item)
{
    if (!item)
        return;
    EquippedItemRuntimeData = std::move(item);
    UpdateView();
}

void EquipSlotView::UnEquipItem()
{
    if (!EquippedItemRuntimeData)
        return;
    EquippedItemRuntimeData = nullptr;
    UpdateView();
}

void EquipSlotView::RefreshUI()
{
    // A view with no config yet becomes empty here instead of keeping the item it showed before.
    EquippedItemRuntimeData = EquipSlotConfigData ? EquipSlotConfigData->EquippedItemRuntimeData : nullptr;
    UpdateView();
}

void EquipSlotView::UpdateView()
{
    // With no item held and none on the card there is nothing to redraw. An emptied slot whose
    // card still has its old item goes on, so that the card is cleared and hidden.
    if (!EquippedItemRuntimeData && !m_CardView->TargetItem())
        return;
    m_CardView->m_ShowUpgradeIndicatorInThisView = true;
    m_CardView->m_DisableBestTag = true;
    m_CardView->SetTargetItem(EquippedItemRuntimeData);
    const bool shown = EquippedItemRuntimeData != nullptr;
    m_CardView->SetObjectActive(shown);
    m_CardWidget->Active = shown;
}

void EquipSlotView::SetLevelUnlockNo(int level)
{
    const auto& texts = LocalizationManager::Instance->CommonFields;
    // A manual slot gets a blank label and a plain locked message, because no level opens it. For
    // any other slot, level 5 gives the localised level word, a space and 5.
    m_UnlockAtTxt->SetText(UnlockManually ? "" : fmt::format("{} {}", texts.Level.Get(), level));
    m_SlotButton->SetToasterText(UnlockManually ? texts.IsLocked.Get() : texts.UnlockAtLevel.Get(level));
}

void EquipSlotView::SetVisualAsUnlocked(bool unlocked)
{
    // For a manual slot the unlocker's answer replaces the argument, so a caller that works by
    // level cannot change how such a slot looks.
    const Ref<InventorySlotUnlocker> unlocker = GetComponent<InventorySlotUnlocker>();
    if (UnlockManually)
        unlocked = unlocker->IsSlotUnlocked();
    // The button follows the shown state for a manual slot as well: a locked look would make a tap on the open claw
    // slot say that it is locked.
    m_SlotButton->SetVisualState(unlocked);
    for (const Ref<SceneObject>& object : m_InactiveInLockView)
        object->SetActive(unlocked);
    for (const Ref<SceneObject>& object : m_ActiveInLockView)
        object->SetActive(!unlocked);
    if (!unlocked && unlocker)
        unlocker->ResetLockIcon();
}

void EquipSlotView::ShowUnlockLevelNo(bool show) { m_UnlockAtTxt->SetObjectActive(show && !UnlockManually); }

void EquipSlotView::OnSlotButtonClicked()
{
    // Listeners hear of a tap on a locked slot too; the toaster follows only while the button is
    // inactive.
    OnSlotClicked.Raise(this);
    if (!m_SlotButton->IsActive)
        m_SlotButton->PlayToaster();
}

} // namespace Pelanor::ItemInventorySystem
