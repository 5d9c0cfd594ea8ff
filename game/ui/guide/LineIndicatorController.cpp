#include "game/ui/guide/LineIndicatorController.h"

#include "engine/content/Register.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/LineRenderer.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"

namespace Pelanor {

constexpr float FadeSeconds = 0.35f;

REGISTER(LineIndicatorController, m_YOffset, m_LineRenderer);

void LineIndicatorController::OnCreate()
{
    Instance = this;
    m_LineRenderer->SetEnabled(false);
}

void LineIndicatorController::SetTarget(Ref<Transform> target)
{
    _target = target;
    Show();
}

void LineIndicatorController::Show()
{
    _isShowing = true;
    _fadeOutTween.Kill();
    _fadeInTween.Kill();
    SetAlpha(0);
    _fadeInTween = Tween::Value(this, 0.0f, 1.0f, FadeSeconds, [this](float alpha) { SetAlpha(alpha); });
    m_LineRenderer->SetEnabled(true);
}

void LineIndicatorController::Hide()
{
    if (!std::exchange(_isShowing, false))
        return;
    _fadeInTween.Kill();
    _fadeOutTween.Kill();
    _fadeOutTween = Tween::Value(this, 1.0f, 0.0f, FadeSeconds, [this](float alpha) { SetAlpha(alpha); });
    _fadeOutTween.OnComplete(this, [this] { m_LineRenderer->SetEnabled(false); });
}

void LineIndicatorController::Update()
{
    if (m_LineRenderer->IsEnabled() && _target)
        GenerateLinePoints();
}

void LineIndicatorController::GenerateLinePoints()
{
    const Vec3 crab = LevelController::Instance->PlayerEntity->GetTransform()->Position();
    NavPath path = Navigation::FindPath(_target->Position(), crab, NavAreaMask::All().Without(NavArea::GuideObstacle));
    if (path.status == NavPathStatus::Invalid)
        return;
    for (Vec3& corner : path.corners)
        corner.y += m_YOffset;
    m_LineRenderer->Points = std::move(path.corners);
}

void LineIndicatorController::SetAlpha(float value) { m_LineRenderer->Overrides.SetFloat("_Alpha_L", value); }

} // namespace Pelanor
