/*
 * Launches the whole throw from one call: an arc to the target, a slide beyond it, a camera zoom
 * in and out, and the water trails. The parts run side by side, timed against Duration.
 */
#include "game/objectives/cutscenes/ZodeThrow.h"

#include "engine/content/Register.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tween.h"

namespace Pelanor {

REGISTER(ZodeThrow, m_VCam, m_Target, Height, Duration, BackWardPush, PushDuration, TargetFOV, WaterTrail, Throw);

void ZodeThrow::Start() { _initialFOV = m_VCam->FieldOfView; }

void ZodeThrow::Throw()
{
    const Ref<Transform> crab = GetTransform();
    const Vec3 start = crab->Position(), target = m_Target->Position();
    // From (0, 0, 0) to a target at (4, 0, 0) with a push of 2, the crab comes to rest at (6, 0,
    // 0).
    const Vec3 rest = target + Math::Normalize(target - start) * BackWardPush;
    const float half = Duration / 2;

    ShowTrails(false);
    Zoom(_initialFOV, TargetFOV);
    // With a Duration of 1 this begins at 0.9 s, so the trails appear just before the landing and
    // the zoom ends at 1.2 s, during the slide.
    Tween::Value(this, TargetFOV, _initialFOV, 0.3f, [this](float degrees) {
        m_VCam->FieldOfView = degrees;
        ShowTrails(true);
    }).SetDelay(0.9f * Duration);
    // The arc comes from steady X and Z moves with Y split in two: up to Height above the start by
    // half time, then down to the target. World positions are fed to local moves here, hence the
    // need for a parent at the origin.
    Sequence::Create(this)
        .Append(Tween::LocalRotate(crab, Vec3(-360, 0, 0), Duration, RotateMode::Beyond360).Relative())
        .Join(Tween::LocalMoveX(crab, target.x, Duration).SetEase(Ease::Linear))
        .Join(Tween::LocalMoveZ(crab, target.z, Duration).SetEase(Ease::Linear))
        .Join(Tween::LocalMoveY(crab, start.y + Height, half).SetEase(Ease::OutSine))
        .Insert(half, Tween::LocalMoveY(crab, target.y, half).SetEase(Ease::InSine))
        .Insert(Duration, Tween::LocalMove(crab, rest, PushDuration).SetEase(Ease::OutQuad));
}

void ZodeThrow::Zoom(float from, float to)
{
    Tween::Value(this, from, to, 0.3f, [this](float degrees) { m_VCam->FieldOfView = degrees; });
}

void ZodeThrow::ShowTrails(bool shown)
{
    for (const Ref<TrailRenderer>& trail : WaterTrail)
        trail->SetObjectActive(shown);
}

} // namespace Pelanor
