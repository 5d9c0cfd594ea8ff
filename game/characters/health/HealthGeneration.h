#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace Characters::Enemy {
class EnemyTargetDetector;
} // namespace Characters::Enemy
using Characters::Enemy::EnemyTargetDetector;
class HealthComponent;
class PlayerEntity;

/// Heals the crab once it has gone a while without a hit.
class PlayerHealthGeneration : public Component {
    ENGINE_TYPE(PlayerHealthGeneration, Component)

    void Update() override;

    Ref<PlayerEntity> m_PlayerEntity;
    Ref<HealthComponent> m_HealthComponent;
    float m_StartHealthGenerationDelay = 3;
    float _accumulatedHealth = 0;
};

/// Heals an enemy from one and a half delays after its last hit, also for the time that it spent switched off.
class HealthGeneration : public Component {
    ENGINE_TYPE(HealthGeneration, Component)

public:
    void SetGenerationSpeedMultiplier(float multiplier);
    void SetGenerationDelay(float seconds) { _healthGenerationDelay = std::max(seconds, 0.0f); }
    void ResetGenerationSettings();
    void RefreshGenerationSpeedFromRuntimeHealth();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Initialize();
    void ApplyOffscreenCatchUp();

    OptionalRef<EnemyEntity> m_EnemyEntity;
    OptionalRef<HealthComponent> m_HealthComponent;
    float m_StartHealthGenerationDelay = 2;

    float _noDamageTakenTime = 0;
    float _accumulatedHealth = 0;
    float _defaultHealthGenerationSpeed = 0;
    float _healthGenerationSpeed = 0;
    float _healthGenerationDelay = 0;
    float _generationSpeedMultiplier = 1;
    bool _isInitialized = false;
    bool _shouldApplyOffscreenCatchUp = false;
    float _disabledAtTime = 0;
};

/// Makes an enemy that has lost the crab heal much faster, so that hit and run does not pay.
class NoTargetHealthGenerationOverride : public Component {
    ENGINE_TYPE(NoTargetHealthGenerationOverride, Component)

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshBoostState();

    float m_HealthGenerationSpeedMultiplier = 10;
    float m_HealthGenerationDelay = 4;

    Ref<PlayerEntity> _playerEntity;
    Ref<EnemyTargetDetector> _targetDetector;
    Ref<HealthGeneration> _healthGeneration;
    std::optional<bool> _isBoostApplied;
};

} // namespace Pelanor
