/*
 * Declares a scene component that works through private event handlers, each leading to the next,
 * and offers outside code just the saved flag's key and the query for it.
 */
#pragma once

#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"

namespace Pelanor {

namespace Data {
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;
class ChestPickupHandler;
class ChestSpawner;
class MainObjectiveEventSO;
namespace Tutorials {
class ScriptableInteger;
}
using Tutorials::ScriptableInteger;
class TreasureChestStation;

/// Unlocks the station, and leads the player once from a free chest to its opening.
class TreasureChestTutorialController : public Component {
    ENGINE_TYPE(TreasureChestTutorialController, Component)

public:
    static constexpr std::string_view ShowedChestOpenerTutorialKey = "ChestOpenerTutorialKey";

    static bool WasTutorialShown();

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void RegisterPlayerEnterBaseEvent();
    void CheckTreasureChestUnlock();
    void OnTreasureChestVisibilityToggle();
    void OnCompleteFocusOnChestSpawner();
    void OnEnterChestSpawnerArea();
    void PickedUpChestFromSpawner();
    void OnReachedStation();
    void StartChestUITutorial();
    void HideUITutorialOnFirstSlot();

    // Setting it to true unlocks the station, and its change event starts the tour.
    Ref<SaveSystemBoolKey> m_TreasureChestStationKey;
    OptionalRef<ScriptableInteger> m_RequiredXp;
    // Null means that no quest is required; a null objective below likewise skips its check.
    OptionalRef<BaseSideQuest> m_RequiredSideQuest;
    OptionalRef<MainObjectiveEventSO> m_RequiredMinObjective;
    // Looked up in the scene by OnCreate when unset.
    OptionalRef<TreasureChestStation> m_TreasureChestStation;
    Ref<ChestSpawner> m_ChestSpawner;

    // Taken from the spawner in OnCreate, and tested for null in OnDestroy.
    Ref<ChestPickupHandler> _chestPickupHandler;
};

} // namespace Pelanor
