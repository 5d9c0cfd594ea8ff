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
    m_HealthComponent->DamageEvent.Subscribe(this, [this](int, HealthComponent::DamageType) { PlayDamageFx(); });
}

void ForagingFx::PlayShakeFx(float intensity)
{
    // Punches end where they began, so this is the rest pose again.
    _sequence.Complete();
    _sequence = Sequence::Create(this);
    if (m_PunchScale)
        _sequence.Insert(0, Tween::PunchScale(m_Target, m_ScalePunchStrength * intensity, m_ScaleDuration, 6));
    if (m_ShakePosition)
        _sequence.Insert(
            0, Tween::PunchPosition(m_Target, Vec3{1, 1, 0} * m_PosStrength * intensity, m_PosDuration, m_PosVibrato));
    if (m_ShakeRotation)
        _sequence.Insert(
            0, Tween::PunchRotation(m_Target, {0, 0, m_RotStrength * intensity}, m_RotDuration, m_RotVibrato));
}

void BushShakeOnActiveAnimation::Start()
{
    GetComponent<ForageSpawner>()->OnForageActiveAnimationPlayed.Subscribe(this, [this] {
        Shake();
        CallAfter(0.75f, [this] { Shake(); }, TimeMode::Unscaled);
    });
}

void BushShakeOnActiveAnimation::Shake()
{
    if (const Ref<ForagingFx> breakable = GetComponentInChildren<ForagingFx>())
        breakable->PlayShakeFx(2.5f);
}

void ForageSpawnerActiveAnimationEvent::Start()
{
    GetComponent<ForageSpawner>()->OnForageActiveAnimationPlayed.Subscribe(
        this, [this] { OnForageActiveAnimationPlayed.Raise(); });
}

} // namespace Pelanor
