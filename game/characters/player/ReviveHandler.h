#pragma once

#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

class CargoCapacityUI;
class CargoStorage;
class PlayerEntity;

/// The screen that offers a revive. It answers with `RevivePlayerInPlace` or `RespawnPlayer`.
class IReviveOffer {
public:
    virtual ~IReviveOffer() = default;
    virtual bool IsReviveSystemUnlocked() const = 0;
    virtual void ShowRevivePanel() = 0;
};

/// Decides what follows the crab's death, and brings it back.
class ReviveHandler : public Component {
    ENGINE_TYPE(ReviveHandler, Component)

public:
    static inline Ref<IReviveOffer> Offer;

    void HandlePostDeath();
    /// Where it fell, with its cargo.
    void RevivePlayerInPlace(float invincibilityDuration, float healthPercentage);
    /// At its start position, without its cargo.
    void RespawnPlayer();

    /// The crab is back: true in place, false at its start position.
    Event<bool> OnPlayerRespawn;

private:
    static bool IsReviveUnlocked() { return Offer && Offer->IsReviveSystemUnlocked(); }

    void Start() override;
    void SetBodyPresent(bool present);
    void ResetPlayerState(bool revived, float healthPercentage);

    Ref<PlayerEntity> m_PlayerEntity;
    Ref<SceneObject> m_BodyMesh;
    Ref<Collider> m_BaseCollider;
    Ref<CargoCapacityUI> m_CargoCapacityUI;
    Ref<CargoStorage> m_CargoStorage;
    Ref<ParticleSystem> m_ReviveParticle;
};

} // namespace Pelanor
