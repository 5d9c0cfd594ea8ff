/*
 * Draws a navigation path between a target and the crab as a line that fades in and out. Setting a
 * target shows the line, and each update then finds the path again while the renderer is enabled.
 * Two tweens made at creation write the same opacity, so starting one pauses the other.
 */
#include "game/ui/guide/LineIndicatorController.h"

#include "engine/content/Register.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/LineRenderer.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"

namespace Pelanor {

constexpr float FadeSeconds = 0.35f;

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
    // The renderer stays enabled until the fade has finished, so the line still follows the crab
    // while it disappears.
    _fadeOutTween = fade(1, 0).OnComplete(this, [this] { m_LineRenderer->SetEnabled(false); });
    m_LineRenderer->SetEnabled(false);
    Hide();
}

void LineIndicatorController::SetTarget(Ref<Transform> target)
{
    _target = target;
    Show();
}

void LineIndicatorController::Show()
{
    _isShowing = true;
    // A fade out left running would fight over the opacity and, on completion, switch off the line
    // just shown.
    if (_fadeOutTween.IsPlaying())
        _fadeOutTween.Pause();
    // Starts from 0 again even if the line is already visible, so a new target always fades in.
    _fadeInTween.Restart();
    m_LineRenderer->SetEnabled(true);
}

void LineIndicatorController::Hide()
{
    // Clears the flag and reads its old value in one step, so a second hide does not restart the
    // fade.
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
    NavPath path = Navigation::FindPath(_target->Position(), _playerTransform->Position(),
                                        NavAreaMask::All().Without(NavArea::GuideObstacle));
    // Without a valid path the line keeps its previous points.
    if (path.status == NavPathStatus::Invalid)
        return;
    for (Vec3& corner : path.corners)
        corner.y += m_YOffset;
    m_LineRenderer->Points = std::move(path.corners);
}

void LineIndicatorController::SetAlpha(float value) { m_LineRenderer->Overrides.SetFloat(Alpha, value); }

} // namespace Pelanor
