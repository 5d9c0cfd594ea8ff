#include "game/ui/effects/MissionCenterUIFx.h"

#include "engine/content/Register.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/effects/MultipleQuestUIFx.h"

namespace Pelanor {

REGISTER(MissionCenterUIFx, m_TweenShow, m_VerticalGroupAnimationEase, m_StartSpace, m_EffectSpace, m_Duration,
         m_RewardPanelDuration, Play, VerticalLayoutAnimation, RewardPanelShow, ResetScroll);

void MissionCenterUIFx::Play() { m_TweenShow->Play(); }

void MissionCenterUIFx::VerticalLayoutAnimation(Ref<RectTransform> rect)
{
    _verticalLayoutGroup = rect ? rect->GetComponent<VerticalLayout>() : nullptr;
    if (_verticalLayoutGroup)
        TweenSpacing(this, _verticalLayoutGroup, m_EffectSpace, m_StartSpace, m_Duration, m_VerticalGroupAnimationEase);
}

void MissionCenterUIFx::RewardPanelShow(Ref<RectTransform> rect)
{
    if (!rect)
        return;
    // A second show would otherwise read the half-open width as the panel's own.
    _rewardPanel.Complete();
    // The tween moves the size delta, which is less than the drawn size under stretched anchors: the panel starts
    // that much below its delta, at no width, and ends at its own width.
    const Vec2 delta = rect->SizeDelta();
    _rewardPanel = Tween::Size(rect, delta, m_RewardPanelDuration).From(Vec2{delta.x - rect->Size().x, delta.y});
}

void MissionCenterUIFx::ResetScroll(Ref<RectTransform> rect)
{
    if (rect)
        rect->SetPosition(Vec3{0});
}

} // namespace Pelanor
