#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
}

namespace Pelanor {

class PoolReleaser;

namespace Characters::Enemy {

/// A pooled circle on the ground that says where something is about to land.
class ProjectileImpactTelegraph : public Component {
    ENGINE_TYPE(ProjectileImpactTelegraph, Component)

public:
    void Play(float warningDuration, float radius);
    void PlayUntilReleased(float radius) { FadeIn(radius, m_FadeInDuration); }
    void FadeOutAndRelease() { FadeOutAfter(0, Restart()); }
    void Release();

private:
    void OnDisable() override { _sequence.Kill(); }
    Sequence Restart();
    void FadeIn(float radius, float seconds);
    void FadeOutAfter(float seconds, Sequence sequence);

    OptionalRef<CanvasGroup> m_WarningCanvas;
    OptionalRef<Transform> m_ScaleTransform;
    OptionalRef<PoolReleaser> m_PoolReleaser;
    float m_FadeInDuration = 0.35f;
    float m_FadeOutDuration = 0.15f;

    Sequence _sequence;
};

} // namespace Characters::Enemy

using Characters::Enemy::ProjectileImpactTelegraph;

} // namespace Pelanor
