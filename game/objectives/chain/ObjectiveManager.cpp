/*
 * Runs the main chain as a loop over a saved index. The index picks an objective, which is set up,
 * started and announced; its completion saves the next index and schedules the next start after a
 * short pause. Past the last objective the index falls outside the list and the loop comes to
 * rest. CurrentObjective and CurrentObjectiveIndex agree while an objective runs, but during the
 * pause the index is already one ahead.
 */
#include "game/objectives/chain/ObjectiveManager.h"

#include "analytics/game/AnalyticsController.h"
#include "analytics/game/EventHelpers.h"
#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/tutorials/TutorialManager.h"

namespace Pelanor {

namespace {
constexpr float PauseBetweenObjectives = 0.5f;
}

namespace ObjectiveSystem {

REGISTER(ObjectiveManager, m_ObjectiveCollection, m_IconCollection, ObjectiveFocusCallback, StartPreviousObjective);

void ObjectiveManager::Start()
{
    // Initialize does not read the save, so a later call to it after this early return starts from
    // the index in memory, 0 by default.
    if (!TutorialManager::IsDone() || LevelManager::Instance->IsInDungeon())
        return;
    CurrentObjectiveIndex = SaveSystem::GetInt(IndexKey);
    // Passing false keeps the resumed objective from being reported to analytics as a fresh start
    // on each load.
    LevelController::WhenLevelLoaded({this, [this] { Initialize(false); }});
}

void ObjectiveManager::OnDestroy()
{
    if (CurrentObjective)
        CurrentObjective->OnDestroy();
}

void ObjectiveManager::Initialize(bool sendStartEvent)
{
    // Set before the start, so that handlers of OnObjectiveStarted already see it as true.
    // OnInitialized comes last, when CurrentObjective is set if the index was in range.
    IsInitialized = true;
    StartObjective(sendStartEvent);
    OnInitialized.Raise();
}

void ObjectiveManager::StartObjective(bool sendStartEvent)
{
    // With ten objectives the index reaches 10 after the last one. Nothing starts then, and
    // CurrentObjective still points at the completed tenth.
    if (!InRange(m_ObjectiveCollection->Objectives, CurrentObjectiveIndex))
        return;
    Objective& objective = *m_ObjectiveCollection->Objectives[CurrentObjectiveIndex];
    CurrentObjective = &objective;
    if (sendStartEvent) {
        AnalyticsController::SendObjectiveStartedEvents(objective.Title(), CurrentObjectiveNumber(),
                                                        PlayerLevelManager::Instance->CurrentPlayerXPLevel());
        if (CurrentObjectiveIndex == 0)
            FunnelEventHelper::SendObjectiveStartEvent();
    }

    objective.Initialize(std::string(ReadyKey));
    objective.Start();
    OnObjectiveStarted.Raise(objective);
    objective.ObjectiveReadyToCollectEvent.Subscribe(this,
                                                     [this] { OnObjectiveReadyToCollect.Raise(*CurrentObjective); });

    // Nobody was listening yet if it became ready as it started; a kind without an auto check would leave its row
    // unready and the chain stuck.
    if (objective.IsTaskCompletedAlready || objective.IsReadyToCollect)
        objective.SetAsReadyToCollect();
    objective.CheckIfAlreadyMet();
}

void ObjectiveManager::CompleteObjective(Objective& objective)
{
    // Sent before the index moves, since the number is derived from it: at index 4 this reports
    // objective 5, and after the increment it would report 6.
    AnalyticsController::SendObjectiveCompleteEvents(
        objective.Title(), CurrentObjectiveNumber(), GamePlayDataManager::Instance->CumulativeTimePlayed(),
        PlayerLevelManager::Instance->CurrentPlayerXPLevel(), objective.XPAmount);
    LevelController::Instance->ResetObjectiveTime();
    // Saved before the pause, so quitting during it resumes at the next objective instead of
    // repeating this one.
    SaveSystem::SetInt(IndexKey, ++CurrentObjectiveIndex);
    SaveSystem::Save();
    _nextStart = CallAfter(PauseBetweenObjectives, [this] { StartObjective(); });
}

void ObjectiveManager::ObjectiveFocusCallback()
{
    if (CurrentObjective)
        OnObjectiveFocusClicked.Raise(*CurrentObjective);
}

void ObjectiveManager::ForceCompleteObjective()
{
    if (CurrentObjective && !CurrentObjective->IsReadyToCollect)
        CurrentObjective->SetAsReadyToCollect();
}

void ObjectiveManager::ForceGoToNextObjective()
{
    // Twice within the pause would skip an objective.
    if (!CurrentObjective || CurrentObjective->IsComplete)
        return;
    // The order matters: the objective is made ready, then completed, and only then does the chain
    // move on.
    ForceCompleteObjective();
    CurrentObjective->Complete();
    CompleteObjective(*CurrentObjective);
}

void ObjectiveManager::StartPreviousObjective()
{
    // Nothing lies before the first objective; an index of -1 would start nothing and leave the chain behind.
    if (!CurrentObjective || CurrentObjectiveIndex <= 0)
        return;
    // The pending start and the old objective's tracker would both act on the objective started here.
    _nextStart.Stop();
    CurrentObjective->OnDestroy();
    // While objective index 5 runs, this goes back to 4. During the pause after 4 was completed
    // the index is already 5, so the same step restarts 4. Only the index in memory changes here;
    // the next completion writes it to the save.
    --CurrentObjectiveIndex;
    StartObjective();
}

} // namespace ObjectiveSystem

} // namespace Pelanor
