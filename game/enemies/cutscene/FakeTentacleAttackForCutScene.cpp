#include "game/enemies/cutscene/FakeTentacleAttackForCutScene.h"

#include "engine/animation/TailAnimator.h"
#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(FakeTentacleAttackForCutScene, m_TailAnimator, m_Parent, m_IkTarget, m_Player, m_DelayAfterReachingP_3,
         P2Offset, P3Offset, P1_P2, P2_P3, P3_P1, Attack);

namespace {

constexpr float AttackCooldown = 3;
constexpr float RestingWave = 0.3f;
constexpr float AttackingWave = 0.1f;
constexpr float WaveEasing = 5;
constexpr float TurnSpeed = 8;
constexpr float WindUpHeight = 6;
/// How far the strike swings out on its way.
constexpr float StrikeBulge = 10;

} // namespace

void FakeTentacleAttackForCutScene::OnEnable()
{
    _isAttacking = false;
    _attackTime = 0;
    _targetWavingRange = RestingWave;
}

void FakeTentacleAttackForCutScene::Update()
{
    float& wave = m_TailAnimator->WavingRange;
    wave = Math::Lerp(wave, _targetWavingRange, Time::Delta() * WaveEasing);

    const Quat facing = Math::LookRotation(Math::Normalize(Math::Flat(m_Player->Position() - m_Parent->Position())));
    m_Parent->SetRotation(Math::Slerp(m_Parent->Rotation(), facing, Time::Delta() * TurnSpeed));
    if (!_isAttacking)
        PlacePoints();
}

void FakeTentacleAttackForCutScene::PlacePoints()
{
    const Vec3 crab = m_Player->Position();
    _p1 = m_IkTarget->Position();
    _IkToSelf = Math::Normalize(Math::Flat(GetTransform()->Position() - _p1));
    _p2 = _p1 + _IkToSelf * P2Offset + Math::Up * WindUpHeight;
    _SelfToPlayer = Math::Normalize(crab - _p1);
    _p3 = crab + _SelfToPlayer * P3Offset - m_Player->Up() * P3Offset;
}

void FakeTentacleAttackForCutScene::Attack()
{
    if (_isAttacking || Time::Now() <= _attackTime)
        return;
    // A cue before the first frame would otherwise strike at points never placed.
    PlacePoints();
    _attackTime = Time::Now() + AttackCooldown;
    _attackSequence = Sequence::Create(this)
                          .AppendCallback(this,
                                          [this] {
                                              _isAttacking = true;
                                              _targetWavingRange = AttackingWave;
                                          })
                          .Append(Tween::Move(m_IkTarget, _p2, P1_P2))
                          .AppendCallback(this, &FakeTentacleAttackForCutScene::Strike)
                          .AppendInterval(m_DelayAfterReachingP_3)
                          .Append(Tween::Move(m_IkTarget, _p1, P3_P1))
                          .OnComplete(this, [this] {
                              _isAttacking = false;
                              _targetWavingRange = RestingWave;
                          });
}

void FakeTentacleAttackForCutScene::Strike()
{
    const Vec3 from = m_IkTarget->Position();
    const Vec3 control = from + (_p3 - from) * 0.25f + Math::Normalize(Math::Flat(_p3 - from)) * StrikeBulge;
    m_TailAnimator->ReactionSpeed = 1;
    _path = Tween::Path(m_IkTarget, {control, _p3}, P2_P3, {.resolution = 15}).SetEase(Ease::Linear);
    Tween::Delay(this, 2 * P2_P3, [this] { m_TailAnimator->ReactionSpeed = 0.9f; }).Unscaled();
}

} // namespace Pelanor
