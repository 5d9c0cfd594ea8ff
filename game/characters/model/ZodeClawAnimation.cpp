/*
 * Plays a camera scene around the left claw and gives control back afterwards. Start records the
 * gameplay camera's resting view, which StartEffect later returns to, so Start has to run first.
 * StartEffect takes away the joystick and the interface, then runs one sequence: close in with a
 * growing shake, grow the claw, look back, zoom out. Finish undoes the blocking and tells the
 * listeners.
 */
#include "game/characters/model/ZodeClawAnimation.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/screens/UIController.h"
#include "game/characters/feedback/ParticleEffects.h"

namespace Pelanor {

REGISTER(ZodeClawAnimation, m_LeftClaw, m_FOVInDuration, m_FOVOutDuration, m_ZoomedFOV, m_ShakeStrength,
         m_ClawScaleCurve, m_Particle, m_UpgradeSfx, m_TargetRotation);

void ZodeClawAnimation::Start()
{
    const Ref<VirtualCamera> camera = CameraController::Instance->GameplayCam();
    _initialFOV = camera->FieldOfView;
    _initialTarget = camera->Follow;
    _cameraNoiseComp = camera;
    _initialLookAt = camera->LookAt;
    _initialRotation = camera->GetTransform()->Rotation();
}

void ZodeClawAnimation::StartEffect()
{
    // A second start would hide the interface again and finish twice.
    if (_sequence)
        return;

    // Runs beside the sequence, not in it, so the turn overlaps the first part of the zoom.
    Tween::Rotate(GetTransform(), m_TargetRotation, 0.5f).SetEase(Ease::OutSine);
    JoystickController::Instance->DisableJoyStick();
    UIController::Instance->HideAllUI();
    // The growth tween only names its end scale of 1, so the claw has to start from nothing here.
    m_LeftClaw->SetLocalScale(0);

    const Ref<VirtualCamera> camera = CameraController::Instance->GameplayCam();
    // The gameplay view has a fixed angle and no look-at target, so its angle comes back with its target; else it
    // would stay aimed at where the claw was.
    const auto lookBack = [this, camera] {
        camera->Follow = _initialTarget;
        camera->LookAt = _initialLookAt;
        camera->GetTransform()->SetRotation(_initialRotation);
    };
    const auto shake = [this](float strength) {
        _cameraNoiseComp->NoiseAmplitude = strength * 0.5f;
        _cameraNoiseComp->NoiseFrequency = strength;
    };
    // Serves both ways: t runs from 0 to 1 to close in and from 1 to 0 to leave. With a resting
    // view of 60 and a zoomed one of 35, t = 0.5 gives 47.5.
    const auto zoom = [this, camera](float t) { camera->FieldOfView = Math::Lerp(_initialFOV, m_ZoomedFOV, t); };
    // The shake grows with the zoom, by default up to a frequency of 2.5 and an amplitude of 1.25;
    // the callback after it cuts both to 0.
    const auto closeIn = [=, this](float t) {
        zoom(t);
        shake(m_ShakeStrength * t);
    };
    const auto sparkle = [this] {
        ParticleEffects::Show(m_Particle);
        AudioManager::Play(m_UpgradeSfx);
    };

    camera->Follow = camera->LookAt = m_LeftClaw;
    _sequence = Sequence::Create(this)
                    .Append(Tween::Value(this, 0, 1, m_FOVInDuration, closeIn).SetEase(Ease::OutSine))
                    .AppendCallback(this, [shake] { shake(0); })
                    .AppendInterval(0.3f)
                    .AppendCallback(this, sparkle)
                    .Append(Tween::Scale(m_LeftClaw, 1, 0.7f).SetEase(m_ClawScaleCurve))
                    .AppendInterval(0.5f)
                    .AppendCallback(this, lookBack)
                    .Append(Tween::Value(this, 1, 0, m_FOVOutDuration, zoom))
                    .OnComplete(this, &ZodeClawAnimation::Finish);
}

void ZodeClawAnimation::Finish()
{
    // Interface and joystick are back before the event, so a listener that hides them again is not
    // overruled.
    UIController::Instance->ShowAllUI();
    JoystickController::Instance->EnableJoyStick();
    OnAnimationCompleted.Raise();
}

} // namespace Pelanor
