/*
 * Adds a console button for each known area and moves the player there when it is pressed. If the
 * area's chapter is loaded the move happens at once. Otherwise the chapter is loaded, its loaded
 * event starts a routine, and the routine waits for the player before placing it. Until then the
 * request lives in three fields: the area number, the flag for the subscribed event, and the
 * running routine. AreaPlacementRuntime finds the marker and makes the move.
 */
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Transform.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/screens/AreaTestPlayerPlacement.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/areas/AreaManager.h"
#include "game/world/areas/Area.h"
#include "game/world/areas/AreaDetectorManager.h"
#include "tools/console/DevTools.h"

namespace Pelanor {

REGISTER(ConsoleOptionsComponent);
REGISTER(AreaTeleportDebugManager);

void ConsoleOptionsComponent::AddOptions(const std::string& category, std::vector<DebugConsole::Option> options)
{
    // Without a console no ids are stored, so RemoveOptions later has nothing to take back.
    if (!DebugConsole::IsInitialized())
        return;
    for (DebugConsole::Option& option : options)
        Options().push_back(DebugConsole::AddOption(category, std::move(option)));
}

void ConsoleOptionsComponent::RemoveOptions()
{
    // The list is emptied before the first removal, so calling this again does not remove an id
    // twice.
    for (const DebugConsole::OptionId id : std::exchange(Options(), {}))
        DebugConsole::RemoveOption(id);
}

std::string AreaTeleportDebugManager::Label(AreaId id)
{
    // A chapter numbered 2 and area 3 give "Ch2-Area3".
    return fmt::format("Ch{}-Area{}", ChapterNumber(id.Chapter), id.AreaNumber);
}

void AreaTeleportDebugManager::OnEnable()
{
    if (!AreaManager::Instance)
        return;
    std::vector<DebugConsole::Option> buttons;
    for (const AreaId id : AreaManager::Instance->GetAllAreaIds()) {
        // The action holds a plain pointer to this component, so it must not stay in the console
        // longer than the component is enabled; OnDisable removes it.
        DebugConsole::Option button = DebugConsole::Option::Action(Label(id), [this, id] { GoToArea(id); });
        // The count so far serves as priority, 0, 1, 2 and so on, which hands the order of the
        // list to the console.
        button.priority = Count(buttons);
        buttons.push_back(std::move(button));
    }
    AddOptions(std::string(OptionCategory), std::move(buttons));
    Log::Info("[AreaTeleportDebugManager] Registered {} area buttons.", Count(AddedOptions()));
}

void AreaTeleportDebugManager::OnDisable()
{
    // After the buttons, the two ways in which an earlier press could still move the player are
    // closed: the event and the waiting routine.
    RemoveOptions();
    if (_awaitingChapterLoad && LevelManager::Instance) {
        LevelManager::Instance->OnChapterLoaded.Unsubscribe(this, &AreaTeleportDebugManager::OnChapterLoaded);
        _awaitingChapterLoad = false;
    }
    if (_pendingPlacement.IsRunning()) {
        _pendingPlacement.Stop();
        _pendingPlacement = {};
    }
}

void AreaTeleportDebugManager::GoToArea(AreaId id)
{
    LevelManager& levels = *LevelManager::Instance;
    // A second load must not start while one runs: it would unload what the first is loading. A load of ours that
    // brings this very chapter only changes the area; any other press would put the crab in the wrong chapter.
    if (levels.IsSwitchingLevel()) {
        if (_awaitingChapterLoad && levels.CurrentChapterId() == id.Chapter && !levels.IsInDungeon()) {
            // The number is read only when the load ends, so pressing area 3 and then area 5 of
            // that chapter leads to area 5.
            _pendingAreaNumber = id.AreaNumber;
            return;
        }
        Log::Warning("[AreaTeleportDebugManager] A level is loading; press {} again once it has loaded.", Label(id));
        return;
    }
    // A dungeon keeps its chapter's id but not its scenes, so no marker could be found there: load the chapter.
    if (levels.CurrentChapterId() == id.Chapter && !levels.IsInDungeon()) {
        PlaceAtArea(id);
        return;
    }
    _pendingAreaNumber = id.AreaNumber;
    // The flag keeps the handler from being subscribed twice. Subscribing comes before
    // LoadChapter, so the event is not missed even if it is raised during that call.
    if (!_awaitingChapterLoad) {
        _awaitingChapterLoad = true;
        levels.OnChapterLoaded.Subscribe(this, &AreaTeleportDebugManager::OnChapterLoaded);
    }
    levels.LoadChapter(id.Chapter);
}

void AreaTeleportDebugManager::OnChapterLoaded()
{
    // Makes the subscription last for one load, so chapters loaded later for other reasons do not
    // move the player.
    LevelManager::Instance->OnChapterLoaded.Unsubscribe(this, &AreaTeleportDebugManager::OnChapterLoaded);
    _awaitingChapterLoad = false;
    // A routine still waiting from an earlier load gives way, or two of them could place the
    // player one after the other.
    if (_pendingPlacement.IsRunning())
        _pendingPlacement.Stop();
    // The number is passed by value, so a later press does not redirect a routine that is already
    // running.
    _pendingPlacement = StartRoutine(WaitAndPlace(_pendingAreaNumber));
}

Routine AreaTeleportDebugManager::WaitAndPlace(int areaNumber)
{
    // Looks at once and then every frame, 120 times at most, about two seconds at 60 frames a
    // second, because the player may not exist yet when the event comes.
    for (int test = 0; test < 120; ++test) {
        if (AreaPlacementRuntime::GetPlayerEntity()) {
            PlaceAtArea({LevelManager::Instance->CurrentChapterId(), areaNumber});
            _pendingPlacement = {};
            co_return;
        }
        co_await NextFrame();
    }
    Log::Warning("[AreaTeleportDebugManager] Player not ready after chapter load; could not place at area {}.",
                 areaNumber);
    _pendingPlacement = {};
}

// The area detector is told only after a successful move. If the player or the marker is missing,
// it keeps the area it had.
void AreaTeleportDebugManager::PlaceAtArea(AreaId id)
{
    // A jump crosses no border, so the crab would still be taken for wherever it was: in a hot or cold area it would
    // go on burning or freezing in a mild one.
    if (AreaPlacementRuntime::PlaceAtArea(id.AreaNumber) && AreaDetectorManager::Instance)
        AreaDetectorManager::Instance->SetArea({id.Chapter, id.AreaNumber}, false);
}

Ref<PlayerEntity> AreaPlacementRuntime::GetPlayerEntity()
{
    // Null is an expected answer while a level is being set up, and WaitAndPlace polls until it
    // changes.
    return LevelController::Instance ? LevelController::Instance->PlayerEntity : nullptr;
}

Ref<AreaTestPlayerPlacement> AreaPlacementRuntime::GetAreaTestPlacement(int areaNumber)
{
    // A marker that carries the number itself comes first, inactive ones included. Failing that,
    // the area is looked up by number and its child with the default marker name is taken, without
    // comparing that marker's own number.
    for (const Ref<AreaTestPlayerPlacement>& marker : FindComponents<AreaTestPlayerPlacement>(Inactive::Include))
        if (marker->AreaNumber == areaNumber)
            return marker;
    const Ref<AreaManagerHelper> areas = FindComponent<AreaManagerHelper>(Inactive::Include);
    if (!areas)
        return nullptr;
    const Ref<Area> area = areas->GetAreaByAreaNumber(areaNumber);
    if (!area)
        return nullptr;
    const Ref<Transform> child = area->GetTransform()->Find(AreaTestPlayerPlacement::DefaultMarkerName);
    return child ? child->GetComponent<AreaTestPlayerPlacement>() : nullptr;
}

// The returned marker doubles as the sign of success: null means that the player or the marker was
// missing and nothing was moved.
Ref<AreaTestPlayerPlacement> AreaPlacementRuntime::PlaceAtArea(int areaNumber)
{
    const Ref<PlayerEntity> player = GetPlayerEntity();
    if (!player)
        return nullptr;
    const Ref<AreaTestPlayerPlacement> marker = GetAreaTestPlacement(areaNumber);
    if (!marker) {
        Log::Warning("No {} found for area {}.", "AreaTestPlayerPlacement", areaNumber);
        return nullptr;
    }
    Vec3 target = marker->GetTransform()->Position();
    const Ref<NavAgent> agent = player->GetComponent<NavAgent>();
    // With an agent, the target shifts to a mesh point within 5 of the marker. If there is none,
    // or no agent, the marker's own position is used.
    if (agent)
        if (const std::optional<Vec3> onMesh = Navigation::Sample(target, 5, NavAreaMask::All()))
            target = *onMesh;
    // The pose brings the rotation as well, which Warp is not given. The warp then takes the agent
    // to the same target, so that it does not go on from its old place on the mesh.
    player->GetTransform()->SetPose(target, marker->GetTransform()->Rotation());
    if (agent && agent->IsActiveAndEnabled())
        agent->Warp(target);
    return marker;
}

} // namespace Pelanor
