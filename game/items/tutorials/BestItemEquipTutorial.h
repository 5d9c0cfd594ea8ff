#pragma once

#include "game/items/inventory/ItemRuntimeData.h"
#include "game/items/tutorials/ItemGridTutorial.h"

namespace Pelanor {

class ItemCardView;

/// Leads the player to equip the best item of one type. The objective that starts it keeps the progress.
class BestItemEquipTutorial : public ItemGridTutorial {
    ENGINE_TYPE(BestItemEquipTutorial, ItemGridTutorial)

public:
    void StartBestEquipTutorial(bool enableClickRestriction, OwnedItem item);
    /// Stands aside for the weapon's tutorial.
    void AllowWeaponTutorialToSkip(bool skip);

protected:
    Ref<ScrollView> ItemScrollView() const override { return m_ItemScrollView; }

private:
    void OnDestroy() override;
    void ShowBestItemToEquipTutorial();
    Routine ShowAfterMerge();
    void PressedItemOnInventory();
    void OnItemPanelShowCompleted();
    void OnPressedEquipItem();
    void OnInventoryUIClose();
    bool IsTargetBestItemEquipped() const;
    void CancelBestItemTutorial();
    void StopListening();
    void SubscribeToItemInfoUIEquipEvent();
    void UnSubscribeToItemInfoUIEquipEvent();
    void SetTutorialPositionAndStopCoroutine(Ref<Transform> card);

    Ref<ScrollView> m_ItemScrollView;
    Ref<ItemCardView> _bestItemCardForTutorial;
    bool _startedTutorial = false;
    bool _skipTutorial = false;
    bool _isShowingBestItemTutorial = false;
    bool _isAlreadySubscribedToOpeningOfInventoryUI = false;
    RoutineHandle _afterMerge;
};

} // namespace Pelanor
