#include "game/ui/guide/LineIndicatorController.h"

#include "engine/content/Register.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/LineRenderer.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"

namespace Pelanor {

constexpr float FadeSeconds = 0.35f;
/// How far either end may move before the way is searched again. A search across the coast costs more the further the
/// crab is from its target, and the crab stands still for whole fights.
constexpr float SearchAgainAfter = 0.5f;

REGISTER(LineIndicatorController, m_YOffset, m_LineRenderer);

void LineIndicatorController::OnCreate()
{
    Instance = this;
    m_LineRenderer->SetEnabled(false);
}

void LineIndicatorController::SetTarget(Ref<Transform> target)
{
    _target = target;
    _searched.reset();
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
    const Vec3 target = _target->Position();
    std::vector<Vec3>& points = m_LineRenderer->Points;
    // Between searches the line's end still follows the crab.
    if (_searched && points.size() >= 2 && Math::Distance(crab, _searched->crab) < SearchAgainAfter &&
        Math::Distance(target, _searched->target) < SearchAgainAfter) {
        points.back() = {crab.x, points.back().y, crab.z};
        return;
    }
    NavPath path = Navigation::FindPath(target, crab, NavAreaMask::All().Without(NavArea::GuideObstacle));
    if (path.status == NavPathStatus::Invalid) {
        _searched.reset();
        return;
    }
    for (Vec3& corner : path.corners)
        corner.y += m_YOffset;
    points = std::move(path.corners);
    _searched = Search{crab, target};
}

void LineIndicatorController::SetAlpha(float value) { m_LineRenderer->Overrides.SetFloat("_Alpha_L", value); }

} // namespace Pelanor
