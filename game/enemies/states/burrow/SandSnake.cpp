/*
 * Moves a snake's model in and out of the sand around its chase, its attack and its return home,
 * and dashes its body at the crab. The chase and the attack both raise the model through the
 * shared context, and the return lowers it once the snake has arrived. An attack waits until the
 * rise is over. During a dash the tween moves the body in place of the navigation agent, so a dash
 * that ends or is cut short must go through EndLunge to hand the body back.
 */
#include "game/enemies/states/burrow/SandSnake.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"

namespace Pelanor {

REGISTER(SandSnakeAttackBrain, m_SandSnakeContext);
REGISTER(SandSnakeChaseState);
REGISTER(SandSnakeGoBackState, m_BurrowDuration, m_BurrowEase);
REGISTER(EnemyLungeAttackState, m_BiteAnimationTrigger, m_LungeAnimationTrigger, m_BiteRange, m_LungeDuration,
         m_LungeEase);

namespace {
// Gives null when the context belongs to another kind of enemy, so callers that may run on one
// test the result.
SandSnakeEnemyContext* SnakeOf(EnemyContext* context) { return dynamic_cast<SandSnakeEnemyContext*>(context); }
} // namespace

void SandSnakeEnemyContext::Initialize(EnemyBrain& brain)
{
    EnemyContext::Initialize(brain);
    // Must be read before anything sinks the model, because later rises return to this position.
    if (m_ModelRoot)
        SurfaceLocalPosition = m_ModelRoot->LocalPosition();
}

bool SandSnakeEnemyContext::IsModelSunk() const
{
    // The limit is on the squared distance, so an offset above roughly 0.032 counts as sunk. A
    // sink depth of 0.4 gives 0.16, well past it.
    return m_ModelRoot && Math::SqrLength(m_ModelRoot->LocalPosition() - SurfaceLocalPosition) > 0.001f;
}

void SandSnakeEnemyContext::Surface()
{
    // The chase and the attack may both ask in quick succession; a rise already running is left to
    // finish.
    if (!m_ModelRoot || IsEmerging() || !IsModelSunk())
        return;
    _isEmerging = true;
    _emergeTween.Kill();
    _emergeTween = Tween::LocalMove(m_ModelRoot, SurfaceLocalPosition, m_EmergeDuration)
                       .SetEase(m_EmergeEase)
                       .OnComplete(SelfEntity, [this] { EndEmerge(); })
                       .OnKill(SelfEntity, [this] { EndEmerge(); });
}

void SandSnakeChaseState::Enter()
{
    Base::Enter();
    if (auto* snake = SnakeOf(Context))
        snake->Surface();
}

void SandSnakeGoBackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    const auto* snake = SnakeOf(Context);
    _hasModelRoot = snake && snake->HasModelRoot();
}

// With a model, being home is not enough: the state lasts until the model is down.
bool SandSnakeGoBackState::ShouldExitNow() { return _hasModelRoot ? _hasFinishedBurrowing : Base::ShouldExitNow(); }

void SandSnakeGoBackState::Enter()
{
    Base::Enter();
    _isBurrowing = false;
    _hasFinishedBurrowing = false;
    if (_hasModelRoot) {
        _modelTween.Kill();
        _surfaceLocalPosition = SnakeOf(Context)->ModelRoot()->LocalPosition();
    }
}

void SandSnakeGoBackState::Update()
{
    Base::Update();
    // The base's exit condition serves here as the sign of arrival. The two flags keep the sinking
    // from being started again on later updates.
    if (_isBurrowing || _hasFinishedBurrowing || !Base::ShouldExitNow())
        return;
    if (!_hasModelRoot) {
        _hasFinishedBurrowing = true;
        return;
    }
    const auto* snake = SnakeOf(Context);
    // The body has to stand still while the model goes down.
    Mover().StopMovement();
    _isBurrowing = true;
    _modelTween.Kill();
    _modelTween =
        Tween::LocalMove(snake->ModelRoot(), snake->GetSunkLocalPosition(_surfaceLocalPosition), m_BurrowDuration)
            .SetEase(m_BurrowEase)
            .OnComplete(this, [this] {
                _isBurrowing = false;
                _hasFinishedBurrowing = true;
            });
}

void SandSnakeGoBackState::Exit()
{
    Base::Exit();
    // The model stays where the sinking stopped; the next chase raises it from there.
    _modelTween.Kill();
}

float EnemyLungeAttackState::MaxLungeReach() const
{
    return Data().m_AttackRange + Data().m_AdditionalRangeForAttackStart;
}

SandSnakeEnemyContext* EnemyLungeAttackState::SandSnakeContext() const { return SnakeOf(Context); }

void EnemyLungeAttackState::Enter()
{
    if (auto* snake = SandSnakeContext())
        snake->Surface();
    Base::Enter();
}

void EnemyLungeAttackState::Exit()
{
    // Killing the tween runs EndLunge, so a dash cut short still gives the agent back before the
    // base closes the swing.
    _lungeTween.Kill();
    Base::Exit();
}

bool EnemyLungeAttackState::CanStartThisAttack()
{
    const auto* snake = SandSnakeContext();
    // No bite while the model is rising, nor a new swing while the last dash still moves the body.
    return !(snake && snake->IsEmerging()) && !_isLunging && Base::CanStartThisAttack();
}

void EnemyLungeAttackState::OnBeforeAttackStarted()
{
    const float gap = GapToTarget();
    // With a bite range of 1.5 and a reach of 4, a gap of 1.2 is bitten from where the snake
    // stands and a gap of 3 is lunged across.
    _willLunge = gap > m_BiteRange && gap <= MaxLungeReach();
    const bool hasClip = Enemy().m_Animator && Enemy().m_Animator->HasTrigger(m_LungeAnimationTrigger);
    // Without a lunge clip the snake still dashes, but plays the bite.
    m_AttackAnimationTrigger = _willLunge && hasClip ? m_LungeAnimationTrigger : m_BiteAnimationTrigger;
}

void EnemyLungeAttackState::OnAttackStarted()
{
    if (!_willLunge)
        return;
    Mover().StopMovement();
    SetRotationAsAllowed(false);
    const Ref<NavAgent> agent = Enemy().m_Agent;
    // An enabled agent would contend with the tween for the body's position. Its earlier state is
    // remembered so that EndLunge does not switch on an agent that was already off.
    _agentWasEnabled = agent && agent->IsEnabled();
    if (_agentWasEnabled) {
        agent->ResetPath();
        agent->Velocity = Vec3(0);
        agent->SetEnabled(false);
    }
    // Level, so that a crab on a slope does not lift the body off the ground.
    const Vec3 offset = Math::Flat(TargetPosition() - Position());
    const float gap = std::max(0.0f, Math::Length(offset) - Enemy().EntityRadius - GetCurrentTarget()->EntityRadius);
    // Stops one bite range short of the crab. At a level distance of 5 with radii of 0.5 each, the
    // gap is 4, so the body moves 2.5 and leaves 1.5.
    const Vec3 destination = Position() + Math::Normalize(offset) * (gap - m_BiteRange);
    _isLunging = true;
    _lungeTween.Kill();
    _lungeTween = Tween::Move(&Body(), destination, m_LungeDuration)
                      .SetEase(m_LungeEase)
                      .OnComplete(this, &EnemyLungeAttackState::EndLunge)
                      .OnKill(this, &EnemyLungeAttackState::EndLunge);
}

void EnemyLungeAttackState::EndLunge()
{
    _isLunging = false;
    // May be reached by completion and again by a kill; the exchange lets just the first call
    // restore the agent.
    if (std::exchange(_agentWasEnabled, false))
        Enemy().RestoreAgent();
    SetRotationAsAllowed(true);
}

} // namespace Pelanor
