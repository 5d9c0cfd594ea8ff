#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Timeline;
class VerticalLayout;
} // namespace Engine

namespace Pelanor {

/// The multi-step quest panel's entrance: its rows start spread apart and close up.
class MultipleQuestUIFx : public Component {
    ENGINE_TYPE(MultipleQuestUIFx, Component)

public:
    void Play();
    void VerticalLayoutAnimation();

private:
    Ref<Timeline> m_Timeline;
    Ref<VerticalLayout> m_VerticalLayoutGroup;
    Ease m_VerticalGroupAnimationEase = Ease::OutQuad;
    float m_StartSpace = 0;
    float m_EffectSpace = 0;
    float m_Duration = 0.3f;
};

/// Tweens a vertical layout's spacing, rebuilding the layout on every step.
Tween TweenSpacing(Component* owner, Ref<VerticalLayout> layout, float from, float to, float seconds, Ease ease);

} // namespace Pelanor
