/*
 * Gives an enemy's states their shared frame: timed entry and exit, a table of actions for
 * animation events, and short ways to reach the body, the target and the movement parts.
 * Initialize has to come first, because most helpers read through the context pointer that it
 * stores. After that the two transition methods bracket each visit, and IsActive between them
 * decides whether clip events bound to the visit take effect.
 */
#include "game/enemies/states/EnemyState.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/movement/EnemyRotation.h"
#include "game/enemies/senses/EnemyTargetDetector.h"
#include "game/world/zones/EnemySpawnZone.h"

#include <limits>

namespace Pelanor {

REGISTER(EnemyState);
REGISTER(EnemyBaseIdleState);
REGISTER(EnemyBaseChaseState);
REGISTER(EnemyBaseGoBackState);
REGISTER(EnemyBaseAttackState);
REGISTER(EnemyBaseFleeState);

void EnemyState::Initialize(EnemyContext& context)
{
    Context = &context;
    RegisterForAnimEvents();
}

// Enter() runs before IsActive is set and before the new time is stamped. Inside it,
// TimeSinceEnter() therefore still counts from the previous entry, and active-only clip events are
// ignored.
void EnemyState::TransitionToEnter()
{
    Enter();
    IsActive = true;
    _lastEnterTime = Time::Now();
    OnEnter.Raise();
}

void EnemyState::TransitionToExit()
{
    // A second exit in a row does nothing, so Exit() and OnExit happen once for each entry.
    if (!IsActive)
        return;
    // Work bound to WhileCurrent() ends before Exit() runs, so it can't overwrite what Exit() puts
    // back.
    _visit.RenewLifetime();
    Exit();
    _lastExitTime = Time::Now();
    IsActive = false;
    OnExit.Raise();
}

void EnemyState::RegisterAnimEvent(const std::string& name, Action action)
{
    if (!name.ends_with("_AnimEvent"))
        throw std::invalid_argument("Animation event name must end with '_AnimEvent'. Current name: " + name);
    // Registering a name again replaces its earlier action.
    _allEventDict[name] = action;
}

void EnemyState::RegisterActiveAnimEvent(const std::string& name, Action action)
{
    // IsActive is read when the event fires, not when it is registered, so a clip that outlasts
    // its state has no effect.
    const auto whenActive = [this, action] {
        if (IsActive)
            action();
    };
    RegisterAnimEvent(name, {this, whenActive});
}

EnemyEntity& EnemyState::Enemy() const { return *Context->SelfEntity; }
const EnemyEntityData& EnemyState::Data() const { return *Enemy().m_EnemyData; }
EnemyMovement& EnemyState::Mover() const { return *Context->EnemyMovement; }
EnemyTargetDetector& EnemyState::Detector() const { return *Context->EnemyTargetDetector; }
Transform& EnemyState::Body() const { return *Enemy().GetTransform(); }

bool EnemyState::CanNavigate() const
{
    const Ref<NavAgent> agent = Enemy().m_Agent;
    return agent && agent->IsEnabled() && agent->IsOnMesh();
}

void EnemyState::SetProtected(bool isProtected) const
{
    Enemy().SetStunAsDisabledTemporarily(isProtected);
    Enemy().SetCanBeAttacked(!isProtected);
    Enemy().SetHealthBarVisibilitySuppressed(isProtected);
}

void EnemyState::SetMoveAnimation(float value) const
{
    Enemy().m_Animator->SetFloat(Context->m_AnimatorMoveField, value);
}

int EnemyState::RoundedDamage(float multiplier) const
{
    // A multiplier of 1.2 on a damage of 12 gives 14.4, which becomes 14.
    return Numbers::RoundToInt(static_cast<double>(multiplier) * Enemy().Damage());
}

void EnemyState::Replay(Ref<ParticleSystem> effect)
{
    if (effect)
        effect->Restart();
}

Vec3 EnemyState::RandomHomePoint() const
{
    return Context->PreyZone ? Context->PreyZone->GetRandomPos() : Enemy().InitialPosition;
}

float EnemyState::GapToTarget() const
{
    if (!HasTarget())
        return std::numeric_limits<float>::max();
    // Centres 5 apart with radii 1 and 0.5 leave a gap of 3.5. Overlapping bodies give 0, never a
    // negative gap.
    return std::max(0.0f, Math::Distance(Position(), TargetPosition()) - Enemy().EntityRadius -
                              GetCurrentTarget()->EntityRadius);
}

bool EnemyState::HasTarget() const { return static_cast<bool>(GetCurrentTarget()); }

Ref<PlayerEntity> EnemyState::GetCurrentTarget() const
{
    // An enemy without a detector counts as having no target, so HasTarget() can be asked of it
    // too.
    return Context->EnemyTargetDetector ? Detector().CurrentTarget : nullptr;
}

Vec3 EnemyState::TargetPosition() const { return GetCurrentTarget()->GetTransform()->Position(); }

void EnemyState::RotateTowards(Vec3 point) const
{
    Context->EnemyRotation->RotateTowardsRamped(point, Data().m_TurnSpeed);
}

void EnemyState::RotateTowardsTarget() const
{
    if (HasTarget())
        RotateTowards(TargetPosition());
}

} // namespace Pelanor
