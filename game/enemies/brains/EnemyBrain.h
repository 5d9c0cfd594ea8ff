#pragma once

#include "game/enemies/states/EnemyState.h"

#include <memory>

namespace Pelanor {

class CullChecker;
namespace Characters {
class Entity;
}
using Characters::Entity;
namespace Characters::Enemy::FSM::States {
class EnemyBaseStunState;
}
using Characters::Enemy::FSM::States::EnemyBaseStunState;

/// When a brain rests while out of view.
ENGINE_ENUM(CullCheckerType, None = 0, UseOnlyInCertainStates = 1, UseAlways = 2);

namespace Characters::Enemy::FSM::Brains {

/// An enemy's state machine. Derived brains hold the states and the rules between them.
class EnemyBrain : public Component {
    ENGINE_TYPE(EnemyBrain, Component)

public:
    template<class State>
    using Slot = std::shared_ptr<State>;

    virtual EnemyContext& Context() { return m_EnemyContext; }

protected:
    virtual EnemyState* DefaultState() const = 0;

public:
    /// Setting the current state leaves it and enters it again.
    void SetCurrentState(EnemyState& state);
    bool HasTarget();

    /// The stun begins with the brain's next run. A duration of 0 leaves it to the stun state.
    bool TryApplyStun(float duration);
    void SetStunAsDisabledTemporarily(bool disabled) { _isStunDisabledTemporarily = disabled; }
    float GetCurrentStunDuration() const;

    /// Receives every clip event, for all states that registered it.
    void EnemyState_AnimEvent(const std::string& eventName);

    /// A brain with an empty slot logs that and does nothing.
    void RegisterState(const Slot<EnemyState>& state);
    void RegisterStateForCulling(const Slot<EnemyState>& state) { CullStates.push_back(state.get()); }
    void RegisterStunState();

private:
    void OnCreate() override;

protected:
    void Start() override;

private:
    void Update() override;

protected:
    void OnDestroy() override;

    virtual void OnSpawnedEvent();
    virtual void OnDeathEvent(Ref<Entity> entity);
    virtual void RegisterAllStates() = 0;
    /// True when it has dealt with this frame. Overrides ask the base first, which handles stuns.
    virtual bool CheckForTransition();
    virtual EnemyState& ResolveStateAfterStun() { return *DefaultState(); }
    virtual void AfterCurrentStateChanged() {}

    // For writing rules.
    template<class State>
    bool IsIn(const Slot<State>& state) const
    {
        return CurrentState == state.get();
    }
    template<class State>
    bool HasFinished(const Slot<State>& state) const
    {
        return IsIn(state) && state->ShouldExitNow();
    }
    /// Tells whether there was a state to change to.
    bool ChangeTo(EnemyState* state);

private:
    struct AnimEventWithAction {
        std::string AnimEventName;
        Action AnimEvent;
    };

    void Initialize();
    bool HandleStunTransition();
    bool IsStunned() const;
    void OnCullCheckerVisibilityChanged(bool visible);
    void CheckForCulling(EnemyState* state);

    EnemyContext m_EnemyContext;
    /// Without one it cannot be stunned.
    Slot<EnemyBaseStunState> m_StunState;
    CullCheckerType m_CullCheckerType = CullCheckerType::UseOnlyInCertainStates;

protected:
    std::vector<EnemyState*> AllStates;
    std::vector<EnemyState*> CullStates;

public:
    /// Null before the first frame. After a death it is the state that was left.
    EnemyState* CurrentState = nullptr;

private:
    bool _isInitialized = false;
    bool _hasPendingStunRequest = false;
    bool _isStunDisabledTemporarily = false;

protected:
    Ref<CullChecker> _cullChecker;

private:
    bool _hasCullChecker = false;
    bool _useCullChecker = false;
    std::vector<AnimEventWithAction> _animEventList;
    bool _hasEmptySlot = false;

public:
    Event<EnemyState*> OnCurrentStateChange;
    Event<> OnStunResisted;
};

} // namespace Characters::Enemy::FSM::Brains
using Characters::Enemy::FSM::Brains::EnemyBrain;

} // namespace Pelanor
