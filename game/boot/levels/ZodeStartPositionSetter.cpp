/*
 * Places the crab at its spawn point once the level's scenes are open, then reports one finished
 * process to the scene loader. The spawn is chosen in order: a dungeon's start point, the entrance
 * of a dungeon just left, then the chapter's own choice of base, ship landing or tutorial start.
 * Placing is spread over several frames, with the legs and the camera damping switched off around
 * the jump. It must sit on the same object as `LevelController`, from which it takes the crab.
 */
#include "game/boot/levels/ZodeStartPositionSetter.h"

#include "engine/animation/LegsAnimator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/VirtualCamera.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/loading/SceneLoader.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonStartPoint.h"
#include "game/dungeons/world/DungeonEntrance.h"
#include "game/objectives/tutorials/TutorialManager.h"
#include "game/world/areas/AreaDetectorManager.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bases/PlayerBaseOperations.h"
#include "game/world/structures/ChapterNavigatorShip.h"

namespace Pelanor {
namespace {
/// A dip that makes the legs find the ground afresh.
constexpr float SettleOffset = -0.15f;
} // namespace

REGISTER(ZodeStartPositionSetter, m_Cam);

void ZodeStartPositionSetter::OnCreate()
{
    // Reads the sibling component instead of `LevelController::Instance`, which is only assigned
    // in that controller's own `OnCreate` and may still be empty here.
    _player = GetComponent<LevelController>()->PlayerEntity->GetTransform();
    _legsAnimator = _player->GetComponentInChildren<LegsAnimator>(Inactive::Include);
    _baseOperations = _player->GetComponent<PlayerBaseOperations>();
}

void ZodeStartPositionSetter::Start()
{
    // If the level is already loaded the crab is placed now; during a load it waits for the
    // scenes. With neither, nothing is placed.
    if (LevelController::Instance->IsLevelLoaded)
        SetPlayerPosition();
    else if (SceneLoader::Instance->IsLoading)
        SceneLoader::Instance->OnAllSceneLoadedButWaitingOnProcessCompleted.Subscribe(
            this, &ZodeStartPositionSetter::OnScenesLoaded);
}

void ZodeStartPositionSetter::OnDestroy()
{
    if (SceneLoader::Instance)
        SceneLoader::Instance->OnAllSceneLoadedButWaitingOnProcessCompleted.UnsubscribeAll(this);
}

void ZodeStartPositionSetter::OnScenesLoaded()
{
    // Dropped after the first call, so that a later additive load does not move the crab again or
    // report a second time.
    SceneLoader::Instance->OnAllSceneLoadedButWaitingOnProcessCompleted.UnsubscribeAll(this);
    SetPlayerPosition();
}

void ZodeStartPositionSetter::SetPlayerPosition() { StartBound(PlaceAndReport()); }

Routine ZodeStartPositionSetter::PlaceAndReport()
{
    // On the very first run the wake-up scene has the crab where it wants it.
    const bool needsPlacing = LevelManager::Instance->IsInDungeon() || DungeonManager::Instance->HasPendingExit() ||
                              SaveSystem::GetBool("ZodeWakeUpCutSceneShowedKey") || TutorialManager::IsDone();
    // Awaited as a routine of its own, so that the load goes on even if it throws.
    if (needsPlacing)
        co_await StartBound(Place());
    // Repeated here because a throw inside `Place` could leave the legs switched off.
    SetLegsEnabled(true);
    // Runs whether or not the crab was moved: `LevelManager` counts the placement as one process
    // of the load, and the loader would go on waiting without this.
    SceneLoader::Instance->DecreaseWaitingForProcessCount();
}

Routine ZodeStartPositionSetter::Place()
{
    co_await NextFrame();
    const Spawn spawn = ChooseSpawn();
    if (!spawn.point) {
        Log::Error("Could not find a valid crab spawn transform.");
        co_return;
    }

    SetLegsEnabled(false);
    // Without damping the camera jumps along with the crab instead of gliding across the level
    // behind it.
    m_Cam->Damping = Vec3(0);
    co_await NextFrame();

    const Ref<NavAgent> agent = _player->GetComponent<NavAgent>();
    _player->SetPose(spawn.point->Position(), spawn.point->Rotation());
    // The agent keeps its own position on the navigation mesh, so moving the transform alone would
    // leave the two apart.
    agent->Warp(spawn.point->Position());
    // The area follows the base only when the crab stands at that base's own spawn point; a
    // tutorial start carries a base too, but at another point.
    if (spawn.base && spawn.point == spawn.base->PlayerSpawnPosition())
        SyncAreaDetectorToBase(spawn.base);
    else if (ChapterNavigatorShip::Instance && spawn.point == ChapterNavigatorShip::Instance->DropPosition())
        // Back at the landing after a fall elsewhere, the sub-area of the fall, hot or cold, would follow the crab
        // there and burn or freeze it where it stands. The landing lies by a nest, and takes that nest's sub-area.
        SyncAreaDetectorToBase(NearestBase(spawn.point->Position()));
    co_await NextFrame();

    m_Cam->Damping = Vec3(1);
    SetLegsEnabled(true);
    co_await NextFrame();
    // The offset is held for one frame and then put back to zero, so the crab sinks by 0.15 and
    // rises again.
    agent->BaseOffset = SettleOffset;
    co_await NextFrame();
    agent->BaseOffset = 0;
    co_await NextFrame();
}

ZodeStartPositionSetter::Spawn ZodeStartPositionSetter::ChooseSpawn() const
{
    // A dungeon without a start point gives an empty spawn, which `Place` logs before leaving the
    // crab where it is.
    if (LevelManager::Instance->IsInDungeon())
        return {DungeonStartPoint::Instance() ? DungeonStartPoint::Instance()->GetTransform() : nullptr};

    // Taking the pending exit also uses it up, so this must be asked once per placement;
    // `PlaceAndReport` only looks at it. If the entrance is not found, the chapter's spawn is used
    // instead.
    if (Ref<DungeonLevel> dungeon; DungeonManager::Instance->TryConsumePendingExit(dungeon)) {
        if (const Ref<DungeonEntrance> entrance = DungeonEntrance::Find(dungeon))
            return {entrance->ExitPoint()};
        Log::Warning("No loaded DungeonEntrance for '{}'; using the normal chapter spawn.", dungeon->Name());
    }
    return ChooseChapterSpawn();
}

ZodeStartPositionSetter::Spawn ZodeStartPositionSetter::ChooseChapterSpawn() const
{
    const bool isTutorialComplete = TutorialManager::IsDone();
    // The last used base counts only after the tutorial. Without one, a ship that has been used
    // comes next, ahead of the default base and even of the tutorial start.
    Ref<PlayerBase> base = isTutorialComplete ? _baseOperations->GetLastUsedPlayerBase() : nullptr;
    if (!base && ChapterNavigatorShip::HasUsedShip && ChapterNavigatorShip::Instance)
        return {ChapterNavigatorShip::Instance->DropPosition()};

    if (!base)
        base = _baseOperations->DefaultPlayerBase();
    if (!isTutorialComplete)
        return {TutorialManager::Instance->TutorialStartTransform(), base};
    // Without any base the point is null, and `Place` reports the missing spawn.
    return {base ? base->PlayerSpawnPosition() : nullptr, base};
}

Ref<PlayerBase> ZodeStartPositionSetter::NearestBase(Vec3 position)
{
    Ref<PlayerBase> nearest;
    // Starting from infinity lets the first base win whatever its distance; on a tie the earlier
    // one stays. With no bases the result is null, which `SyncAreaDetectorToBase` accepts.
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<PlayerBase>& base : FindComponents<PlayerBase>())
        if (const float distance = glm::distance(base->GetTransform()->Position(), position); distance < best) {
            best = distance;
            nearest = base;
        }
    return nearest;
}

void ZodeStartPositionSetter::SyncAreaDetectorToBase(Ref<PlayerBase> base)
{
    if (base && AreaDetectorManager::Instance)
        AreaDetectorManager::Instance->SetArea(base->SubAreaId(), false);
}

void ZodeStartPositionSetter::SetLegsEnabled(bool enabled)
{
    // The animator is looked up once at creation and may be missing, in which case this does
    // nothing.
    if (_legsAnimator)
        _legsAnimator->SetEnabled(enabled);
}

} // namespace Pelanor
