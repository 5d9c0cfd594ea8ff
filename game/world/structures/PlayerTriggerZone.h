#pragma once

#include "game/world/structures/IReachableArea.h"

namespace Pelanor {

namespace Data {
class StructureInfoSo;
}
using Data::StructureInfoSo;

/// Reacts to the crab entering and leaving one volume. Whatever the volume's layer lets in counts as the crab, except
/// bots.
class PlayerTriggerZone : public Component {
    ENGINE_TYPE(PlayerTriggerZone, Component)

public:
    static bool IsPlayer(const Collider& collider);
    static bool IsBot(const Collider& collider);
    virtual Ref<TriggerEventLauncher> GetTriggerEventLauncher() const { return m_TriggerEventLauncher; }

    Event<Ref<SceneObject>, Ref<Collider>> OnPlayerEnter;
    Event<Ref<SceneObject>, Ref<Collider>> OnPlayerExit;

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void OnTriggerEnterEvent(Ref<SceneObject> trigger, Ref<Collider> other);
    virtual void OnTriggerExitEvent(Ref<SceneObject> trigger, Ref<Collider> other);
    virtual void OnPlayerEntered(Ref<SceneObject> /*trigger*/, Ref<Collider> /*other*/) {}
    virtual void OnPlayerExited(Ref<SceneObject> /*trigger*/, Ref<Collider> /*other*/) {}

    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
};

/// A trigger zone with an identity, which objectives can send the crab to.
class PlayerInteractionZone : public PlayerTriggerZone, public IReachableArea {
    ENGINE_TYPE(PlayerInteractionZone, PlayerTriggerZone)

public:
    virtual Ref<StructureInfoSo> InfoSo() const { return m_StructureInfo; }
    Ref<TriggerEventLauncher> GetTriggerEventLauncher() const override { return m_TriggerEventLauncher; }

protected:
    OptionalRef<StructureInfoSo> m_StructureInfo;
};

} // namespace Pelanor
