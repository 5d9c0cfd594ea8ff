#include "game/enemies/brains/TransitionPolicies.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "game/enemies/states/attack/EnemySimpleAttackState.h"

namespace Pelanor {

REGISTER(BaseTransitionPolicy);
REGISTER(SimpleTransitionPolicy, m_AllowAllStates, m_AllowedStateIndexList);
REGISTER(SequentialTransitionPolicy);
REGISTER(WeightedRandomTransitionPolicy, m_WeightedStateList);
REGISTER(WeightedRandomWithCollectionTransitionPolicy, m_WeightedStateCollections);

namespace {

template<class Entry>
int SumOfWeights(const std::vector<Entry>& entries)
{
    int total = 0;
    for (const Entry& entry : entries)
        total += entry.Weight;
    return total;
}

/// The first when no entry has any weight.
template<class Entry>
int DrawByWeight(const std::vector<Entry>& entries, int totalWeight)
{
    int roll = Random::Range(0, std::max(totalWeight, 0));
    for (int i = 0; i < Count(entries); ++i) {
        roll -= entries[i].Weight;
        if (roll < 0)
            return i;
    }
    return 0;
}

} // namespace

void StateIndex::ReadFrom(const Node& node, LoadContext& context) { Read(Index, node, context); }

void BaseTransitionPolicy::Initialize(const AttackStates& attackStates, float delay)
{
    _attackStates = attackStates;
    _delayBeforeResettingTransitionPolicy = delay;
}

void BaseTransitionPolicy::SetAttackStateAsActive(bool active)
{
    IsAttackStateActive = active;
    _resetRunCountTween.Kill();
}

void BaseTransitionPolicy::CallAppropriateResetRun()
{
    if (_delayBeforeResettingTransitionPolicy > 0) {
        _resetRunCountTween.Kill();
        _resetRunCountTween = Tween::Delay(this, _delayBeforeResettingTransitionPolicy, [this] { ResetRun(); });
    } else {
        ResetRun();
    }
}

int BaseTransitionPolicy::GetCurrentStateIndex() const
{
    for (int i = 0; i < Count(_attackStates); ++i)
        if (_attackStates[i] && _attackStates[i]->IsActive)
            return i;
    return -1;
}

EnemySimpleAttackState* BaseTransitionPolicy::StateAt(int index) const
{
    return InRange(_attackStates, index) ? _attackStates[index].get() : nullptr;
}

bool BaseTransitionPolicy::CanStart(int index) const
{
    EnemySimpleAttackState* state = StateAt(index);
    return state && state->CanTransitionTo();
}

void SimpleTransitionPolicy::Initialize(const AttackStates& attackStates, float delay)
{
    Base::Initialize(attackStates, delay);
    if (!m_AllowAllStates)
        return;
    m_AllowedStateIndexList.clear();
    for (int i = 0; i < Count(attackStates); ++i)
        m_AllowedStateIndexList.push_back({i});
}

bool SequentialTransitionPolicy::HandleAttackStateTransitionLogic(int& nextIndex)
{
    // An empty list would have no position to wrap to.
    if (m_AllowedStateIndexList.empty()) {
        nextIndex = -1;
        return false;
    }
    const int position = NextPosition();
    nextIndex = m_AllowedStateIndexList[position].Index;
    if (CanStart(nextIndex)) {
        _lastSuggestedAllowedStateIndex = position;
        return true;
    }
    nextIndex = -1;
    return false;
}

int SequentialTransitionPolicy::CurrentPosition() const
{
    // The list may name an attack twice, so the remembered position is trusted where it fits.
    const int active = GetCurrentStateIndex();
    const int remembered = _currentAllowedStateIndex;
    if (remembered >= 0 && (active < 0 || m_AllowedStateIndexList[remembered].Index == active))
        return remembered;
    for (int i = 0; active >= 0 && i < Count(m_AllowedStateIndexList); ++i)
        if (m_AllowedStateIndexList[i].Index == active)
            return i;
    return -1;
}

int SequentialTransitionPolicy::NextPosition() const
{
    const int position = CurrentPosition();
    const EnemySimpleAttackState* last = position >= 0 ? StateAt(m_AllowedStateIndexList[position].Index) : nullptr;
    if (last && !last->WasCompletedSuccessfully)
        return position;
    return (position + 1) % Count(m_AllowedStateIndexList);
}

void SequentialTransitionPolicy::SetAttackStateAsActive(bool active)
{
    Base::SetAttackStateAsActive(active);
    if (!active)
        return CallAppropriateResetRun();
    _currentAllowedStateIndex = _lastSuggestedAllowedStateIndex;
    if (_currentAllowedStateIndex == Count(m_AllowedStateIndexList) - 1)
        ++CycleCompletedCount;
}

void SequentialTransitionPolicy::ResetRun()
{
    CycleCompletedCount = 0;
    _currentAllowedStateIndex = -1;
}

void WeightedRandomTransitionPolicy::Initialize(const AttackStates& attackStates, float delay)
{
    Base::Initialize(attackStates, delay);
    _totalWeight = SumOfWeights(m_WeightedStateList);
}

bool WeightedRandomTransitionPolicy::HandleAttackStateTransitionLogic(int& nextIndex)
{
    const auto& list = m_WeightedStateList;
    nextIndex = list.empty() ? 0 : list[DrawByWeight(list, _totalWeight)].StateIndex.Index;
    return CanStart(nextIndex);
}

void WeightedRandomTransitionPolicy::SetAttackStateAsActive(bool active)
{
    Base::SetAttackStateAsActive(active);
    if (!active)
        return CallAppropriateResetRun();
    if (++_runCount != Count(m_WeightedStateList))
        return;
    _runCount = 0;
    ++CycleCompletedCount;
}

void WeightedRandomTransitionPolicy::ResetRun()
{
    _runCount = 0;
    CycleCompletedCount = 0;
}

void WeightedRandomWithCollectionTransitionPolicy::Initialize(const AttackStates& attackStates, float delay)
{
    Base::Initialize(attackStates, delay);
    _totalWeight = SumOfWeights(m_WeightedStateCollections);
    for (const WeightedStateCollection& collection : m_WeightedStateCollections)
        if (collection.TransitionPolicy)
            collection.TransitionPolicy->Initialize(attackStates, -1);
}

BaseTransitionPolicy* WeightedRandomWithCollectionTransitionPolicy::PolicyAt(int collection) const
{
    const auto& list = m_WeightedStateCollections;
    return InRange(list, collection) ? list[collection].TransitionPolicy.get() : nullptr;
}

bool WeightedRandomWithCollectionTransitionPolicy::HandleAttackStateTransitionLogic(int& nextIndex)
{
    nextIndex = 0;
    const BaseTransitionPolicy* current = PolicyAt(_currentCollectionIndex);
    const bool goesOn = current && current->CycleCompletedCount == 0;
    const auto& list = m_WeightedStateCollections;
    const int collection = goesOn ? _currentCollectionIndex : list.empty() ? -1 : DrawByWeight(list, _totalWeight);
    // Without a collection, or when it offers nothing, the first attack is tried.
    int offered = 0;
    if (BaseTransitionPolicy* policy = PolicyAt(collection);
        policy && policy->HandleAttackStateTransitionLogic(offered))
        nextIndex = offered;
    if (!CanStart(nextIndex))
        return false;
    _lastSuggestedCollectionIndex = collection;
    return true;
}

void WeightedRandomWithCollectionTransitionPolicy::SetAttackStateAsActive(bool active)
{
    if (!active) {
        Base::SetAttackStateAsActive(false);
        return CallAppropriateResetRun();
    }
    _currentCollectionIndex = _lastSuggestedCollectionIndex;
    ++_runCount;
    if (BaseTransitionPolicy* policy = PolicyAt(_currentCollectionIndex)) {
        if (policy->CycleCompletedCount > 0)
            policy->SetAttackStateAsActive(false);
        policy->SetAttackStateAsActive(true);
        if (policy->CycleCompletedCount > 0) {
            _runCount = 1;
            ++CycleCompletedCount;
        }
    }
    Base::SetAttackStateAsActive(true);
}

void WeightedRandomWithCollectionTransitionPolicy::ResetRun()
{
    _runCount = 0;
    _currentCollectionIndex = -1;
    CycleCompletedCount = 0;
    for (const WeightedStateCollection& collection : m_WeightedStateCollections)
        if (collection.TransitionPolicy)
            collection.TransitionPolicy->SetAttackStateAsActive(false);
}

} // namespace Pelanor
