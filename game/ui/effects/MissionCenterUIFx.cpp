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
    const Vec2 size = rect->Size();
    _rewardPanel = Tween::Size(rect, size, m_RewardPanelDuration).From(Vec2{0, size.y});
}

void MissionCenterUIFx::ResetScroll(Ref<RectTransform> rect)
{
    if (rect)
        rect->SetPosition(Vec3{0});
}

} // namespace Pelanor
