#pragma once

#include "engine/audio/SoundName.h"
#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
class VirtualCamera;
} // namespace Engine

namespace Pelanor {

/// Presents the newly earned left claw: the camera closes in, and the claw grows.
class ZodeClawAnimation : public Component {
    ENGINE_TYPE(ZodeClawAnimation, Component)

public:
    void StartEffect();

    Event<> OnAnimationCompleted;

private:
    void Start() override;
    void Finish();

    Ref<Transform> m_LeftClaw;
    float m_FOVInDuration = 1;
    float m_FOVOutDuration = 0.5f;
    float m_ZoomedFOV = 35;
    float m_ShakeStrength = 2.5f;
    Curve m_ClawScaleCurve = Curve::EaseInOut();
    Ref<ParticleSystem> m_Particle;
    SoundName m_UpgradeSfx;
    Vec3 m_TargetRotation;

    float _initialFOV = 0;
    Ref<Transform> _initialTarget;
    /// The gameplay camera, whose noise shakes the view.
    Ref<VirtualCamera> _cameraNoiseComp;
    Ref<Transform> _initialLookAt;
    Quat _initialRotation;
    Sequence _sequence;
};

} // namespace Pelanor
