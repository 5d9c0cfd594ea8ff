/*
 * Starts a panel's timeline and, separately, tweens the gap between its rows. The spacing tween is
 * a free function, so other panels can use it on their own layouts.
 */
#include "game/ui/effects/MultipleQuestUIFx.h"

#include "engine/content/Register.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/LayoutGroup.h"

namespace Pelanor {

REGISTER(MultipleQuestUIFx, m_Timeline, m_VerticalLayoutGroup, m_VerticalGroupAnimationEase, m_StartSpace,
         m_EffectSpace, m_Duration, Play, VerticalLayoutAnimation);

Tween TweenSpacing(Component* owner, Ref<VerticalLayout> layout, float from, float to, float seconds, Ease ease)
{
    const auto space = [layout](float spacing) {
        layout->Spacing = spacing;
        layout->MarkDirty();
    };
    // Applied at once, so the old spacing is not left showing until the tween's first step.
    space(from);
    return Tween::Value(owner, from, to, seconds, space).SetEase(ease);
}

void MultipleQuestUIFx::Play() { m_Timeline->Play(); }

void MultipleQuestUIFx::VerticalLayoutAnimation()
{
    // Runs from m_EffectSpace to m_StartSpace, which is the resting value.
    TweenSpacing(this, m_VerticalLayoutGroup, m_EffectSpace, m_StartSpace, m_Duration, m_VerticalGroupAnimationEase);
}

} // namespace Pelanor
