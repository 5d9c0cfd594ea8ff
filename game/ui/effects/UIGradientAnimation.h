#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class GradientEffect;
class Image;
} // namespace Engine

namespace Pelanor {

/// Makes an image breathe, or turns the gradient beside it.
class UIGradientAnimation : public Component {
    ENGINE_TYPE(UIGradientAnimation, Component)

public:
    void SetAsActive(bool active);
    /// Restarts whichever animation it has.
    void DoAnimateAngle();
    /// Replaces the breathing with one turn, which waits for `DoAnimateAngle`.
    void AngleSequence();

private:
    void OnCreate() override;
    void Start() override;

    Ref<Image> m_Image;
    float m_Duration = 1;
    float m_Delay = 1;
    float m_FadeEnd = 0.15f;
    /// Unused: a turn takes `m_Duration`.
    float m_AngleSpeed = 10;

    /// A frame that only breathes has none.
    OptionalRef<GradientEffect> _gradient;
    Sequence _sequence;
    float _angle = 0;
};

} // namespace Pelanor
