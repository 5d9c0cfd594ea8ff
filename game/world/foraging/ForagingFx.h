#pragma once

#include "engine/tween/Tween.h"
#include "game/characters/health/HealthComponent.h"

namespace Pelanor {

namespace Forage {
class ForageSpawner;
} // namespace Forage
using Forage::ForageSpawner;

/// Shakes a breakable when it is hit.
class ForagingFx : public Component {
    ENGINE_TYPE(ForagingFx, Component)

public:
    void PlayShakeFx(float intensity);
    void PlayDamageFx() { PlayShakeFx(1); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDamaged(int, HealthComponent::DamageType) { PlayDamageFx(); }
    void RestorePose();

    Ref<HealthComponent> m_HealthComponent;
    OptionalRef<Transform> m_Target;
    bool m_ShakePosition = true;
    float m_PosStrength = 0.5f;
    int m_PosVibrato = 10;
    float m_PosDuration = 0.15f;
    bool m_ShakeRotation = false;
    float m_RotStrength = 20;
    int m_RotVibrato = 10;
    float m_RotDuration = 0.15f;
    bool m_PunchScale = true;
    Vec3 m_ScalePunchStrength{0.2f, -0.2f, 0.2f};
    float m_ScaleDuration = 0.2f;

    Sequence _sequence;
    Vec3 originalScale{1};
    Quat originalRotation{1, 0, 0, 0};
    Vec3 originalPosition{0};
};

/// Has a spot's breakable rustle twice, to catch the player's eye.
class BushShakeOnActiveAnimation : public Component {
    ENGINE_TYPE(BushShakeOnActiveAnimation, Component)

    void Start() override;
    void Shake();

    OptionalRef<ForageSpawner> _forageSpawner;
};

/// Passes a spot's hint on to whatever the content binds: a sound, a sparkle.
class ForageSpawnerActiveAnimationEvent : public Component {
    ENGINE_TYPE(ForageSpawnerActiveAnimationEvent, Component)

    void Start() override;

    OptionalRef<ForageSpawner> _forageSpawner;
    Event<> OnForageActiveAnimationPlayed;
};

} // namespace Pelanor
