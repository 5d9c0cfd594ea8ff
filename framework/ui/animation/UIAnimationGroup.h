#pragma once

#include "framework/ui/animation/UIAnimation.h"

namespace Kestra {

/// Plays up to five animations together on one rectangle, in scaled time. In content, a preset's name will do.
class UIAnimationGroup {
public:
    /// Takes the rectangle as it stands now for the base that animations come back to.
    void Initialize(Ref<RectTransform> rectTransform);
    Sequence Play();
    void StopIfPlaying();
    /// Sets the end values at once.
    void ApplyInstant();

    float Delay = 0;

    void ReadFrom(const Node& node, LoadContext& context);
    FIELDS(m_UsePreset, m_AnimationGroupDataAsset, m_AnimationGroupData, Delay, m_HideSceneObjectOnStart)

private:
    bool m_UsePreset = false;
    OptionalRef<UIAnimationGroupDataAsset> m_AnimationGroupDataAsset;
    UIAnimationGroupData m_AnimationGroupData;
    /// Keeps the object off until the delay is over.
    bool m_HideSceneObjectOnStart = false;

    /// The kinds that are switched on, in playing order.
    std::vector<UIAnimation*> Animations() const;

    std::unique_ptr<MoveAnimation> _moveAnimation;
    std::unique_ptr<RotateAnimation> _rotateAnimation;
    std::unique_ptr<ScaleAnimation> _scaleAnimation;
    std::unique_ptr<FadeAnimation> _fadeAnimation;
    std::unique_ptr<ColorAnimation> _colorAnimation;
    /// A copy, so a preset changed later leaves this group alone.
    UIAnimationGroupData _data;
    Sequence _sequence;
    Ref<RectTransform> _rectTransform;
};

} // namespace Kestra
