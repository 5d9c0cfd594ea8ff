/*
 * Plays one unlock animation: an icon pops up locked, its lock wobbles and opens, and the icon
 * flies along a curve to its button. InitializeAndAnimate restores the starting look, then builds
 * a single sequence from the unlock part and the flight, and calls back when that sequence
 * completes. The resting pose has to be noted before the first flight moves the icon, since the
 * reset depends on it. The sounds are read from UnlockFeatureUI::Instance, which must be set by
 * then.
 */
#include "game/ui/unlock/ButtonUnlockAnimator.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/ui/unlock/UnlockFeatureUI.h"

namespace Pelanor {

namespace {

/// How far a control point of the flight lies from its end, in world units.
constexpr float ControlReach = 300;

/// One axis of a unit direction, as -1, 0 or 1.
float SignOf(float component) { return std::abs(component) < 0.00001f ? 0 : std::copysign(1.0f, component); }

} // namespace

REGISTER(ButtonUnlockAnimator, m_TitleText, m_FeatureNameText, m_HasMultipleIcon, m_Icon, m_StateIcon, m_PanelImage,
         m_TargetMaskCanvasGroup, m_ButtonPopUpTime, m_IconScaleFrom, m_LockWobbleTime, m_LockWobbleIntensity,
         m_LockWobbleLoopTime, m_MaskFadeTime, m_UnlockSwapTime, m_DelayBeforeDrop, m_MoveTime, m_ScaleTime, m_TextTime,
         m_DropEase, m_FxBackground, m_FxSparkleStar, m_LockSprite, m_UnlockSprite);

void ButtonUnlockAnimator::InitializeButtonAnimator()
{
    // The rect doubles as the mark that the pose is noted. Noting it again after a flight would
    // take the icon's landing place and its faded panel for the resting look.
    if (_iconRect)
        return;
    _iconRect = RectOf(this);
    _initialLocalPosition = _iconRect->LocalPosition();
    _initialSize = _iconRect->SizeDelta();
    _initialPanelColor = m_PanelImage->GetColor();
}

void ButtonUnlockAnimator::InitializeAndAnimate(Ref<IButtonStateAnimate> buttonController, Action onCompleteAnimation)
{
    InitializeButtonAnimator();
    // The reset has to come before AppendFlight, which reads the icon's position while the
    // sequence is being built and takes it as the start of the path.
    ResetLook(*buttonController);
    _sequence.Kill();
    if (m_TargetMaskCanvasGroup)
        m_TargetMaskCanvasGroup->SetAlpha(1);
    AudioManager::Play(UnlockFeatureUI::Instance->m_AppearSFX);

    _sequence = Sequence::Create(this).Unscaled();
    AppendUnlock();
    AppendFlight(buttonController->GetUnlockAnimationTargetPosition());
    _sequence.OnComplete(this, [this, onCompleteAnimation] {
        _iconRect->SetLocalScale(0);
        onCompleteAnimation();
    });
}

void ButtonUnlockAnimator::ResetLook(const IButtonStateAnimate& button)
{
    for (const Ref<Text>& label : {m_TitleText, m_FeatureNameText}) {
        label->GetTransform()->SetLocalScale(0);
        label->SetAlpha(1);
    }
    m_FeatureNameText->SetText(button.GetFeatureName());
    _iconRect->SetLocalPosition(_initialLocalPosition);
    _iconRect->SetSizeDelta(_initialSize);
    _iconRect->SetLocalScale(0);
    // With multiple icons m_Icon is left alone here and in AppendUnlock, so it may then be unset.
    if (!m_HasMultipleIcon) {
        m_Icon->SetSprite(button.GetIcon());
        m_Icon->SetColor(Color::White.WithAlpha(0));
    }
    m_PanelImage->SetColor(_initialPanelColor);
    m_StateIcon->SetSprite(m_LockSprite);
    m_StateIcon->SetColor(Color::White);
    m_StateIcon->GetTransform()->SetLocalScale(1);
    // An odd number of swings leaves the lock turned, and the next unlock's wobble would start at its end.
    m_StateIcon->GetTransform()->SetLocalRotation(Math::Identity);
}

void ButtonUnlockAnimator::AppendUnlock()
{
    const Ref<Transform> lock = m_StateIcon->GetTransform();
    const int swings = std::max(1, m_LockWobbleLoopTime);
    // A swing goes one way only, and the yoyo brings the next one back, so all swings together
    // take half of m_LockWobbleTime. For 0.15 s, one swing lasts 0.075 s, and three last 0.025 s
    // each. The minimum of one swing keeps the divisor above zero.
    const Tween wobble = Tween::LocalRotate(lock, Vec3(0, 0, m_LockWobbleIntensity), m_LockWobbleTime / (2 * swings));
    // Appended steps follow one another, while joined ones run beside the step before them. With
    // the default times the lock opens after 0.3 + 0.15 + 0.075 = 0.525 s.
    _sequence.Append(Tween::Scale(_iconRect, m_IconScaleFrom, m_ButtonPopUpTime).SetEase(Ease::OutElastic, 1))
        .Append(Tween::Scale(m_TitleText->GetTransform(), 1, m_TextTime).SetEase(Ease::OutBack))
        .AppendCallback(this, [] { AudioManager::Play(UnlockFeatureUI::Instance->m_UnlockSFX); })
        .Append(wobble.SetEase(Ease::InOutSine).SetLoops(swings, LoopType::Yoyo))
        .AppendCallback(this, &ButtonUnlockAnimator::OpenLock)
        .Join(Tween::Scale(m_FeatureNameText->GetTransform(), 1, m_TextTime).SetEase(Ease::InBounce))
        .Join(Tween::Scale(lock, 5, m_UnlockSwapTime));
    if (m_TargetMaskCanvasGroup)
        _sequence.Join(Tween::Fade(m_TargetMaskCanvasGroup, 0, m_MaskFadeTime).SetEase(Ease::InOutSine));
    if (!m_HasMultipleIcon)
        _sequence.Join(Tween::Fade(m_Icon, 1, m_MaskFadeTime).SetEase(Ease::InOutSine));
    _sequence.AppendInterval(m_DelayBeforeDrop);
}

void ButtonUnlockAnimator::OpenLock()
{
    m_StateIcon->SetSprite(m_UnlockSprite);
    m_FxBackground->Restart();
    m_FxSparkleStar->Restart();
}

void ButtonUnlockAnimator::AppendFlight(Vec3 target)
{
    // It sets off sideways and arrives vertically.
    const Vec3 start = _iconRect->Position();
    // Only the signs of the direction count, not its slope. From (0, 0) to (400, -600) the signs
    // are 1 and -1, so the control points are (300, 0) and (400, -300). An axis with almost no
    // distance gets sign 0, which puts its control point on the end itself and takes the bend out
    // there.
    const Vec3 direction = Math::Normalize(target - start);
    const Vec3 leaving = start + Vec3(SignOf(direction.x) * ControlReach, 0, 0);
    const Vec3 arriving = target - Vec3(0, SignOf(direction.y) * ControlReach, 0);

    // The path takes its end point first and then the two control points. The feature name starts
    // to fade 0.25 s late and by default needs 0.15 s, so it is done 0.4 s after takeoff, later
    // than the 0.3 s flight.
    _sequence
        .AppendCallback(this,
                        [this] {
                            m_FxBackground->StopAndClear();
                            m_FxSparkleStar->StopAndClear();
                            AudioManager::Play(UnlockFeatureUI::Instance->m_FlySFX);
                        })
        .Append(Tween::Path(_iconRect, {target, leaving, arriving}, m_MoveTime, {.type = PathType::CubicBezier})
                    .SetEase(m_DropEase))
        .Join(Tween::Scale(_iconRect, 1, m_ScaleTime).SetEase(m_DropEase))
        .Join(Tween::Fade(m_TitleText, 0, m_TextTime).SetEase(Ease::InSine))
        .Join(Tween::Fade(m_FeatureNameText, 0, m_TextTime).SetEase(Ease::OutBack).SetDelay(0.25f))
        .Join(Tween::Fade(m_PanelImage, 0, 0.25f));
}

} // namespace Pelanor
