#include "game/ui/feedback/ThinOverCrab.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/objectives/targets/PlayerPosition.h"

#include <cmath>

namespace Pelanor {

REGISTER(ThinOverCrab, m_Fade, m_Alpha);

namespace {

/// The share of the way left that the alpha keeps after a second is e^-10.
constexpr float Rate = 10;
/// Points up the crab's body, from its feet to the top of its shell, that must stay in sight.
constexpr float Heights[] = {0.15f, 0.5f, 0.85f};

} // namespace

bool ThinOverCrab::CoversTheCrab() const
{
    const Ref<Transform> crab = PlayerTransform();
    const Ref<Camera> camera = Camera::Main();
    if (!crab || !camera)
        return false;
    const Rect box = RectOf(this)->ScreenRect();
    for (const float height : Heights) {
        const Vec3 point = camera->WorldToScreenPoint(crab->Position() + Vec3(0, height, 0));
        // Behind the camera nothing is covered.
        if (point.z > 0 && box.Contains(Vec2(point)))
            return true;
    }
    return false;
}

void ThinOverCrab::LateUpdate()
{
    const float target = CoversTheCrab() ? m_Alpha : 1.0f;
    if (_alpha == target)
        return;
    const float step = 1 - std::exp(-Rate * Time::Delta());
    _alpha = std::abs(target - _alpha) < 0.01f ? target : _alpha + (target - _alpha) * step;
    m_Fade->SetAlpha(_alpha);
}

void ThinOverCrab::OnDisable()
{
    _alpha = 1;
    m_Fade->SetAlpha(1);
}

} // namespace Pelanor
