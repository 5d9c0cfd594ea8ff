/*
 * Supplies the steps of the screen's entrance, while the timeline decides when each runs.
 * SetItemSpace spreads the rows apart and AnimateItems closes them to the spacing remembered in
 * Start, so the spreading has to come first.
 */
#include "game/progression/market/BlackMarketUIFx.h"

#include "engine/content/Register.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/effects/MultipleQuestUIFx.h"

namespace Pelanor {

REGISTER(BlackMarketUIFx, m_TweenTimeline, m_RayParticle, m_RotationSpeed, m_VerticalGroupAnimationEase, m_Content,
         m_ItemStartSpacing, m_ItemAnimationDuration, Play, RotatePattern, ResetPattern, SetItemSpace, AnimateItems);

void BlackMarketUIFx::Start()
{
    // Read before SetItemSpace overwrites the same field, or the rows would have no resting
    // distance to return to.
    if (m_Content)
        currentSpacing = m_Content->Spacing;
}

void BlackMarketUIFx::Play() { m_TweenTimeline->Play(); }

void BlackMarketUIFx::RotatePattern()
{
    _rotation.Kill();
    if (!m_RayParticle)
        return;
    // A speed of 1 is one full turn in 20 seconds. Whole numbers end where they began, so the
    // restart does not jump.
    _rotation = Tween::LocalRotate(m_RayParticle, {0, 0, m_RotationSpeed * 360}, 20, RotateMode::Beyond360)
                    .SetEase(m_VerticalGroupAnimationEase)
                    .SetLoops(Forever, LoopType::Restart)
                    .Unscaled();
}

void BlackMarketUIFx::ResetPattern()
{
    _rotation.Kill();
    if (m_RayParticle)
        m_RayParticle->GetTransform()->SetLocalRotation(Quat(1, 0, 0, 0));
}

void BlackMarketUIFx::SetItemSpace()
{
    if (m_Content) {
        m_Content->Spacing = m_ItemStartSpacing;
        m_Content->MarkDirty();
    }
}

void BlackMarketUIFx::AnimateItems()
{
    _spacing.Kill();
    if (m_Content)
        _spacing =
            TweenSpacing(this, m_Content, m_ItemStartSpacing, currentSpacing, m_ItemAnimationDuration, Ease::OutSine);
}

} // namespace Pelanor
