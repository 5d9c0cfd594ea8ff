#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class RectTransform;
class Timeline;
class VerticalLayout;
} // namespace Engine

namespace Pelanor {

/// The mission centre's entrance: its lists close up, its reward panel opens out and its scroll starts at the top.
class MissionCenterUIFx : public Component {
    ENGINE_TYPE(MissionCenterUIFx, Component)

public:
    void Play();
    void VerticalLayoutAnimation(Ref<RectTransform> rect);
    void RewardPanelShow(Ref<RectTransform> rect);
    void ResetScroll(Ref<RectTransform> rect);

private:
    Ref<Timeline> m_TweenShow;
    Ease m_VerticalGroupAnimationEase = Ease::OutQuad;
    float m_StartSpace = 0;
    float m_EffectSpace = 0;
    float m_Duration = 0.3f;
    OptionalRef<VerticalLayout> _verticalLayoutGroup;
    float m_RewardPanelDuration = 0.35f;

    Tween _rewardPanel;
};

} // namespace Pelanor
