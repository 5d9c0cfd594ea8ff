/*
 * Shows a warning sized by a radius, either for a set time or until told to leave. Both ways start
 * in Show, which cancels the running sequence and resets the canvas to transparent. Release hands
 * the object to its pool, or switches it off if it has no releaser.
 */
#include "game/enemies/projectiles/ProjectileImpactTelegraph.h"

#include "engine/content/Register.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/pools/PoolReleaser.h"

namespace Pelanor {

REGISTER(ProjectileImpactTelegraph, m_WarningCanvas, m_ScaleTransform, m_PoolReleaser, m_FadeInDuration,
         m_FadeOutDuration);

void ProjectileImpactTelegraph::KillSequence()
{
    if (_sequence)
        _sequence.Kill();
}

// Even when this returns false, the object has been scaled and switched on.
bool ProjectileImpactTelegraph::Show(float radius)
{
    KillSequence();
    if (!m_WarningCanvas)
        m_WarningCanvas = GetComponentInChildren<CanvasGroup>(Inactive::Include);
    if (!m_ScaleTransform)
        m_ScaleTransform = GetTransform();
    // The floor keeps a zero or negative radius from collapsing or mirroring the scale.
    m_ScaleTransform->SetLocalScale(std::max(radius, 0.01f));
    SetObjectActive(true);
    if (!m_WarningCanvas)
        return false;
    m_WarningCanvas->SetAlpha(0);
    return true;
}

void ProjectileImpactTelegraph::Play(float warningDuration, float radius)
{
    if (!Show(radius))
        return;
    // The fade-out is taken from the hold: with fades of 0.35 and 0.15, a 1 second warning holds
    // for 0.5. A 0.2 second warning fades in for 0.2, skips the hold, then fades out.
    const float fadeIn = std::min(m_FadeInDuration, warningDuration);
    _sequence = Sequence::Create(this)
                    .Append(Tween::Fade(m_WarningCanvas, 1, fadeIn).SetEase(Ease::InQuad))
                    .AppendInterval(std::max(0.0f, warningDuration - fadeIn - m_FadeOutDuration))
                    .Append(Tween::Fade(m_WarningCanvas, 0, m_FadeOutDuration).SetEase(Ease::InQuad))
                    .AppendCallback(this, &ProjectileImpactTelegraph::Release);
}

void ProjectileImpactTelegraph::PlayUntilReleased(float radius)
{
    if (Show(radius))
        _sequence =
            Sequence::Create(this).Append(Tween::Fade(m_WarningCanvas, 1, m_FadeInDuration).SetEase(Ease::InQuad));
}

void ProjectileImpactTelegraph::FadeOutAndRelease()
{
    KillSequence();
    // With nothing to fade, it is released at once.
    if (!m_WarningCanvas)
        return Release();
    _sequence = Sequence::Create(this)
                    .Append(Tween::Fade(m_WarningCanvas, 0, m_FadeOutDuration).SetEase(Ease::InQuad))
                    .AppendCallback(this, &ProjectileImpactTelegraph::Release);
}

void ProjectileImpactTelegraph::Release()
{
    if (m_PoolReleaser)
        m_PoolReleaser->Release();
    else
        SetObjectActive(false);
}

} // namespace Pelanor
