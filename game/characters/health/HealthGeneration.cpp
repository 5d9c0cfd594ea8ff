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
    if (points < 1)
        return;
    accumulated -= static_cast<float>(points);
    health.IncreaseHealth(points);
}

bool IsHurt(const HealthComponent& health) { return health.Health < health.MaxHealth; }

} // namespace

REGISTER(PlayerHealthGeneration, m_PlayerEntity, m_HealthComponent, m_StartHealthGenerationDelay);

void PlayerHealthGeneration::Update()
{
    const bool hasRested = Time::Now() >= m_HealthComponent->LastHitTime + m_StartHealthGenerationDelay;
    if (!IsHurt(*m_HealthComponent) || !hasRested || m_PlayerEntity->IsDead) {
        _accumulatedHealth = 0;
        return;
    }
    const float speed = m_PlayerEntity->m_PlayerRuntimeData->m_HealthGenerationSpeed;
    Heal(*m_HealthComponent, _accumulatedHealth, Time::Delta() * speed);
}

REGISTER(HealthGeneration, m_EnemyEntity, m_HealthComponent, m_StartHealthGenerationDelay);

void HealthGeneration::OnCreate()
{
    if (!m_EnemyEntity)
        m_EnemyEntity = GetComponent<EnemyEntity>();
    if (!m_HealthComponent)
        m_HealthComponent = GetComponent<HealthComponent>();

    const EnemyEntityData& data = *m_EnemyEntity->m_EnemyData;
    _defaultHealthGenerationSpeed = data.m_HealthGeneration * static_cast<float>(data.m_Health);
    ResetGenerationSettings();
    m_EnemyEntity->OnSpawned.Subscribe(this, &HealthGeneration::RefreshGenerationSpeedFromRuntimeHealth);
}

void HealthGeneration::OnEnable()
{
    if (const std::optional<float> disabledAt = std::exchange(_disabledAtTime, std::nullopt))
        CatchUp(*disabledAt);
}

void HealthGeneration::Update()
{
    if (!IsHurt(*m_HealthComponent) || Time::Now() < QuietSince()) {
        _noDamageTakenTime = 0;
        return;
    }
    _noDamageTakenTime += Time::Delta();
    if (_noDamageTakenTime >= _healthGenerationDelay)
        Heal(*m_HealthComponent, _accumulatedHealth, Time::Delta() * Speed());
}

void HealthGeneration::CatchUp(float disabledAt)
{
    if (Speed() <= 0 || !IsHurt(*m_HealthComponent))
        return;
    if (Time::Now() < QuietSince()) {
        _noDamageTakenTime = 0;
        return;
    }

    const float span = Time::Now() - std::max(disabledAt, QuietSince());
    const float delayLeft = std::max(_healthGenerationDelay - _noDamageTakenTime, 0.0f);
    _noDamageTakenTime += span;
    if (span > delayLeft)
        Heal(*m_HealthComponent, _accumulatedHealth, (span - delayLeft) * Speed());
}

float HealthGeneration::QuietSince() const { return m_HealthComponent->LastHitTime + _healthGenerationDelay * 0.5f; }

void HealthGeneration::ResetGenerationSettings()
{
    _generationSpeedMultiplier = 1;
    _healthGenerationDelay = m_StartHealthGenerationDelay;
}

void HealthGeneration::RefreshGenerationSpeedFromRuntimeHealth()
{
    const EnemyEntityData& data = *m_EnemyEntity->m_EnemyData;
    const int spawnHealth = m_EnemyEntity->RuntimeData.MaxHealth;
    const int maxHealth = spawnHealth >= 1 ? spawnHealth : data.m_Health;
    _defaultHealthGenerationSpeed = data.m_HealthGeneration * static_cast<float>(maxHealth);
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
    RefreshBoostState();
}

void NoTargetHealthGenerationOverride::OnDisable()
{
    _targetDetector->OnTargetChanged.UnsubscribeAll(this);
    // An enemy that goes out of view keeps the boost for the time that it is away.
    if (GetSceneObject()->IsActiveInHierarchy() && _healthGeneration)
        _healthGeneration->ResetGenerationSettings();
    _isBoostApplied.reset();
}

void NoTargetHealthGenerationOverride::RefreshBoostState()
{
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
    _healthGeneration->SetGenerationDelay(m_HealthGenerationDelay);
}

} // namespace Pelanor
