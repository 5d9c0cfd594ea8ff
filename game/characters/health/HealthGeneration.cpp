/*
 * Heals the player and enemies over time, both through Heal, which turns speed times elapsed time
 * into whole points. An enemy's speed is a share of its maximum health and is worked out again
 * when it spawns. OnDisable notes the time, and the next OnEnable pays out the gap in one step.
 * NoTargetHealthGenerationOverride heals nothing itself; it changes the speed and delay of the
 * HealthGeneration beside it when the detector's target changes.
 */
#include "game/characters/health/HealthGeneration.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/senses/EnemyTargetDetector.h"

namespace Pelanor {

namespace {

/// Health is whole points, so the fraction is carried over.
void Heal(HealthComponent& health, float& accumulated, float amount)
{
    accumulated += amount;
    const int points = Numbers::FloorToInt(accumulated);
    // Also keeps HealthIncreaseEvent quiet in frames that add no point. With 0.5 carried over and
    // 0.75 added, 1.25 gives one point and leaves 0.25.
    if (points < 1)
        return;
    health.IncreaseHealth(points);
    accumulated -= static_cast<float>(points);
}

bool IsHurt(const HealthComponent& health) { return health.Health < health.MaxHealth; }

} // namespace

REGISTER(PlayerHealthGeneration, m_PlayerEntity, m_HealthComponent, m_StartHealthGenerationDelay);

void PlayerHealthGeneration::Update()
{
    const bool hasRested = Time::Now() >= m_HealthComponent->LastHitTime + m_StartHealthGenerationDelay;
    // A dead crab lies at 0 until it is revived; healing it there would show it coming back to life.
    if (!IsHurt(*m_HealthComponent) || !hasRested || m_PlayerEntity->IsDead) {
        // A new hit, full health or death drops the fraction, so the next healing starts from
        // nothing.
        _accumulatedHealth = 0;
        return;
    }
    // Points per second as they stand, whereas an enemy's speed is scaled by its maximum health.
    const float speed = m_PlayerEntity->m_PlayerRuntimeData->m_HealthGenerationSpeed;
    Heal(*m_HealthComponent, _accumulatedHealth, Time::Delta() * speed);
}

REGISTER(HealthGeneration, m_EnemyEntity, m_HealthComponent, m_StartHealthGenerationDelay);

void HealthGeneration::OnCreate() { Initialize(); }

void HealthGeneration::Initialize()
{
    // A second run would subscribe to OnSpawned again.
    if (_isInitialized)
        return;
    _isInitialized = true;
    if (!m_EnemyEntity)
        m_EnemyEntity = GetComponent<EnemyEntity>();
    if (!m_HealthComponent)
        m_HealthComponent = GetComponent<HealthComponent>();

    const EnemyEntityData& data = *m_EnemyEntity->m_EnemyData;
    // A share of the maximum per second: 0.05 with a health of 200 heals 10 points a second.
    _defaultHealthGenerationSpeed = data.m_HealthGeneration * static_cast<float>(data.m_Health);
    _healthGenerationSpeed = _defaultHealthGenerationSpeed;
    _healthGenerationDelay = m_StartHealthGenerationDelay;
    m_EnemyEntity->OnSpawned.Subscribe(this, &HealthGeneration::RefreshGenerationSpeedFromRuntimeHealth);
}

void HealthGeneration::OnEnable()
{
    // Only OnDisable sets the flag, so the first time the component is enabled there is nothing to
    // catch up on.
    if (!_shouldApplyOffscreenCatchUp)
        return;
    _shouldApplyOffscreenCatchUp = false;
    ApplyOffscreenCatchUp();
}

void HealthGeneration::OnDisable()
{
    _disabledAtTime = Time::Now();
    _shouldApplyOffscreenCatchUp = true;
}

void HealthGeneration::Update()
{
    // The timer starts half a delay after the hit and then has to run for a whole one. With a
    // delay of 2 and a hit at 10, it counts from 11 and healing begins at about 13.
    const bool quietLongEnough = Time::Now() - m_HealthComponent->LastHitTime >= _healthGenerationDelay * 0.5f;
    if (!IsHurt(*m_HealthComponent) || !quietLongEnough) {
        _noDamageTakenTime = 0;
        return;
    }
    _noDamageTakenTime += Time::Delta();
    if (_noDamageTakenTime < _healthGenerationDelay)
        return;
    Heal(*m_HealthComponent, _accumulatedHealth, Time::Delta() * _healthGenerationSpeed);
}

void HealthGeneration::ApplyOffscreenCatchUp()
{
    if (!m_HealthComponent || !m_EnemyEntity || _healthGenerationSpeed <= 0 || !IsHurt(*m_HealthComponent))
        return;
    const float now = Time::Now();
    const float quietFrom = m_HealthComponent->LastHitTime + _healthGenerationDelay * 0.5f;
    if (now - m_HealthComponent->LastHitTime < _healthGenerationDelay * 0.5f) {
        _noDamageTakenTime = 0;
        return;
    }
    if (now - _disabledAtTime <= 0)
        return;

    // Time before the quiet period does not count, even if the enemy was already switched off by
    // then.
    const float span = now - std::max(_disabledAtTime, quietFrom);
    if (span <= 0)
        return;
    const float quietBefore = _noDamageTakenTime;
    _noDamageTakenTime += span;
    // Only the part of the span beyond the delay heals. With a delay of 2, a hit at 10, switched
    // off at 11.5 with 0.5 on the timer and back at 20, the span is 8.5 and the healing time 8.5 +
    // 0.5 - 2 = 7, the same as healing from 13 on.
    const float healingTime =
        quietBefore >= _healthGenerationDelay ? span : span + quietBefore - _healthGenerationDelay;
    if (healingTime <= 0)
        return;
    Heal(*m_HealthComponent, _accumulatedHealth, healingTime * _healthGenerationSpeed);
}

void HealthGeneration::SetGenerationSpeedMultiplier(float multiplier)
{
    _generationSpeedMultiplier = std::max(multiplier, 0.0f);
    // Starts from the default speed, so repeated calls do not multiply up. A multiplier of 0 stops
    // the healing, the catch-up included.
    _healthGenerationSpeed = _defaultHealthGenerationSpeed * _generationSpeedMultiplier;
}

void HealthGeneration::ResetGenerationSettings()
{
    _generationSpeedMultiplier = 1;
    _healthGenerationSpeed = _defaultHealthGenerationSpeed;
    _healthGenerationDelay = m_StartHealthGenerationDelay;
}

void HealthGeneration::RefreshGenerationSpeedFromRuntimeHealth()
{
    const EnemyEntityData& data = *m_EnemyEntity->m_EnemyData;
    const int spawnHealth = m_EnemyEntity->RuntimeData.MaxHealth;
    const int maxHealth = spawnHealth >= 1 ? spawnHealth : data.m_Health;
    _defaultHealthGenerationSpeed = data.m_HealthGeneration * static_cast<float>(maxHealth);
    // The multiplier is applied again, so a boost that is in force outlasts the refresh.
    _healthGenerationSpeed = _defaultHealthGenerationSpeed * _generationSpeedMultiplier;
}

REGISTER(NoTargetHealthGenerationOverride, m_HealthGenerationSpeedMultiplier, m_HealthGenerationDelay);

void NoTargetHealthGenerationOverride::OnCreate()
{
    _targetDetector = GetComponent<EnemyTargetDetector>();
    _healthGeneration = GetComponent<HealthGeneration>();
}

void NoTargetHealthGenerationOverride::OnEnable()
{
    _targetDetector->OnTargetChanged.Subscribe(this, &NoTargetHealthGenerationOverride::RefreshBoostState);
    // The event reports only changes, so the state at this moment has to be read once by hand.
    RefreshBoostState();
}

void NoTargetHealthGenerationOverride::OnDisable()
{
    _targetDetector->OnTargetChanged.UnsubscribeAll(this);
    // An enemy that goes out of view keeps the boost for the time that it is away.
    if (GetSceneObject()->IsActiveInHierarchy() && _healthGeneration)
        _healthGeneration->ResetGenerationSettings();
    // An unset value equals neither true nor false, so the next RefreshBoostState applies its
    // result whatever it is.
    _isBoostApplied.reset();
}

void NoTargetHealthGenerationOverride::RefreshBoostState()
{
    // Remembered beyond the loss of the target, because the boost depends on whether that player
    // is still alive. An enemy that has never had a target gets no boost.
    if (_targetDetector->CurrentTarget)
        _playerEntity = _targetDetector->CurrentTarget;

    const bool boost = !_targetDetector->HasCurrentTargetInsideDetector() && _playerEntity && !_playerEntity->IsDead;
    if (std::exchange(_isBoostApplied, boost) == boost)
        return;
    if (!boost) {
        _healthGeneration->ResetGenerationSettings();
        return;
    }
    _healthGeneration->SetGenerationSpeedMultiplier(m_HealthGenerationSpeedMultiplier);
    // The delay also counts one and a half times: 4 seconds mean healing from about 6 seconds
    // after the last hit.
    _healthGeneration->SetGenerationDelay(m_HealthGenerationDelay);
}

} // namespace Pelanor
