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

namespace {

Ref<Transform> Crab()
{
    const Ref<LevelController>& level = LevelController::Instance;
    return level && level->PlayerEntity ? level->PlayerEntity->GetTransform() : nullptr;
}

} // namespace

void LineIndicatorController::OnCreate()
{
    Instance = this;
    _playerTransform = Crab();
    const auto fade = [this](float from, float to) {
        return Tween::Value(this, from, to, FadeSeconds, [this](float alpha) { SetAlpha(alpha); }).Keep().Paused();
    };
    _fadeInTween = fade(0, 1);
    _fadeOutTween = fade(1, 0).OnComplete(this, [this] { m_LineRenderer->SetEnabled(false); });
    m_LineRenderer->SetEnabled(false);
    Hide();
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
    if (_fadeOutTween.IsPlaying())
        _fadeOutTween.Pause();
    _fadeInTween.Restart();
    m_LineRenderer->SetEnabled(true);
}

void LineIndicatorController::Hide()
{
    if (!std::exchange(_isShowing, false))
        return;
    if (_fadeInTween.IsPlaying())
        _fadeInTween.Pause();
    _fadeOutTween.Restart();
}

void LineIndicatorController::Update()
{
    if (m_LineRenderer->IsEnabled() && _target)
        GenerateLinePoints();
}

void LineIndicatorController::GenerateLinePoints()
{
    // A crab made again with its chapter replaces the one taken at creation.
    if (!_playerTransform)
        _playerTransform = Crab();
    if (!_playerTransform)
        return;
    const Vec3 crab = _playerTransform->Position();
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

void LineIndicatorController::SetAlpha(float value) { m_LineRenderer->Overrides.SetFloat(Alpha, value); }

} // namespace Pelanor
