#include "game/objectives/hud/ObjectiveDirectionIndicator.h"

#include "engine/content/Register.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/hud/TargetIndicator.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/targets/FocusTargets.h"

namespace Pelanor {

REGISTER(ObjectiveDirectionIndicator, m_DisableBaseIndicatorForTransform, m_BaseIndicator,
         m_ShowNextTargetFromObjective, m_ShowNextTargetTillObjective, m_NextTargetTextHolder);

void ObjectiveDirectionIndicator::OnCreate()
{
    _targetIndicator = GetComponentInChildren<TargetIndicator>(Inactive::Include);
    _targetIndicator->OnGotVisible.Subscribe(this, [this] { FindClosestEnemy(false); });
}

void ObjectiveDirectionIndicator::Start()
{
    _targetIndicator->SetObjectActive(false);
    ObjectiveManager& chain = *ObjectiveManager::Instance;
    chain.OnObjectiveStarted.Subscribe(this, &ObjectiveDirectionIndicator::OnObjectiveStarted);
    chain.OnObjectiveReadyToCollect.Subscribe(this, [this] { _targetIndicator->SetObjectActive(false); });
    chain.OnObjectiveFocusClicked.Subscribe(this, [this] { CallAfter(3.5f, [this] { _targetIndicator->Pop(); }); });
    EnemyMonitor::Instance->EnemySpawnEvent.Subscribe(this, [this] { FindClosestEnemy(true); });
    EnemyMonitor::Instance->EnemyDeathEvent.Subscribe(this, [this] { FindClosestEnemy(false); });
    // One already ready when the scene starts would otherwise keep an arrow that its ready event hid.
    if (chain.CurrentObjective && !chain.CurrentObjective->IsReadyToCollect)
        OnObjectiveStarted(*chain.CurrentObjective);
}

void ObjectiveDirectionIndicator::Update()
{
    if (!CheckForShowingNextTarget())
        return;
    if (m_NextTargetTextHolder->IsActiveInHierarchy())
        _wasNextTutorialShownAfterCurrentObjective = true;
    else if (_wasNextTutorialShownAfterCurrentObjective)
        m_NextTargetTextHolder->SetActive(false);
}

void ObjectiveDirectionIndicator::OnObjectiveStarted(Objective& objective)
{
    if (ObjectiveManager::Instance->CurrentObjectiveIndex == 0)
        return;
    const IFocusTarget* target = objective.FindFocusTarget();
    _lastFocusOnEntity = dynamic_cast<const ObjectiveFocusOnEntity*>(target);
    if (_lastFocusOnEntity)
        _targetIndicator->AimAtClosest(*_lastFocusOnEntity);
    else
        _targetIndicator->SetTarget(dynamic_cast<const ObjectiveFocusOnTransform*>(target) ? target->GetFocusTransform()
                                                                                           : nullptr);

    if (_turnedOffBaseIndicator)
        m_BaseIndicator->SetActive(true);
    const Ref<Transform> aim = _targetIndicator->GetCurrentTarget();
    if (!aim)
        return;

    if (CheckForShowingNextTarget()) {
        m_NextTargetTextHolder->SetActive(true);
        _wasNextTutorialShownAfterCurrentObjective = false;
    } else {
        m_NextTargetTextHolder->SetActive(false);
    }
    _targetIndicator->SetObjectActive(true);
    _targetIndicator->Pop();
    if (aim == m_DisableBaseIndicatorForTransform) {
        m_BaseIndicator->SetActive(false);
        _turnedOffBaseIndicator = true;
    }
}

void ObjectiveDirectionIndicator::FindClosestEnemy(bool keepLastEnemyIfClose)
{
    if (!_lastFocusOnEntity || !_targetIndicator->GetCurrentTarget())
        return;
    if (!keepLastEnemyIfClose || _targetIndicator->DistanceToLivingEnemy().value_or(0) >= 10)
        _targetIndicator->AimAtClosest(*_lastFocusOnEntity);
}

bool ObjectiveDirectionIndicator::CheckForShowingNextTarget() const
{
    const int number = ObjectiveManager::Instance->CurrentObjectiveNumber();
    return number >= m_ShowNextTargetFromObjective && number <= m_ShowNextTargetTillObjective;
}

} // namespace Pelanor
