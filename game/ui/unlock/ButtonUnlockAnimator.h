/*
 * Declares the component that animates one unlock at a time, with its tunable times and the
 * resting pose it goes back to. InitializeAndAnimate starts a run, IsPlaying tells whether it is
 * still going, and switching the object off cuts it short.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/ui/unlock/IButtonStateAnimate.h"

namespace Engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
} // namespace Engine

namespace Pelanor {

/// The large icon that pops up, sheds its lock and flies to its button.
class ButtonUnlockAnimator : public Component {
    ENGINE_TYPE(ButtonUnlockAnimator, Component)

public:
    /// Notes the pose that every animation starts from.
    void InitializeButtonAnimator();
    void InitializeAndAnimate(Ref<IButtonStateAnimate> buttonController, Action onCompleteAnimation);
    bool IsPlaying() const { return _sequence.IsActive(); }

private:
    // UnlockFeatureUI::Play waits on IsPlaying, so killing the sequence here also ends that wait.
    void OnDisable() override { _sequence.Kill(); }

    void ResetLook(const IButtonStateAnimate& button);
    void AppendUnlock();
    void AppendFlight(Vec3 target);
    void OpenLock();

    Ref<Text> m_TitleText;
    Ref<Text> m_FeatureNameText;
    bool m_HasMultipleIcon = false;
    // Must be set unless m_HasMultipleIcon is on, as it is then used without a check.
    OptionalRef<Image> m_Icon;
    Ref<Image> m_StateIcon;
    Ref<Image> m_PanelImage;
    OptionalRef<CanvasGroup> m_TargetMaskCanvasGroup;
    float m_ButtonPopUpTime = 0.3f;
    float m_IconScaleFrom = 2;
    float m_LockWobbleTime = 0.15f;
    float m_LockWobbleIntensity = 20;
    // Counts single swings, not there-and-back pairs; values below 1 are taken as 1.
    int m_LockWobbleLoopTime = 1;
    float m_MaskFadeTime = 0.35f;
    float m_UnlockSwapTime = 0.3f;
    float m_DelayBeforeDrop = 0.3f;
    float m_MoveTime = 0.3f;
    float m_ScaleTime = 0.3f;
    float m_TextTime = 0.15f;
    Ease m_DropEase = Ease::Default;
    Ref<ParticleSystem> m_FxBackground, m_FxSparkleStar;
    Ref<Sprite> m_LockSprite, m_UnlockSprite;

    Sequence _sequence;
    Vec3 _initialLocalPosition{0};
    Vec2 _initialSize{0};
    Color _initialPanelColor;
    // Null until InitializeButtonAnimator has noted the pose.
    Ref<RectTransform> _iconRect;
};

} // namespace Pelanor
