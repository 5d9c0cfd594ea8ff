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
    /// Fades in and stays until it is released.
    void PlayUntilReleased(float radius);
    void FadeOutAndRelease();
    void Release();

private:
    void OnDisable() override { KillSequence(); }
    void KillSequence();
    /// Shows it at its size; false when it has nothing to fade.
    bool Show(float radius);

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
