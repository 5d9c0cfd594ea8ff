#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace Engine {
class Timeline;
}

namespace Pelanor {

/// Slides a list's rows in from the left, one after another; its timeline, run in unscaled time, says when.
class TraderUIFx : public Component {
    ENGINE_TYPE(TraderUIFx, Component)

public:
    void Play();
    /// Takes the rows up to the first inactive one, hidden and at full scale.
    void GetAndResetActiveItem();
    void PlayAllItemAnimations();

private:
    Ref<Timeline> m_Timeline;
    float m_Duration = 0.2f;
    float m_Delay = 0.05f;
    float m_EffectScaleX = 0.8f;
    float m_EffectPositionX = -1500;
    OptionalRef<RectTransform> m_Content;

    std::vector<Ref<RectTransform>> _activeItems;
    Sequence _itemAnimationSequence;
};

} // namespace Pelanor
