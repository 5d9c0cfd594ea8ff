/*
 * Runs what follows a level-up, one action at a time. A level-up stamps the play time, sorts the
 * registered actions and starts the first; the completion event of an action moves `_currentIndex`
 * on until the list is exhausted, when the index returns to zero and listeners are told.
 * `_pendingAction` is the one action whose event is subscribed, so a cancelled action can no
 * longer advance the sequence.
 */
#include "game/boot/levelup/LevelUpActionsController.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/walls/WallBlocksController.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/levels/UserLevelsData.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/liveops/levelup/LevelUpRewardUI.h"

#include <algorithm>

namespace Pelanor {

REGISTER(LevelUpActionsController, m_LevelUpRewardUI);

void LevelUpActionsController::OnCreate()
{
    Instance = this;
    _lastLeveledUpAt = SaveSystem::GetFloat(LastLeveledUpAtKey);
    _actions = {m_LevelUpRewardUI};
    AddWallController();
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &LevelUpActionsController::OnPlayerLevelledUp);
}

void LevelUpActionsController::OnDestroy()
{
    if (PlayerLevelManager::Instance)
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Unsubscribe(this,
                                                                     &LevelUpActionsController::OnPlayerLevelledUp);
    Cancel();
}

void LevelUpActionsController::AddWallController()
{
    // Looked for at creation and again at each level-up, since the walls may not exist yet the
    // first time.
    if (_wallController)
        return;
    _wallController = FindComponent<WallBlocksController>();
    if (_wallController)
        AddToILevelUpAction(_wallController);
}

void LevelUpActionsController::RemoveFromILevelUpAction(Ref<ILevelUpAction> action)
{
    // The running sequence keeps its place.
    const int index = IndexOf(_actions, action);
    // With `_currentIndex` at 1, removing entry 1 steps back to 0, and the increment on completion
    // lands on 1 again, where the next action has moved. An entry further on needs no shift.
    if (_isRunning && index >= 0 && index <= _currentIndex)
        --_currentIndex;
    RemoveFirst(_actions, action);
}

float LevelUpActionsController::GetTimePassedSinceLastLevelUp() const
{
    return GamePlayDataManager::Instance->CumulativeTimePlayed() - _lastLeveledUpAt;
}

int LevelUpActionsController::GetXpNeededToReachLevel(int xpLevel) const
{
    return PlayerLevelManager::Instance->PlayerLevelsData->GetDataAtTier(xpLevel - 2).m_CumulativeXpAmount;
}

int LevelUpActionsController::OrderOf(Ref<ILevelUpAction> action) const
{
    if (action.As<LevelUpRewardUI>())
        return RewardOrder;
    return action.As<WallBlocksController>() ? AreaUnlockOrder : UnorderedActionOrder;
}

void LevelUpActionsController::OnPlayerLevelledUp(int level)
{
    if (_isRunning)
        Cancel();
    _isRunning = true;

    AnalyticsController::SendPlayerXPLevelEvents(level);
    _lastLeveledUpAt = GamePlayDataManager::Instance->CumulativeTimePlayed();
    SaveSystem::SetFloat(LastLeveledUpAtKey, _lastLeveledUpAt);
    SaveSystem::Save();

    AddWallController();
    // Stable, so actions that share `UnorderedActionOrder` run in the order they were added.
    std::ranges::stable_sort(_actions, {}, [this](const Ref<ILevelUpAction>& action) { return OrderOf(action); });
    StartCurrentAction();
}

void LevelUpActionsController::StartCurrentAction()
{
    // An entry whose object has gone is passed over rather than started.
    while (InRange(_actions, _currentIndex) && !_actions[_currentIndex])
        ++_currentIndex;
    if (!InRange(_actions, _currentIndex)) {
        // Reset before the event is raised: listeners remove themselves there, and with
        // `_isRunning` still set that would push the index below zero.
        _currentIndex = 0;
        _isRunning = false;
        OnAllLevelUpActionsCompleted.Raise();
        return;
    }

    // Set and subscribed before the start, because an action may complete inside `StartAction`,
    // which re-enters this method for the next one.
    const Ref<ILevelUpAction> action = _pendingAction = _actions[_currentIndex];
    action->OnLevelUpActionCompleted.Subscribe(this, &LevelUpActionsController::OnActionCompleted);
    try {
        action->StartAction();
    } catch (const std::exception& error) {
        Loop::ReportException(error, action.GetObject());
        // An action that completed before it threw has already given up `_pendingAction`, and
        // counting it again would skip the next one.
        if (_pendingAction == action)
            OnActionCompleted();
    }
}

void LevelUpActionsController::OnActionCompleted()
{
    StopAwaiting();
    ++_currentIndex;
    StartCurrentAction();
}

// The cancelled action goes on on screen, but is no longer awaited and is not told.
void LevelUpActionsController::Cancel()
{
    if (_actions.empty())
        return;
    StopAwaiting();
    _currentIndex = 0;
    _isRunning = false;
}

void LevelUpActionsController::StopAwaiting()
{
    if (const Ref<ILevelUpAction> action = std::exchange(_pendingAction, nullptr))
        action->OnLevelUpActionCompleted.UnsubscribeAll(this);
}

} // namespace Pelanor
