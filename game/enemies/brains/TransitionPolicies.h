#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

#include <memory>

namespace Pelanor {

namespace Characters::Enemy::FSM::States {
class EnemySimpleAttackState;
} // namespace Characters::Enemy::FSM::States
using Characters::Enemy::FSM::States::EnemySimpleAttackState;
using AttackStates = std::vector<std::shared_ptr<EnemySimpleAttackState>>;

namespace Characters::Enemy::FSM::Brains::TransitionPolicies {

/// A position in the brain's list of attacks. Content writes the bare number.
struct StateIndex {
    int Index = 0;

    void ReadFrom(const Node& node, LoadContext& context);
};

/// Chooses the next of a brain's attacks. A run lasts for as long as one attack follows another.
class BaseTransitionPolicy : public Serializable {
    ENGINE_TYPE(BaseTransitionPolicy, Serializable)

public:
    /// With a delay above 0, a run survives a break that long.
    virtual void Initialize(const AttackStates& attackStates, float delay);
    /// Whether the attack at `nextIndex`, a position in the brain's list, can begin now.
    virtual bool HandleAttackStateTransitionLogic(int& nextIndex) = 0;
    /// Called at every change of state: whether the new one is an attack.
    virtual void SetAttackStateAsActive(bool active);

protected:
    virtual void ResetRun() {}
    /// -1 outside attacks.
    int GetCurrentStateIndex() const;
    /// At once, or after the delay when one is set.
    void CallAppropriateResetRun();
    /// Null for a position that the list does not have.
    EnemySimpleAttackState* StateAt(int index) const;
    bool CanStart(int index) const;

private:
    AttackStates _attackStates;

public:
    int CycleCompletedCount = 0;
    bool IsAttackStateActive = false;

private:
    float _delayBeforeResettingTransitionPolicy = -1;
    Tween _resetRunCountTween;
};

/// A policy over all attacks, or over a list that may omit, repeat and reorder them.
class SimpleTransitionPolicy : public BaseTransitionPolicy {
    ENGINE_TYPE(SimpleTransitionPolicy, BaseTransitionPolicy)

public:
    void Initialize(const AttackStates& attackStates, float delay) override;

protected:
    bool m_AllowAllStates = true;
    std::vector<StateIndex> m_AllowedStateIndexList;
};

/// One after the other, round and round. An attack that did not complete is offered again.
class SequentialTransitionPolicy : public SimpleTransitionPolicy {
    ENGINE_TYPE(SequentialTransitionPolicy, SimpleTransitionPolicy)

public:
    bool HandleAttackStateTransitionLogic(int& nextIndex) override;
    void SetAttackStateAsActive(bool active) override;

protected:
    void ResetRun() override;

private:
    int CurrentPosition() const;
    int NextPosition() const;

    int _lastSuggestedAllowedStateIndex = -1;
    int _currentAllowedStateIndex = -1;
};

struct WeightedState {
    int Weight = 0;
    TransitionPolicies::StateIndex StateIndex;

    FIELDS(Weight, StateIndex)
};

/// Draws each attack by weight.
class WeightedRandomTransitionPolicy : public BaseTransitionPolicy {
    ENGINE_TYPE(WeightedRandomTransitionPolicy, BaseTransitionPolicy)

public:
    void Initialize(const AttackStates& attackStates, float delay) override;
    bool HandleAttackStateTransitionLogic(int& nextIndex) override;
    void SetAttackStateAsActive(bool active) override;

protected:
    void ResetRun() override;

private:
    std::vector<WeightedState> m_WeightedStateList;
    int _totalWeight = 0;
    int _runCount = 0;
};

struct WeightedStateCollection {
    int Weight = 0;
    std::shared_ptr<BaseTransitionPolicy> TransitionPolicy = std::make_shared<SequentialTransitionPolicy>();

    FIELDS(Weight, TransitionPolicy)
};

/// Draws a policy by weight, and follows it until it has completed a cycle.
class WeightedRandomWithCollectionTransitionPolicy : public BaseTransitionPolicy {
    ENGINE_TYPE(WeightedRandomWithCollectionTransitionPolicy, BaseTransitionPolicy)

public:
    void Initialize(const AttackStates& attackStates, float delay) override;
    bool HandleAttackStateTransitionLogic(int& nextIndex) override;
    void SetAttackStateAsActive(bool active) override;

protected:
    void ResetRun() override;

private:
    BaseTransitionPolicy* PolicyAt(int collection) const;

    std::vector<WeightedStateCollection> m_WeightedStateCollections;
    int _currentCollectionIndex = -1;
    int _lastSuggestedCollectionIndex = -1;
    int _totalWeight = 0;
    int _runCount = 0;
};

} // namespace Characters::Enemy::FSM::Brains::TransitionPolicies

using Characters::Enemy::FSM::Brains::TransitionPolicies::BaseTransitionPolicy;
using Characters::Enemy::FSM::Brains::TransitionPolicies::SequentialTransitionPolicy;
using Characters::Enemy::FSM::Brains::TransitionPolicies::SimpleTransitionPolicy;
using Characters::Enemy::FSM::Brains::TransitionPolicies::StateIndex;
using Characters::Enemy::FSM::Brains::TransitionPolicies::WeightedRandomTransitionPolicy;
using Characters::Enemy::FSM::Brains::TransitionPolicies::WeightedRandomWithCollectionTransitionPolicy;
using Characters::Enemy::FSM::Brains::TransitionPolicies::WeightedState;
using Characters::Enemy::FSM::Brains::TransitionPolicies::WeightedStateCollection;

} // namespace Pelanor
