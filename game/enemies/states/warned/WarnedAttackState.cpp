/*
 * Runs the timed warning that comes before an attack. Entering clears the flags and starts a
 * sequence whose callbacks show the cone, allow the attack without a target and at last set the
 * flag that CanStartThisAttack reads. Finish then sets the flag that ShouldExitNow reports. The
 * growing variant puts a scale-up between the opening and the blink.
 */
#include "game/enemies/states/warned/WarnedAttackState.h"

#include "engine/content/Register.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/brains/EnemyContext.h"

namespace Pelanor {

REGISTER(WarnedAttackState, m_AttackConeCanvas, m_DelayToShowAttackCone, m_DelayBeforeAttack);
REGISTER(GrowingConeAttackState, m_AttackConeTransform);

void WarnedAttackState::Enter()
{
    // Exit leaves _isCompleted as it is, so without this reset a second visit would ask to end at
    // once.
    _readyToAttack = false;
    _isCompleted = false;
    SetAllowAttackEvenWithoutTarget(false);
    PlayTelegraph();
    Base::Enter();
}

void WarnedAttackState::Exit()
{
    Base::Exit();
    _readyToAttack = false;
    _cone.FadeTo(0);
}

Sequence WarnedAttackState::BeginTelegraph()
{
    _cone.Show(0);
    return Sequence::Create(WhileCurrent()).AppendInterval(m_DelayToShowAttackCone).AppendCallback(this, [this] {
        SetAllowAttackEvenWithoutTarget(true);
        _cone.SetAlpha(1);
    });
}

void WarnedAttackState::EndTelegraph(Sequence telegraph, Action blink)
{
    telegraph.AppendCallback(blink).AppendInterval(m_DelayBeforeAttack).AppendCallback(this, [this] {
        _readyToAttack = true;
        OnTelegraphCompleted();
    });
}

void WarnedAttackState::Finish()
{
    _readyToAttack = false;
    _isCompleted = true;
    SetAttackAsCompleted();
    _cone.Hide();
}

void GrowingConeAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _cone.Bind(m_AttackConeTransform, m_AttackConeCanvas);
}

Sequence GrowingConeAttackState::GrowCone()
{
    constexpr float Seconds = 0.4f;
    const Sequence telegraph = BeginTelegraph().AppendCallback(this, [this] { OnAttackConeShown(); });
    // Without a transform the growth step drops out, but the sequence still reaches the attack.
    // With it, the default delays give 0.5 + 0.4 + 0.5 = 1.4 seconds.
    if (!m_AttackConeTransform)
        return telegraph;
    m_AttackConeTransform->SetLocalScale(0);
    return telegraph.Append(Tween::Scale(m_AttackConeTransform, 1, Seconds));
}

void GrowingConeAttackState::PlayTelegraph()
{
    EndTelegraph(GrowCone(), {this, [this] { _cone.Blink(_blinkLowAlpha); }});
}

} // namespace Pelanor
