/*
 * Shakes breakables with short punch tweens, either on damage or as a hint. ForagingFx records its
 * target's pose at creation and returns to it around each shake. The other two components listen
 * to the ForageSpawner on their own object: one shakes the breakable below it twice, the other
 * raises its own event in turn.
 */
#include "game/world/foraging/ForagingFx.h"

#include "engine/content/Register.h"
#include "game/characters/health/HealthComponent.h"
#include "game/world/foraging/ForageSpawner.h"

namespace Pelanor {

REGISTER(ForagingFx, m_HealthComponent, m_Target, m_ShakePosition, m_PosStrength, m_PosVibrato, m_PosDuration,
         m_ShakeRotation, m_RotStrength, m_RotVibrato, m_RotDuration, m_PunchScale, m_ScalePunchStrength,
         m_ScaleDuration);
REGISTER(BushShakeOnActiveAnimation);
REGISTER(ForageSpawnerActiveAnimationEvent, OnForageActiveAnimationPlayed);

void ForagingFx::OnCreate()
{
    if (!m_Target)
        m_Target = GetTransform();
    // Recorded once, so if something else moves the target later, the next shake puts it back
    // here.
    originalScale = m_Target->LocalScale();
    originalRotation = m_Target->LocalRotation();
    originalPosition = m_Target->LocalPosition();
}

void ForagingFx::OnEnable() { m_HealthComponent->DamageEvent.Subscribe(this, &ForagingFx::OnDamaged); }

void ForagingFx::OnDisable() { m_HealthComponent->DamageEvent.Unsubscribe(this, &ForagingFx::OnDamaged); }

void ForagingFx::RestorePose()
{
    m_Target->SetLocalScale(originalScale);
    m_Target->SetLocalRotation(originalRotation);
    m_Target->SetLocalPosition(originalPosition);
}

void ForagingFx::PlayShakeFx(float intensity)
{
    // The running shake is ended and the pose restored before a new one starts. Otherwise quick
    // hits would punch from a displaced pose and the offset would add up.
    _sequence.Complete();
    _sequence.Kill();
    RestorePose();
    _sequence = Sequence::Create(this);
    // Everything is inserted at time 0, so the enabled effects play together. Intensity scales
    // strength, not duration: 2.5 turns the default position strength of 0.5 into 1.25.
    if (m_PunchScale)
        _sequence.Insert(0, Tween::PunchScale(m_Target, m_ScalePunchStrength * intensity, m_ScaleDuration, 6, 1));
    if (m_ShakePosition)
        _sequence.Insert(0,
                         Tween::PunchPosition(m_Target, Vec3{m_PosStrength * intensity, m_PosStrength * intensity, 0},
                                              m_PosDuration, m_PosVibrato, 1));
    if (m_ShakeRotation)
        _sequence.Insert(
            0, Tween::PunchRotation(m_Target, {0, 0, m_RotStrength * intensity}, m_RotDuration, m_RotVibrato, 1));
    _sequence.OnComplete(this, &ForagingFx::RestorePose);
}

void BushShakeOnActiveAnimation::Start()
{
    _forageSpawner = GetComponent<ForageSpawner>();
    if (!_forageSpawner)
        return;
    _forageSpawner->OnForageActiveAnimationPlayed.Subscribe(this, [this] {
        Shake();
        // The default punches last at most 0.2 seconds, so the second shake reads as a separate
        // one.
        CallAfter(0.75f, [this] { Shake(); }, TimeMode::Unscaled);
    });
}

void BushShakeOnActiveAnimation::Shake()
{
    // Looked up on each shake rather than stored, since the breakable can change between spawns.
    // With none there, nothing happens.
    if (const Ref<ForagingFx> breakable = GetComponentInChildren<ForagingFx>())
        breakable->PlayShakeFx(2.5f);
}

void ForageSpawnerActiveAnimationEvent::Start()
{
    _forageSpawner = GetComponent<ForageSpawner>();
    if (!_forageSpawner)
        return;
    _forageSpawner->OnForageActiveAnimationPlayed.Subscribe(this, [this] { OnForageActiveAnimationPlayed.Raise(); });
}

} // namespace Pelanor
