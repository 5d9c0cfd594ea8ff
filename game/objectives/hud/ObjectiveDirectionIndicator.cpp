/*
 * Steers one arrow by the events of the objective chain. A started objective hands over its focus
 * target: a fixed transform is aimed at directly, while a group is kept in _lastFocusOnEntity so
 * that spawns, deaths and the arrow coming into view can pick the nearest member again. The ready
 * event hides the arrow until an objective with a target starts. ObjectiveManager and EnemyMonitor
 * must have their instances set before Start runs, because it subscribes to both.
 */
#include "game/objectives/hud/ObjectiveDirectionIndicator.h"

#include "engine/content/Register.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/hud/TargetIndicator.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/PlayerPosition.h"

namespace Pelanor {

REGISTER(ObjectiveDirectionIndicator, m_DisableBaseIndicatorForTransform, m_BaseIndicator,
         m_ShowNextTargetFromObjective, m_ShowNextTargetTillObjective, m_NextTargetTextHolder);

void ObjectiveDirectionIndicator::OnCreate()
{
    _targetIndicator = GetComponentInChildren<TargetIndicator>(Inactive::Include);
    _targetIndicator->OnGotVisible.Subscribe(this, &ObjectiveDirectionIndicator::OnTargetIndicatorVisible);
}

void ObjectiveDirectionIndicator::Start()
{
    // Hidden before the catch-up call below, which may show the arrow again; in the other order
    // that call would be undone.
    _targetIndicator->SetObjectActive(false);
    ObjectiveManager& chain = *ObjectiveManager::Instance;
    chain.OnObjectiveStarted.Subscribe(this, &ObjectiveDirectionIndicator::OnObjectiveStarted);
    chain.OnObjectiveReadyToCollect.Subscribe(this, &ObjectiveDirectionIndicator::OnObjectiveReadyToCollect);
    chain.OnObjectiveFocusClicked.Subscribe(this, &ObjectiveDirectionIndicator::OnObjectiveFocusClicked);
    EnemyMonitor::Instance->EnemySpawnEvent.Subscribe(this, &ObjectiveDirectionIndicator::OnEntitySpawned);
    EnemyMonitor::Instance->EnemyDeathEvent.Subscribe(this, &ObjectiveDirectionIndicator::OnEntityDied);
    // One already ready when the scene starts would otherwise keep an arrow that its ready event hid.
    if (chain.CurrentObjective && !chain.CurrentObjective->IsReadyToCollect)
        OnObjectiveStarted(*chain.CurrentObjective);
}

// The text can be switched on itself while a parent is off, and then it does not count as shown.
// Once it has been seen and disappears that way, its own switch is turned off too, so it does not
// return with the parent. A text not yet seen stays on and waits for its parent.
void ObjectiveDirectionIndicator::Update()
{
    if (!CheckForShowingNextTarget())
        return;
    const bool shown = m_NextTargetTextHolder->IsActiveInHierarchy();
    if (!shown && _wasNextTutorialShownAfterCurrentObjective)
        m_NextTargetTextHolder->SetActive(false);
    if (shown)
        _wasNextTutorialShownAfterCurrentObjective = true;
}

void ObjectiveDirectionIndicator::OnObjectiveStarted(Objective& objective)
{
    if (ObjectiveManager::Instance->CurrentObjectiveIndex == 0)
        return;
    // Cleared first, so that an objective without a usable target does not leave FindClosestEnemy
    // working on the previous group.
    _targetTransform = nullptr;
    _lastFocusOnEntity = nullptr;
    const IFocusTarget* target = objective.FindFocusTarget();
    if (dynamic_cast<const ObjectiveFocusOnTransform*>(target)) {
        Aim(target->GetFocusTransform());
    } else if (const auto* group = dynamic_cast<const ObjectiveFocusOnEntity*>(target)) {
        _targetTransform = group->GetClosestFocusTransform(PlayerPosition());
        _lastFocusOnEntity = group;
    }

    // Restored before the check for a target, so that an objective with nothing to point at also
    // brings the base's arrow back.
    if (_turnedOffBaseIndicator)
        m_BaseIndicator->SetActive(true);
    if (!_targetTransform)
        return;

    if (CheckForShowingNextTarget()) {
        m_NextTargetTextHolder->SetActive(true);
        _wasNextTutorialShownAfterCurrentObjective = false;
    } else {
        m_NextTargetTextHolder->SetActive(false);
    }
    // Aimed before it is shown, so the arrow does not come up pointing at the old target.
    Aim(_targetTransform);
    _targetIndicator->SetObjectActive(true);
    _targetIndicator->Pop();
    if (_targetTransform == m_DisableBaseIndicatorForTransform) {
        m_BaseIndicator->SetActive(false);
        _turnedOffBaseIndicator = true;
    }
}

void ObjectiveDirectionIndicator::OnObjectiveReadyToCollect(Objective&) { _targetIndicator->SetObjectActive(false); }

void ObjectiveDirectionIndicator::OnObjectiveFocusClicked(Objective&)
{
    CallAfter(3.5f, [this] { _targetIndicator->Pop(); });
}

void ObjectiveDirectionIndicator::OnEntitySpawned(Ref<EnemyEntity>) { FindClosestEnemy(true); }

void ObjectiveDirectionIndicator::OnEntityDied(Ref<EnemyEntity>) { FindClosestEnemy(false); }

void ObjectiveDirectionIndicator::OnTargetIndicatorVisible() { FindClosestEnemy(false); }

void ObjectiveDirectionIndicator::Aim(Ref<Transform> target)
{
    _targetTransform = target;
    _targetIndicator->SetTarget(target);
}

// Does nothing unless the objective aims at a group. With keepLastEnemyIfClose, a living target
// nearer than 10 is kept, so the arrow does not jump with each spawn: at 8 it stays, at 12 the
// nearest is chosen anew. A dead target is also left alone here, as the death event passes false
// and always chooses again.
void ObjectiveDirectionIndicator::FindClosestEnemy(bool keepLastEnemyIfClose)
{
    if (!_lastFocusOnEntity || !_targetTransform)
        return;
    if (keepLastEnemyIfClose) {
        const Ref<EnemyEntity> enemy = _targetTransform->GetComponent<EnemyEntity>();
        if (!enemy || enemy->IsDead || Math::Distance(_targetTransform->Position(), PlayerPosition()) < 10)
            return;
    }
    Aim(_lastFocusOnEntity->GetClosestFocusTransform(PlayerPosition()));
}

// Both ends count: with the defaults 2 and 5, objectives 2 to 5 show the text and number 6 does
// not.
bool ObjectiveDirectionIndicator::CheckForShowingNextTarget() const
{
    const int number = ObjectiveManager::Instance->CurrentObjectiveNumber();
    return number >= m_ShowNextTargetFromObjective && number <= m_ShowNextTargetTillObjective;
}

} // namespace Pelanor
