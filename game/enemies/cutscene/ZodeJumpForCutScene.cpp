#include "game/enemies/cutscene/ZodeJumpForCutScene.h"

#include "engine/content/Register.h"
#include "engine/render/ImpulseSource.h"

namespace Pelanor {

REGISTER(ZodeJumpForCutScene, RotationDuration, SecondRotation, m_Spline, m_CameraImpulseSource, m_HitParticle,
         m_LeftClaw, HasHand, ZodeJump, PauseTweens, RestartTweens);

namespace {

constexpr float ImpactForce = 6;
/// The share of the flight that the first turn takes.
constexpr float FirstTurnShare = 0.22f;
constexpr Vec3 FirstRotation{42.32603f, 215.90205f, 32.152073f};

} // namespace

void ZodeJumpForCutScene::ZodeJump()
{
    m_CameraImpulseSource->GenerateImpulse(ImpactForce);
    m_HitParticle->SetActive(true);

    std::vector<Vec3> points;
    for (const Transform* point : m_Spline->ChildSpan())
        points.push_back(point->Position());
    _doPathTween = Tween::Path(GetTransform(), points, RotationDuration / FirstTurnShare).SetEase(Ease::Linear).Keep();
    TurnTo(FirstRotation);
}

void ZodeJumpForCutScene::PauseTweens()
{
    HasHand = true;
    _rotationTween.Pause();
    _doPathTween.Pause();
}

void ZodeJumpForCutScene::RestartTweens()
{
    _doPathTween.Play();
    TurnTo(SecondRotation);
}

void ZodeJumpForCutScene::TurnTo(Vec3 degrees)
{
    // A turn still running would fight the new one over the same rotation.
    _rotationTween.Kill();
    _rotationTween = Tween::LocalRotate(GetTransform(), degrees, RotationDuration, RotateMode::Beyond360);
}

void ZodeJumpForCutScene::LateUpdate()
{
    // Clips scale the claw too, so it is hidden again after each of their poses.
    if (HasHand)
        m_LeftClaw->SetLocalScale(0);
}

} // namespace Pelanor
