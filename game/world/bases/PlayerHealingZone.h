/*
 * Declares a healing circle that gets its enter and exit events from a TriggerEventLauncher
 * instead of its own collider callbacks. Start fetches the player's parts, and Update works from
 * the inside flag and the target colour.
 */
#pragma once

#include "game/world/structures/IReachableArea.h"

namespace Engine {
class SpriteRenderer;
}

namespace Pelanor {

class HealthComponent;
class PlayerEntity;
namespace Data {
class StructureInfoSo;
}
using Data::StructureInfoSo;
namespace Characters::Player {
class ZodeFeedbacks;
}
using Characters::Player::ZodeFeedbacks;

/// A circle that cures the crab, and heals it for as long as it stays.
class PlayerHealingZone : public Component, public IReachableArea {
    ENGINE_TYPE(PlayerHealingZone, Component)

public:
    Ref<StructureInfoSo> InfoSo() const { return m_StructureInfo; }
    Ref<TriggerEventLauncher> GetTriggerEventLauncher() const override { return m_TriggerEventLauncher; }

private:
    void Start() override;
    void Update() override;
    void OnEntered(Ref<SceneObject> trigger, Ref<Collider> other);
    void OnExited(Ref<SceneObject> trigger, Ref<Collider> other);
    void SetPlayerInside(bool inside);

    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    // May be unset, and InfoSo then returns an empty reference.
    OptionalRef<StructureInfoSo> m_StructureInfo;
    /// Health points a second.
    float m_HealthGenerationSpeed = 0;
    Color m_NormalColor;
    Color m_InColor;
    Ref<Transform> m_DashedLine;

    Ref<PlayerEntity> _player;
    Ref<HealthComponent> _health;
    Ref<ZodeFeedbacks> _feedbacks;
    // Changed through SetPlayerInside only, so that the particles and the ring colour follow it.
    bool _playerInsideTrigger = false;
    // The part of a point not yet paid out; Update sets it to 0 while the player is outside.
    float _accumulatedHealth = 0;
    Color _targetColor;
    Ref<SpriteRenderer> _renderer;
};

} // namespace Pelanor
