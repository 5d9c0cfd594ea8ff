#include "game/enemies/states/warned/ChargedAttackStates.h"

#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/Entity.h"
#include "game/characters/hitboxes/MovingHitboxCollider.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyRotation.h"
#include "game/enemies/movement/Planar.h"

namespace Pelanor {

REGISTER(TelegraphedChargedAttackState, m_PlayerHitSfx, m_MovingHitboxCollider, m_DamageMultiplier,
         m_StopHitboxAfterFirstHit, m_BlinkFadeDuration, m_TelegraphFadeOutDuration, m_MinDistanceRequired,
         m_TravelDistance, m_ChargeDuration, m_DelayAfterAttack, m_ChargeEase, m_NavMeshSampleRadius,
         m_DisableAgentDuringCharge);
REGISTER(AnimationDrivenChargedAttackState);
REGISTER(SharkChargeAttackState, m_AttackSfx);
REGISTER(HorseshoeZodeChargeAttackState, m_ModelRoot, m_BackwardYaw, m_AimTurnDuration, m_AimHoldDuration,
         m_TurnDuration, m_ReturnTurnDuration, m_ReentryCooldown, m_MinimumChargeDistance, m_TurnEase);
REGISTER(TimeDrivenChargedAttackState, m_DelayBeforeChargeStarts, m_WindupBackstepDistance);

void TelegraphedChargedAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    if (!m_MovingHitboxCollider)
        return Log::Error("{} requires a MovingHitboxCollider.", TypeName());
    m_MovingHitboxCollider->OnEntityCollided.Subscribe(this,
                                                       &TelegraphedChargedAttackState::OnEntityCollidedWithHitBox);
    m_MovingHitboxCollider->StopTracking();
}

std::optional<Vec3> TelegraphedChargedAttackState::TryGetChargeDestination(bool checkForDistance) const
{
    const Vec3 direction = Planar::Direction(Math::Zero, Body().Forward(), Math::Forward);
    const Vec3 reached = Enemy().FarthestReachablePoint(Position() + direction * m_TravelDistance);
    const auto snapped = Navigation::Sample(reached, m_NavMeshSampleRadius, Enemy().Areas());
    if (!snapped ||
        (checkForDistance && Math::Distance(Position(), *snapped) <= static_cast<float>(m_MinDistanceRequired)))
        return {};
    return Planar::AtHeight(*snapped, Position().y);
}

void TelegraphedChargedAttackState::Enter()
{
    _isCompleted = !TryGetChargeDestination(true);
    if (_isCompleted)
        return;
    Enemy().SetStunAsDisabledTemporarily(true);
    Base::Enter();
}

void TelegraphedChargedAttackState::Exit()
{
    Base::Exit();
    StopHitboxTracking();
    FadeOutAttackCone();
    EndChargeMovement();
}

void TelegraphedChargedAttackState::StartChargeMovement()
{
    const auto destination = TryGetChargeDestination(false);
    if (!destination)
        return CompleteChargeAttack();
    _chargeMovementTween.Kill();
    if (m_DisableAgentDuringCharge)
        Enemy().SuspendAgent();
    _chargeMovementTween =
        Tween::Move(&Body(), *destination, m_ChargeDuration).SetEase(m_ChargeEase).OnComplete(this, [this] {
            Enemy().RestoreAgent();
            OnChargeMovementCompleted();
        });
    FadeOutAttackCone();
}

void TelegraphedChargedAttackState::EndChargeMovement()
{
    _chargeMovementTween.Kill();
    Enemy().RestoreAgent();
}

void TelegraphedChargedAttackState::StartHitboxTracking()
{
    if (!m_MovingHitboxCollider || _isHitboxTracking || !IsAttacking)
        return;
    _alreadyHitEntity = false;
    _isHitboxTracking = true;
    m_MovingHitboxCollider->StartTracking();
    OnHitboxTrackingStarted();
}

void TelegraphedChargedAttackState::StopHitboxTracking()
{
    if (std::exchange(_isHitboxTracking, false))
        m_MovingHitboxCollider->StopTracking();
}

void TelegraphedChargedAttackState::OnEntityCollidedWithHitBox(Ref<Entity> entity)
{
    const auto player = entity.As<PlayerEntity>();
    if (_alreadyHitEntity || !CanApplyDamageToPlayer(player))
        return;
    _alreadyHitEntity = true;
    HitPlayer(player, RoundedDamage(m_DamageMultiplier));
    AudioManager::Play(m_PlayerHitSfx);
    if (m_StopHitboxAfterFirstHit)
        StopHitboxTracking();
}

void TelegraphedChargedAttackState::CompleteChargeAttackAfterDelay()
{
    if (m_DelayAfterAttack <= 0)
        return CompleteChargeAttack();
    Enemy().SetStunAsDisabledTemporarily(false);
    Tween::Delay(WhileCurrent(), m_DelayAfterAttack, [this] { CompleteChargeAttack(); });
}

void TelegraphedChargedAttackState::CompleteChargeAttack()
{
    StopHitboxTracking();
    EndChargeMovement();
    Finish();
}

void AnimationDrivenChargedAttackState::RegisterForAnimEvents()
{
    Base::RegisterForAnimEvents();
    OnClipEvent("ChargeMovement", [this] { ChargeMovement_AnimEvent(); });
    OnClipEvent("StartTracking", [this] { StartHitboxTracking(); });
    OnClipEvent("StopTracking", [this] { StopHitboxTracking(); });
    OnClipEvent("AttackEnd", [this] { AttackEnd_AnimEvent(); });
}

void AnimationDrivenChargedAttackState::ChargeMovement_AnimEvent()
{
    if (IsAttacking)
        StartChargeMovement();
}

void SharkChargeAttackState::OnHitboxTrackingStarted() { AudioManager::Play(m_AttackSfx); }

void HorseshoeZodeChargeAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    if (m_ModelRoot)
        _forwardLocalRotation = m_ModelRoot->LocalRotation();
}

bool HorseshoeZodeChargeAttackState::CanTransitionTo()
{
    return Time::Now() >= _nextAllowedEntryTime && Base::CanTransitionTo() && GapToTarget() >= m_MinimumChargeDistance;
}

void HorseshoeZodeChargeAttackState::Enter()
{
    _isFacingBackward = false;
    if (HasTarget()) {
        // The body snaps round, and the model follows at its own pace.
        const Quat shown = m_ModelRoot ? m_ModelRoot->Rotation() : Math::Identity;
        Context->EnemyRotation->RotationTransform()->SetForward(
            Planar::Direction(Position(), TargetPosition(), Body().Forward()));
        if (m_ModelRoot)
            m_ModelRoot->SetRotation(shown);
    }
    Base::Enter();
}

void HorseshoeZodeChargeAttackState::Exit()
{
    _nextAllowedEntryTime = Time::Now() + m_ReentryCooldown;
    Base::Exit();
    if (m_ModelRoot)
        m_ModelRoot->SetLocalRotation(_forwardLocalRotation);
}

Tween HorseshoeZodeChargeAttackState::TurnModel(float yaw, float seconds) const
{
    if (!m_ModelRoot)
        return {};
    return Tween::LocalRotate(m_ModelRoot, _forwardLocalRotation * Math::AngleAxis(yaw, Math::Up), seconds)
        .SetEase(m_TurnEase);
}

void HorseshoeZodeChargeAttackState::PlayTelegraph()
{
    Base::PlayTelegraph();
    Sequence::Create(WhileCurrent())
        .Append(TurnModel(0, m_AimTurnDuration))
        .AppendInterval(m_AimHoldDuration)
        .Append(TurnModel(m_BackwardYaw, m_TurnDuration))
        .AppendCallback(this, [this] { _isFacingBackward = true; });
}

void HorseshoeZodeChargeAttackState::ChargeMovement_AnimEvent()
{
    Base::ChargeMovement_AnimEvent();
    StartHitboxTracking();
}

void HorseshoeZodeChargeAttackState::AttackEnd_AnimEvent()
{
    _isFacingBackward = false;
    TurnModel(0, m_ReturnTurnDuration).BoundTo(WhileCurrent());
    Base::AttackEnd_AnimEvent();
}

void TimeDrivenChargedAttackState::OnAttackStarted()
{
    if (m_DelayBeforeChargeStarts <= 0)
        return StartChargeNow();
    StartWindupBackstep();
    Tween::Delay(WhileCurrent(), m_DelayBeforeChargeStarts, [this] { StartChargeNow(); });
}

void TimeDrivenChargedAttackState::StartWindupBackstep()
{
    if (m_WindupBackstepDistance <= 0)
        return;
    _backstepDone = 0;
    Tween::Value(WhileCurrent(), 0.0f, m_WindupBackstepDistance, m_DelayBeforeChargeStarts, [this](float done) {
        const float step = done - std::exchange(_backstepDone, done);
        if (CanNavigate())
            Enemy().m_Agent->Move(-Math::Normalize(Math::Flat(Body().Forward())) * step);
    });
}

void TimeDrivenChargedAttackState::StartChargeNow()
{
    if (!IsAttacking)
        return;
    StartHitboxTracking();
    StartChargeMovement();
}

void TimeDrivenChargedAttackState::OnChargeMovementCompleted()
{
    StopHitboxTracking();
    CompleteChargeAttackAfterDelay();
}

} // namespace Pelanor
