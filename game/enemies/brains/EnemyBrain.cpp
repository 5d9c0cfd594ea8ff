/*
 * Runs an enemy's state machine: it registers and initializes the states, checks for a transition
 * each frame and then updates the current state. Start must register the states before Initialize,
 * which rejects empty slots and gathers the clip events; until that succeeds, no state is entered
 * or updated. Changes of state go through SetCurrentState, which also keeps the culling choice up
 * to date. A stun is only requested by TryApplyStun and is entered later by the transition check,
 * ahead of the derived brain's rules.
 */
#include "game/enemies/brains/EnemyBrain.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "game/enemies/culling/CullChecker.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/senses/EnemyTargetDetector.h"
#include "game/enemies/states/stun/EnemyStunStates.h"

namespace Pelanor {

REGISTER(EnemyBrain, m_EnemyContext, m_StunState, m_CullCheckerType, EnemyState_AnimEvent);

void EnemyBrain::OnCreate()
{
    _cullChecker = GetComponent<CullChecker>();
    _hasCullChecker = static_cast<bool>(_cullChecker);
    if (_hasCullChecker)
        _cullChecker->OnVisibilityChanged.Subscribe(this, &EnemyBrain::OnCullCheckerVisibilityChanged);
    // For UseOnlyInCertainStates this stays false until SetCurrentState works it out for the state
    // entered.
    _useCullChecker = m_CullCheckerType == CullCheckerType::UseAlways;
}

void EnemyBrain::Start()
{
    RegisterAllStates();
    RegisterStunState();
    Initialize();
    // Without this return the default state would be dereferenced although it may be null, and
    // spawn and death would reach a brain that has no current state.
    if (!_isInitialized)
        return;
    SetCurrentState(*DefaultState());
    Context().SelfEntity->OnSpawned.Subscribe(this, &EnemyBrain::OnSpawnedEvent);
    Context().SelfEntity->DeathEvent.Subscribe(this, &EnemyBrain::OnDeathEvent);
}

void EnemyBrain::OnDestroy()
{
    // The states live on until the brain's memory goes, after the frame; a burst or a swoop that they timed must not
    // run on in the meantime without its creature, as it would after its scene is unloaded.
    for (EnemyState* state : AllStates)
        state->EndOwned();
}

void EnemyBrain::RegisterState(const Slot<EnemyState>& state)
{
    if (state)
        AllStates.push_back(state.get());
    else
        _hasEmptySlot = true;
}

void EnemyBrain::RegisterStunState()
{
    // The stun state is optional, so an empty slot must not reach RegisterState, which would mark
    // the brain as incomplete.
    if (m_StunState)
        RegisterState(m_StunState);
}

void EnemyBrain::Initialize()
{
    Context().Initialize(*this);
    // Going on would enter a state that is not there.
    if (AllStates.empty())
        return Log::Error("All states should have at least one state");
    if (_hasEmptySlot || !DefaultState())
        return Log::Error("[{}] {} lacks a state, and stays idle.", TypeName(), Path());

    for (EnemyState* state : AllStates) {
        state->Initialize(Context());
        for (const auto& [name, action] : state->GetAllAnimEventDict())
            _animEventList.push_back({name, action});
    }
    _isInitialized = true;
}

void EnemyBrain::Update()
{
    const bool culled = _hasCullChecker && _useCullChecker && !_cullChecker->IsVisible;
    if (!_isInitialized || culled || Context().SelfEntity->IsDead)
        return;
    CheckForTransition();
    // The change of state may have put it to sleep.
    if (IsActiveAndEnabled())
        CurrentState->ProcessUpdate();
}

// The stun is handled first, so it breaks into a state that refuses a normal exit. For such a
// state the result is true, which holds back the derived rules until it lets go.
bool EnemyBrain::CheckForTransition() { return HandleStunTransition() || !CurrentState->CanExitForNormalTransition(); }

void EnemyBrain::SetCurrentState(EnemyState& state)
{
    if (CurrentState)
        CurrentState->TransitionToExit();
    // Cleared after the old state's exit and before the new one's entry, so a state can forbid
    // stuns as it is entered and the ban ends with the next change.
    _isStunDisabledTemporarily = false;
    CurrentState = &state;
    state.TransitionToEnter();
    OnCurrentStateChange.Raise(&state);

    // Has to precede CheckForCulling, which reads this flag. The enemy may already be out of view
    // on entering a culled state, with no visibility change left to trigger the check.
    if (m_CullCheckerType == CullCheckerType::UseOnlyInCertainStates)
        _useCullChecker = Contains(CullStates, &state);
    CheckForCulling(&state);
    AfterCurrentStateChanged();
}

bool EnemyBrain::ChangeTo(EnemyState* state)
{
    if (state)
        SetCurrentState(*state);
    return state != nullptr;
}

bool EnemyBrain::HasTarget()
{
    const auto& detector = Context().EnemyTargetDetector;
    return detector && detector->HasDetectedEnemy();
}

void EnemyBrain::OnSpawnedEvent()
{
    // Visibility is reset before the default state is entered, because entering it checks for
    // culling.
    if (_hasCullChecker)
        _cullChecker->ResetVisibilityForSpawn();
    if (!_isInitialized)
        return;
    Context().FindZone();
    SetCurrentState(*DefaultState());
    _hasPendingStunRequest = false;
    if (m_StunState)
        m_StunState->ResetStunRuntime();
}

void EnemyBrain::OnDeathEvent(Ref<Entity> /*entity*/)
{
    _hasPendingStunRequest = false;
    // CurrentState is kept, so the next spawn's SetCurrentState calls TransitionToExit on it
    // again; a state's exit must bear being run twice.
    CurrentState->TransitionToExit();
}

bool EnemyBrain::IsStunned() const { return m_StunState && IsIn(m_StunState); }

// True means the request was accepted, not that the stun has begun. A second request is refused
// while one is pending or the stun lasts, so it neither extends nor replaces the first duration.
bool EnemyBrain::TryApplyStun(float duration)
{
    if (_isStunDisabledTemporarily || !_isInitialized || Context().SelfEntity->IsDead)
        return false;
    if (!m_StunState || _hasPendingStunRequest || IsStunned())
        return false;

    bool resisted = false;
    if (m_StunState->CanStartStun(resisted)) {
        m_StunState->SetStunDuration(duration);
        _hasPendingStunRequest = true;
        return true;
    }
    if (resisted)
        OnStunResisted.Raise();
    return false;
}

bool EnemyBrain::HandleStunTransition()
{
    if (!m_StunState)
        return false;
    if (_hasPendingStunRequest && !IsStunned()) {
        _hasPendingStunRequest = false;
        CurrentState->OnExitingForStunState();
        SetCurrentState(*m_StunState);
        return true;
    }
    if (!IsStunned())
        return false;
    if (m_StunState->ShouldExitNow())
        SetCurrentState(ResolveStateAfterStun());
    // Also true in the frame the stun ends, so the derived rules first judge the resolved state on
    // the next run.
    return true;
}

float EnemyBrain::GetCurrentStunDuration() const { return m_StunState ? m_StunState->GetCurrentStunDuration() : 0; }

void EnemyBrain::EnemyState_AnimEvent(const std::string& eventName)
{
    // The event "bite" runs every entry named "Bite_AnimEvent" in any letter case, whether or not
    // its state is current.
    const std::string name = eventName + "_AnimEvent";
    for (const AnimEventWithAction& entry : _animEventList)
        if (Strings::EqualsIgnoreCase(entry.AnimEventName, name))
            entry.AnimEvent();
}

void EnemyBrain::OnCullCheckerVisibilityChanged(bool visible)
{
    if (!visible && _isInitialized && !Context().SelfEntity->IsDead)
        CheckForCulling(CurrentState);
}

void EnemyBrain::CheckForCulling(EnemyState* state)
{
    if (_useCullChecker && Contains(CullStates, state) && _hasCullChecker && !_cullChecker->IsVisible)
        _cullChecker->ActivateAdvanceCullChecker();
}

} // namespace Pelanor
