/*
 * Lists the chest spawners of a loaded level and chooses among them. One part forces a chest onto
 * a random empty spawner in an unlocked area. The other moves the camera to the spawner with the
 * highest ranked chest: IsAvailableNow makes the choice, ShowPopup acts on it, and OnPopupClosed
 * is raised at the end.
 */
#include "game/chests/spawning/TreasureChestManager.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "framework/utilities/RandomNumber.h"
#include "game/boot/levels/LevelController.h"
#include "game/chests/slots/ChestManager.h"
#include "game/chests/spawning/ChestSpawner.h"
#include "game/chests/station/TreasureChestStation.h"
#include "game/chests/station/TreasureChestTutorialController.h"
#include "game/ui/camera/FocusCameraController.h"

#include <algorithm>

namespace Pelanor {

REGISTER(TreasureChestManager, m_Icon);
REGISTER(ChestSpawnerFocusController, m_AllowFocus, m_CameraFocusStayDuration);

void TreasureChestManager::OnCreate()
{
    Instance = this;
    LevelController::WhenLevelLoaded({this, &TreasureChestManager::OnLevelLoaded});
}

void TreasureChestManager::OnLevelLoaded()
{
    LevelController::OnLevelLoaded.UnsubscribeAll(this);
    // Inactive spawners are listed too; whether their area is unlocked is asked at each query, so
    // a later unlock needs no new search.
    ChestSpawners = FindComponents<ChestSpawner>(Inactive::Include);
    TreasureChestStation = FindComponent<Pelanor::TreasureChestStation>();
    TreasureChestTutorialController = FindComponent<Pelanor::TreasureChestTutorialController>();
}

std::vector<Ref<ChestSpawner>> TreasureChestManager::ReachableSpawners(bool holdingChest) const
{
    std::vector<Ref<ChestSpawner>> spawners;
    // A chapter that is being left has destroyed its spawners before the next one lists its own.
    for (const Ref<ChestSpawner>& spawner : ChestSpawners)
        if (spawner && spawner->HasChestOnSpawner() == holdingChest && spawner->IsParentAreaUnlocked())
            spawners.push_back(spawner);
    return spawners;
}

void TreasureChestManager::ForceSpawnChestForPickup()
{
    const std::vector<Ref<ChestSpawner>> empty = ReachableSpawners(false);
    if (!empty.empty())
        RandomNumber::GetRandomElement(empty)->ForceSpawnChest();
}

int ChestSpawnerFocusController::GetChestRank(Ref<ChestSpawner> spawner)
{
    // The rank is the place in the manager's list, so a chest at index 3 beats one at index 0. A
    // chest that is not listed gets -1 and wins only if no listed one is available.
    const auto& kinds = ChestManager::Instance->TreasureChests;
    const auto kind = std::ranges::find(kinds, spawner->CurrentSpawnedChestData);
    return kind == kinds.end() ? -1 : static_cast<int>(kind - kinds.begin());
}

bool ChestSpawnerFocusController::IsAvailableNow()
{
    // Cleared first, so that a refusal leaves no spawner from an earlier call for ShowPopup to
    // use.
    _bestSpawner = nullptr;
    if (!m_AllowFocus)
        return false;
    const auto spawners = TreasureChestManager::Instance->GetChestSpawnersWithAvailableChestToPickup();
    if (spawners.empty())
        return false;
    // Among equal ranks the first spawner is taken.
    _bestSpawner = *std::ranges::max_element(spawners, {}, GetChestRank);
    return true;
}

void ChestSpawnerFocusController::ShowPopup()
{
    // Without a spawner the camera move is skipped, but the closing event still has to come for
    // those who wait on it.
    if (!_bestSpawner)
        return OnFocusCompleted();
    FocusCameraController::Focus(_bestSpawner->GetFocusCameraTransform(), m_CameraFocusStayDuration,
                                 {this, &ChestSpawnerFocusController::OnFocusCompleted});
}

void ChestSpawnerFocusController::OnFocusCompleted()
{
    CallAfter(0.5f, [this] { OnPopupClosed.Raise(); });
}

} // namespace Pelanor
