#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class LineRenderer;
}

namespace Pelanor {

/// Draws the way from the crab to a target on the ground.
class LineIndicatorController : public Component {
    ENGINE_TYPE(LineIndicatorController, Component)

public:
    static inline Ref<LineIndicatorController> Instance;
    /// The line material's opacity.
    static constexpr std::string_view Alpha = "_Alpha_L";

    void SetTarget(Ref<Transform> target);
    void Hide();

private:
    void OnCreate() override;
    void Update() override;

    void Show();
    void GenerateLinePoints();
    void SetAlpha(float value);

    float m_YOffset = 0.2f;
    Ref<LineRenderer> m_LineRenderer;

    Ref<Transform> _playerTransform;
    Ref<Transform> _target;
    /// Made once, kept and restarted.
    Tween _fadeInTween, _fadeOutTween;
    bool _isShowing = false;
};

} // namespace Pelanor
