#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class RectTransform;
class Timeline;
class VerticalLayout;
} // namespace Engine

namespace Pelanor {

/// The market screen's entrance: the rays behind the looks turn, and the rows close up from wide apart. The timeline
/// calls the steps.
class BlackMarketUIFx : public Component {
    ENGINE_TYPE(BlackMarketUIFx, Component)

public:
    void Play();
    void RotatePattern();
    void ResetPattern();
    void SetItemSpace();
    void AnimateItems();

private:
    void Start() override;

    Ref<Timeline> m_TweenTimeline;
    OptionalRef<RectTransform> m_RayParticle;
    float m_RotationSpeed = 1;
    Ease m_VerticalGroupAnimationEase = Ease::Linear;
    OptionalRef<VerticalLayout> m_Content;
    float m_ItemStartSpacing = 0;
    float m_ItemAnimationDuration = 0.3f;

    float currentSpacing = 0;
    Tween _rotation, _spacing;
};

} // namespace Pelanor
