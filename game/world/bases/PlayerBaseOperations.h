#pragma once

#include "engine/audio/SoundName.h"
#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

class CargoStorage;
class HealthComponent;
class PlayerBase;

/// What the crab does on entering a base: it banks its hold and heals, and the save gets its backup.
class PlayerBaseOperations : public Component {
    ENGINE_TYPE(PlayerBaseOperations, Component)

public:
    static inline Ref<PlayerBaseOperations> Instance;

    Ref<PlayerBase> DefaultPlayerBase();
    /// Searches once only.
    void FindDefaultPlayerBase();
    /// Not saved: none until the crab enters one.
    Ref<PlayerBase> GetLastUsedPlayerBase() const { return _lastUsedPlayerBase; }
    Ref<PlayerBase> GetLastUsedPlayerBaseOrDefault();
    void PlayHealthGenerationParticles();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAllScenesLoaded();
    void OnTriggerEnter(Collider& other) override { HandlePlayerBaseEntry(other); }
    void HandlePlayerBaseEntry(const Collider& other);
    void ItemCollection();
    void HealthGeneration();

    Ref<CargoStorage> m_CargoStorage;
    Ref<HealthComponent> m_PlayerHealthComponent;
    float m_HealthGenerationTime = 1;
    OptionalRef<ParticleSystem> m_HealthGenerationParticle;
    float m_LifeStealParticleDuration = 1;
    /// As the hold empties into the base; an empty hold is silent.
    SoundName m_DepositSfx;

    Ref<PlayerBase> _defaultPlayerBase;
    bool _ranFindDefaultPlayerBase = false;
    Ref<PlayerBase> _lastUsedPlayerBase;

public:
    /// After banking, before the backup.
    Event<> PlayerEnterBaseEvent;

private:
    bool _isRegeneratingHealth = false;
};

/// Fills its own object's health whenever the crab enters a base or starts again after a death.
class HealthRefillOnPlayerEnterBase : public Component {
    ENGINE_TYPE(HealthRefillOnPlayerEnterBase, Component)

    void Start() override;
    void OnDestroy() override;
    void Refill();

    Ref<PlayerBaseOperations> _playerBaseOperations;
    Ref<HealthComponent> _healthComponent;
};

} // namespace Pelanor
