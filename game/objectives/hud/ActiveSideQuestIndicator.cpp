/*
 * Keeps one on-screen arrow on a single tracked target, and hands out further arrows to side
 * quests from a pool. Clicks, quest status changes and objective events lead to SetActiveTarget,
 * which stores the target and resolves it to a transform; no target, a completed quest or a
 * missing transform hides the arrow. Where the target is a group of entities, spawn and death
 * events re-aim the arrow at the closest one without changing ActiveTarget. OnCreate has to run
 * before the handlers, since they use the arrow it finds.
 */
#include "game/objectives/hud/ActiveSideQuestIndicator.h"

#include "engine/content/Register.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/hud/AllSideQuestDropDownUI.h"
#include "game/objectives/hud/TargetIndicator.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/AllSideQuestManager.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/PlayerPosition.h"

namespace Pelanor {

REGISTER(ActiveSideQuestIndicator);
REGISTER(AllSideQuestsTargetIndicatorUI);

void ActiveSideQuestIndicator::OnCreate()
{
    Instance = this;
    // The arrow may be placed switched off in the scene, so inactive children are searched too.
    _targetIndicator = GetComponentInChildren<TargetIndicator>(Inactive::Include);
    _targetIndicator->SetObjectActive(false);
    _playerTransform = PlayerTransform();
}

void ActiveSideQuestIndicator::Start()
{
    // The arrow coming into view searches for the closest enemy afresh, as a death does; a spawn
    // may keep the last one.
    _targetIndicator->OnGotVisible.Subscribe(this, &ActiveSideQuestIndicator::OnTargetIndicatorVisible);
    AllSideQuestDropDownUI::Instance->OnSideQuestItemClicked.Subscribe(
        this, &ActiveSideQuestIndicator::OnSideQuestItemClicked);
    AllSideQuestManager::Instance->OnSideQuestStatusChanged.Subscribe(
        this, &ActiveSideQuestIndicator::OnSideQuestStatusChanged);
    EnemyMonitor::Instance->EnemySpawnEvent.Subscribe(this, &ActiveSideQuestIndicator::OnEntitySpawned);
    EnemyMonitor::Instance->EnemyDeathEvent.Subscribe(this, &ActiveSideQuestIndicator::OnEntityDied);

    ObjectiveManager& chain = *ObjectiveManager::Instance;
    chain.OnObjectiveStarted.Subscribe(this, &ActiveSideQuestIndicator::OnObjectiveStarted);
    chain.OnObjectiveReadyToCollect.Subscribe(this, &ActiveSideQuestIndicator::OnObjectiveReadyToCollect);
}

void ActiveSideQuestIndicator::Update()
{
    // ActiveTarget is a public field and can be cleared without SetActiveTarget; this check hides
    // the arrow in that case.
    if (!ActiveTarget)
        _targetIndicator->SetObjectActive(false);
}

Ref<BaseSideQuest> ActiveSideQuestIndicator::ActiveSideQuest() const
{
    // The cast gives null, and so an empty reference, when the main objective's target is tracked
    // or nothing is.
    return dynamic_cast<BaseSideQuest*>(ActiveTarget);
}

void ActiveSideQuestIndicator::OnSideQuestItemClicked(Ref<BaseSideQuest> quest) { SetActiveTarget(quest.Get()); }

void ActiveSideQuestIndicator::SetActiveTarget(IFocusTarget* target)
{
    ActiveTarget = target;
    ShowIndicatorForActiveTarget();
}

IFocusTarget* ActiveSideQuestIndicator::GetActiveTarget()
{
    // Side quests go before the main objective here: the first in list order that is unfinished
    // and has a transform wins.
    for (const Ref<BaseSideQuest>& quest : AllSideQuestManager::Instance->SideQuests)
        if (IsValidSideQuest(*quest))
            return quest.Get();
    const Objective* objective = ObjectiveManager::Instance->CurrentObjective;
    return IsValidCurrentObjective(objective) ? objective->FindFocusTarget() : nullptr;
}

bool ActiveSideQuestIndicator::IsValidSideQuest(const BaseSideQuest& quest)
{
    return !quest.IsCompleted() && quest.GetFocusTransform();
}

bool ActiveSideQuestIndicator::IsValidCurrentObjective(const Objective* objective)
{
    // The null and completion checks come before FindFocusTarget, so a null objective is a legal
    // argument and yields false.
    const IFocusTarget* target = objective && !objective->IsComplete ? objective->FindFocusTarget() : nullptr;
    return target && target->GetFocusTransform();
}

bool ActiveSideQuestIndicator::IsTargetCompleted(const IFocusTarget* target)
{
    // Completion is known here for side quests alone; for another kind of target, or null, the
    // answer is false.
    const auto* quest = dynamic_cast<const BaseSideQuest*>(target);
    return quest && quest->IsCompleted();
}

bool ActiveSideQuestIndicator::IsValidActiveTarget(const IFocusTarget* target)
{
    return target && !IsTargetCompleted(target) && target->GetFocusTransform();
}

void ActiveSideQuestIndicator::CheckAndSetActiveTarget(const Objective* objective)
{
    // An unfinished objective with a focus target wins at once. Otherwise the switch to a side
    // quest waits one second of unscaled time, so a paused game doesn't hold it back, and the old
    // target stays set meanwhile.
    if (!objective || !TrySetActiveTargetFromObjective(*objective))
        CallAfter(1, &ActiveSideQuestIndicator::TrySetFirstAvailableSideQuest, TimeMode::Unscaled);
}

bool ActiveSideQuestIndicator::TrySetActiveTargetFromObjective(const Objective& objective)
{
    if (objective.IsComplete || !objective.FindFocusTarget())
        return false;
    SetActiveTarget(objective.FindFocusTarget());
    return true;
}

void ActiveSideQuestIndicator::TrySetFirstAvailableSideQuest()
{
    const std::vector<Ref<BaseSideQuest>>& quests = AllSideQuestManager::Instance->SideQuests;
    // An empty list passes null on, which clears the tracked target and hides the arrow.
    SetActiveTarget(quests.empty() ? nullptr : quests.front().Get());
}

void ActiveSideQuestIndicator::OnObjectiveReadyToCollect(Objective& objective)
{
    // An objective that isn't focusable, or whose target isn't the tracked one, changes nothing,
    // so a side quest picked by the player stays tracked.
    const auto* focusable = dynamic_cast<const IFocusableObjective*>(&objective);
    if (focusable && focusable->FocusTarget() == ActiveTarget)
        TrySetFirstAvailableSideQuest();
}

void ActiveSideQuestIndicator::OnSideQuestStatusChanged(Ref<BaseSideQuest> quest)
{
    if (quest->IsCompleted() && quest == ActiveSideQuest())
        CheckAndSetActiveTarget(ObjectiveManager::Instance->CurrentObjective);
    // A quest that is ready to collect takes the arrow over even when another target is being
    // tracked.
    if (quest->IsReadyToCollect() || !ActiveTarget)
        SetActiveTarget(quest.Get());
}

void ActiveSideQuestIndicator::ShowIndicatorForActiveTarget()
{
    const Ref<BaseSideQuest> quest = ActiveSideQuest();
    // For a side quest the entity group is looked for behind the quest, on its own focus target.
    // Other targets leave null here, and that null is what switches the enemy search off.
    _lastFocusOnEntity = dynamic_cast<const ObjectiveFocusOnEntity*>(quest ? quest->GetFocusTarget() : ActiveTarget);

    ShowTargetIndicator(GetTargetTransform());
}

void ActiveSideQuestIndicator::ShowTargetIndicator(Ref<Transform> aim)
{
    _targetTransform = aim;
    if (!aim) {
        _targetIndicator->SetObjectActive(false);
        return;
    }
    _targetIndicator->SetObjectActive(true);
    // Compared before SetTarget changes the current target, so the arrow pops for a new aim and
    // not when the same transform is shown again.
    if (aim != _targetIndicator->GetCurrentTarget())
        _targetIndicator->Pop();
    _targetIndicator->SetTarget(aim);
}

Ref<Transform> ActiveSideQuestIndicator::GetTargetTransform() const
{
    if (!ActiveTarget || IsTargetCompleted(ActiveTarget))
        return {};
    // A group is aimed at by distance from the player, so the result can differ from call to call
    // as the player moves.
    if (const auto* group = dynamic_cast<const ObjectiveFocusOnEntity*>(ActiveTarget))
        return group->GetClosestFocusTransform(PlayerPoint());
    return ActiveTarget->GetFocusTransform();
}

void ActiveSideQuestIndicator::FindClosestEnemy(bool keepLastEnemy)
{
    // Enemy events do nothing while a fixed target is followed or nothing is aimed at.
    if (!_lastFocusOnEntity || !_targetTransform)
        return;
    if (keepLastEnemy && ShouldKeepCurrentEnemy())
        return;
    UpdateTargetToClosestEnemy();
}

// Unlike the main objective's arrow, this one stays on a far enemy and leaves a near one.
bool ActiveSideQuestIndicator::ShouldKeepCurrentEnemy() const
{
    const Ref<EnemyEntity> enemy = _targetTransform->GetComponent<EnemyEntity>();
    // For example, a living enemy 12 units away is kept when another spawns, while at 6 units the
    // search runs again.
    return enemy && !enemy->IsDead && Math::Distance(_targetTransform->Position(), PlayerPoint()) >= 10;
}

void ActiveSideQuestIndicator::UpdateTargetToClosestEnemy()
{
    _targetTransform = _lastFocusOnEntity->GetClosestFocusTransform(PlayerPoint());
    _targetIndicator->SetTarget(_targetTransform);
}

// The crab can come into the level after the HUD, so an empty cache is filled on first use.
Vec3 ActiveSideQuestIndicator::PlayerPoint() const
{
    if (!_playerTransform)
        _playerTransform = PlayerTransform();
    // Without a player yet, distances are measured from the origin, so callers need no empty
    // check.
    return _playerTransform ? _playerTransform->Position() : Vec3(0);
}

void AllSideQuestsTargetIndicatorUI::OnCreate()
{
    // The arrows placed under this object form the pool, and their number caps how many quests can
    // have one at once.
    _idle = GetComponentsInChildren<TargetIndicator>(Inactive::Include);
    for (const Ref<TargetIndicator>& arrow : _idle)
        arrow->SetObjectActive(false);
    AllSideQuestManager::Instance->OnSideQuestStatusChanged.Subscribe(
        this, &AllSideQuestsTargetIndicatorUI::UpdateTargetIndicatorForSideQuest);
}

void AllSideQuestsTargetIndicatorUI::UpdateTargetIndicatorForSideQuest(Ref<BaseSideQuest> quest)
{
    if (!_activeTargetIndicatorDict.contains(quest)) {
        // A completed quest needs no arrow, and with the pool empty the quest goes without.
        // Nothing is recorded in either case, so its next status change tries again.
        if (quest->IsCompleted() || _idle.empty())
            return;
        _activeTargetIndicatorDict[quest] = _idle.front();
        _idle.erase(_idle.begin());
    }
    const Ref<TargetIndicator> arrow = _activeTargetIndicatorDict[quest];
    // A null target makes the line below hide the arrow before it goes back to the pool. A running
    // quest without a transform is hidden too, but keeps its arrow.
    arrow->SetTarget(quest->IsCompleted() ? nullptr : quest->GetFocusTransform());
    arrow->SetObjectActive(static_cast<bool>(arrow->GetCurrentTarget()));
    if (quest->IsCompleted()) {
        // With two arrows and three quests, the third gets one after another quest has completed
        // and its own status changes again.
        _idle.push_back(arrow);
        _activeTargetIndicatorDict.erase(quest);
    }
}

} // namespace Pelanor
