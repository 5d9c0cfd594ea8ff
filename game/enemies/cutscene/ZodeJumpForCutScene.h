#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class ImpulseSource;
}

namespace Pelanor {

/// Flings a cut scene's crab along a curve. It can be held in mid-air, where it loses its left claw.
class ZodeJumpForCutScene : public Component {
    ENGINE_TYPE(ZodeJumpForCutScene, Component)

public:
    void ZodeJump();
    void PauseTweens();
    void RestartTweens();

    /// Of each turn; the flight's length follows from it.
    float RotationDuration = 1;
    Vec3 SecondRotation;
    /// The claw has been taken.
    bool HasHand = false;

private:
    void LateUpdate() override;
    void TurnTo(Vec3 degrees);

    /// Its children are the points of the curve.
    Ref<Transform> m_Spline;
    Ref<ImpulseSource> m_CameraImpulseSource;
    Ref<SceneObject> m_HitParticle;
    Ref<Transform> m_LeftClaw;

    Tween _doPathTween;
    Tween _rotationTween;
};

} // namespace Pelanor
