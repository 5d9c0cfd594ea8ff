/*
 * Declares the structure where bottles are delivered and the component that draws them. MainQuest
 * sets itself as Instance on creation and is told through SetAllowInteraction when its button may
 * work; other code learns of completion from OnMainQuestGotCompleted or asks IsMainQuestCompleted.
 */
#pragma once

#include "game/world/structures/PlayerInteractionStructure.h"

namespace Pelanor {

class MainQuestItemCollectible;
namespace Data {
class MainQuestItemsCollection;
} // namespace Data
using Data::MainQuestItemsCollection;
namespace Characters::Player {
class PlayerMainQuestItemHolder;
}
using Characters::Player::PlayerMainQuestItemHolder;
class ShipBottleModel;
namespace TreasureMap {
class TreasureMapUI;
} // namespace TreasureMap
using TreasureMap::TreasureMapUI;

namespace Items {

/// Shows which bottles the ship holds.
class ShipBottlesProgress : public Component {
    ENGINE_TYPE(ShipBottlesProgress, Component)

public:
    void RefreshBottleStates();

private:
    void OnCreate() override { RefreshBottleStates(); }

    std::vector<Ref<ShipBottleModel>> m_ShipBottleModels;
};

} // namespace Items

using Items::ShipBottlesProgress;

/// The structure that takes the bottles off the crab's back, one for each visit. Its pop-up is the treasure map.
class MainQuest : public PlayerInteractionStructure {
    ENGINE_TYPE(MainQuest, PlayerInteractionStructure)

public:
    bool IsMainQuestCompleted() const;
    // Not raised by the delivery itself but once the treasure map has hidden.
    Event<> OnMainQuestGotCompleted;

protected:
    void OnPlayerEnteredTrigger() override;
    void OnInteractButtonClick() override;

public:
    void SetAllowInteraction(bool value) { _allowInteraction = value; }
    void ForceRefresh();
    // Raises the extra action that NeedsExtraActionForReachableArea says this structure waits for.
    void MainQuestTargetGotShown() { ExtraActionCompletedForReachableArea.Raise(); }
    bool NeedsExtraActionForReachableArea() const override { return true; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine Deliver(Ref<MainQuestItemCollectible> item);
    void CheckCompletion();
    void FindItemHolder();

    Ref<MainQuestItemsCollection> m_MainQuestItemsCollection;
    Ref<Transform> m_ItemCollectionPoint;

    // May be null; it is then looked up again when the player enters the trigger.
    Ref<PlayerMainQuestItemHolder> _playerMainQuestItemHolder;
    Ref<TreasureMapUI> _treasureMapUI;
    Ref<ShipBottlesProgress> _shipBottlesProgress;
    // Gates the button alone; entering the trigger still delivers.
    bool _allowInteraction = true;

public:
    // The latest one created; null once that one is destroyed.
    static inline Ref<MainQuest> Instance;
};

} // namespace Pelanor
