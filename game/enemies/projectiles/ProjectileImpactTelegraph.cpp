#include "game/enemies/projectiles/ProjectileImpactTelegraph.h"

#include "engine/content/Register.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/pools/PoolReleaser.h"
#include "game/enemies/movement/Planar.h"

namespace Pelanor {

REGISTER(ProjectileImpactTelegraph, m_WarningCanvas, m_ScaleTransform, m_PoolReleaser, m_FadeInDuration,
         m_FadeOutDuration);

Sequence ProjectileImpactTelegraph::Restart()
{
    _sequence.Kill();
    return _sequence = Sequence::Create(this);
}

void ProjectileImpactTelegraph::FadeIn(float radius, float seconds)
{
    _sequence.Kill();
    if (!m_WarningCanvas)
        m_WarningCanvas = GetComponentInChildren<CanvasGroup>(Inactive::Include);
    if (!m_ScaleTransform)
        m_ScaleTransform = GetTransform();
    m_ScaleTransform->SetLocalScale(Planar::Safe(radius));
    SetObjectActive(true);
    if (m_WarningCanvas)
        Restart().Append(Tween::Fade(m_WarningCanvas, 1, seconds).From(0).SetEase(Ease::InQuad));
}

void ProjectileImpactTelegraph::Play(float warningDuration, float radius)
{
    const float fadeIn = std::min(m_FadeInDuration, warningDuration);
    FadeIn(radius, fadeIn);
    if (m_WarningCanvas)
        FadeOutAfter(std::max(0.0f, warningDuration - fadeIn - m_FadeOutDuration), _sequence);
}

void ProjectileImpactTelegraph::FadeOutAfter(float seconds, Sequence sequence)
{
    if (!m_WarningCanvas)
        return Release();
    sequence.AppendInterval(seconds)
        .Append(Tween::Fade(m_WarningCanvas, 0, m_FadeOutDuration).SetEase(Ease::InQuad))
        .OnComplete(this, &ProjectileImpactTelegraph::Release);
}

void ProjectileImpactTelegraph::Release()
{
    if (m_PoolReleaser)
        m_PoolReleaser->Release();
    else
        SetObjectActive(false);
}

} // namespace Pelanor
