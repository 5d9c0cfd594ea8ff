#pragma once

#include "game/boot/layers/GameLayerTag.h"

#include <span>

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace Characters {
class Entity;
}
using Characters::Entity;

/// Reports the characters that its triggers touch while it is tracking, those already inside included.
class MovingHitboxBase : public Component {
    ENGINE_TYPE(MovingHitboxBase, Component)

public:
    void StartTracking();
    void StopTracking();

private:
    virtual std::span<const Ref<TriggerEventLauncher>> Launchers() const = 0;
    virtual LayerMask StartLayers() const = 0;
    virtual void ForgetHits() = 0;
    virtual void OnTouched(Ref<Entity> entity, int layer) = 0;

    void OnCreate() override;
    void Prepare();
    void SetTracking(bool tracking);
    void OnEntered(Ref<Collider> other);

    std::vector<Ref<Collider>> _selfColliders;
    std::vector<Ref<Collider>> _alreadyOverlappedColliders;
    bool _isPrepared = false;
    bool _hasStartedTracking = false;
};

/// One trigger, which reports each character of the chosen layers once.
class MovingHitboxCollider : public MovingHitboxBase {
    ENGINE_TYPE(MovingHitboxCollider, MovingHitboxBase)

public:
    std::vector<Ref<Entity>> AlreadyHitEntities;
    Event<Ref<Entity>> OnEntityCollided;

private:
    std::span<const Ref<TriggerEventLauncher>> Launchers() const override { return {&m_TriggerEventLauncher, 1}; }
    LayerMask StartLayers() const override { return m_LayerMask.GetChosenLayerMask(); }
    void ForgetHits() override { AlreadyHitEntities.clear(); }
    void OnTouched(Ref<Entity> entity, int layer) override;

    /// On a child, which is active only while tracking.
    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    GameLayerTag::GameLayerMask m_LayerMask;
};

/// Several triggers, which report each enemy once, and the crab every time that it enters one.
class MovingHitboxColliders : public MovingHitboxBase {
    ENGINE_TYPE(MovingHitboxColliders, MovingHitboxBase)

public:
    std::vector<Ref<EnemyEntity>> AlreadyHitEnemies;
    Event<Ref<Entity>> OnEnemyCollided;

private:
    std::span<const Ref<TriggerEventLauncher>> Launchers() const override { return m_TriggerEventLaunchers; }
    LayerMask StartLayers() const override { return GameLayerTag::Instance->EnemyLayerMask(); }
    void ForgetHits() override { AlreadyHitEnemies.clear(); }
    void OnTouched(Ref<Entity> entity, int layer) override;

    std::vector<Ref<TriggerEventLauncher>> m_TriggerEventLaunchers;
};

} // namespace Pelanor
