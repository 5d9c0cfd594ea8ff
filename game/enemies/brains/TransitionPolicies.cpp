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
    if (active)
        OnAttackStarted();
    else
        CallAppropriateResetRun();
}

void BaseTransitionPolicy::CallAppropriateResetRun()
{
    if (_delayBeforeResettingTransitionPolicy > 0)
        _resetRunCountTween = Tween::Delay(this, _delayBeforeResettingTransitionPolicy, [this] { ResetRun(); });
    else
        ResetRun();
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

std::optional<int> BaseTransitionPolicy::OfferIfReady(int index) const
{
    EnemySimpleAttackState* state = StateAt(index);
    return state && state->CanTransitionTo() ? std::optional(index) : std::nullopt;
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

std::optional<int> SequentialTransitionPolicy::HandleAttackStateTransitionLogic()
{
    if (m_AllowedStateIndexList.empty())
        return {};
    const int position = NextPosition();
    const std::optional<int> offer = OfferIfReady(m_AllowedStateIndexList[position].Index);
    if (offer)
        _lastSuggestedAllowedStateIndex = position;
    return offer;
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

void SequentialTransitionPolicy::OnAttackStarted()
{
    _currentAllowedStateIndex = _lastSuggestedAllowedStateIndex;
    if (_currentAllowedStateIndex == Count(m_AllowedStateIndexList) - 1)
        ++CycleCompletedCount;
}

void SequentialTransitionPolicy::ResetRun()
{
    Base::ResetRun();
    _currentAllowedStateIndex = -1;
}

void WeightedRandomTransitionPolicy::Initialize(const AttackStates& attackStates, float delay)
{
    Base::Initialize(attackStates, delay);
    _totalWeight = SumOfWeights(m_WeightedStateList);
}

std::optional<int> WeightedRandomTransitionPolicy::HandleAttackStateTransitionLogic()
{
    const auto& list = m_WeightedStateList;
    return OfferIfReady(list.empty() ? 0 : list[DrawByWeight(list, _totalWeight)].StateIndex.Index);
}

void WeightedRandomTransitionPolicy::OnAttackStarted()
{
    if (++_runCount != Count(m_WeightedStateList))
        return;
    _runCount = 0;
    ++CycleCompletedCount;
}

void WeightedRandomTransitionPolicy::ResetRun()
{
    Base::ResetRun();
    _runCount = 0;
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

std::optional<int> WeightedRandomWithCollectionTransitionPolicy::HandleAttackStateTransitionLogic()
{
    const BaseTransitionPolicy* current = PolicyAt(_currentCollectionIndex);
    const bool goesOn = current && current->CycleCompletedCount == 0;
    const auto& list = m_WeightedStateCollections;
    const int collection = goesOn ? _currentCollectionIndex : list.empty() ? -1 : DrawByWeight(list, _totalWeight);
    // Without a collection, or when it offers nothing, the first attack is tried.
    BaseTransitionPolicy* policy = PolicyAt(collection);
    const int next = policy ? policy->HandleAttackStateTransitionLogic().value_or(0) : 0;
    const std::optional<int> offer = OfferIfReady(next);
    if (offer)
        _lastSuggestedCollectionIndex = collection;
    return offer;
}

void WeightedRandomWithCollectionTransitionPolicy::OnAttackStarted()
{
    _currentCollectionIndex = _lastSuggestedCollectionIndex;
    ++_runCount;
    BaseTransitionPolicy* policy = PolicyAt(_currentCollectionIndex);
    if (!policy)
        return;
    if (policy->CycleCompletedCount > 0)
        policy->SetAttackStateAsActive(false);
    policy->SetAttackStateAsActive(true);
    if (policy->CycleCompletedCount > 0) {
        _runCount = 1;
        ++CycleCompletedCount;
    }
}

void WeightedRandomWithCollectionTransitionPolicy::ResetRun()
{
    Base::ResetRun();
    _runCount = 0;
    _currentCollectionIndex = -1;
    for (const WeightedStateCollection& collection : m_WeightedStateCollections)
        if (collection.TransitionPolicy)
            collection.TransitionPolicy->SetAttackStateAsActive(false);
}

} // namespace Pelanor
