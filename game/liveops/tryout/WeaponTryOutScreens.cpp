/*
 * Offers to lend a weapon and counts down the time while it is lent. ShowPopup fills and opens the
 * offer, and button presses leave as events. A refusal closes the panel, waits, and only then
 * reports, so that a listener can reopen it through SwitchToFreeMode. The countdown keeps its own
 * clock: running out raises OnTimerEnd, while HideTimer stops it without a report. The offer's
 * tweens and waits use unscaled time, the countdown uses Time::Delta.
 */
#include "game/liveops/tryout/WeaponTryOutScreens.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/liveops/packs/WeaponPack.h"
#include "game/ui/ads/AdButton.h"

namespace Pelanor::UI {

REGISTER(WeaponTryOutPanel, m_GetButton, m_NoThanksButton, m_DurationText, m_WeaponNameText, m_AttackDamageText,
         m_SimpleCardView, m_ShineObject, m_TimerPanel, m_FreeModeButtonSprite, m_ButtonPopupScale,
         m_ButtonPopupDuration, m_ButtonPopupDelayDuration, m_ButtonPopupEase, m_NoThanksCanvasGroup,
         m_NoThanksFadeDelay, m_NoThanksFadeDuration, m_CloseDelayBeforeReopen, m_ReopenDelay);
REGISTER(WeaponTryoutTimerUI, m_WeaponIcon, m_TimerFillBar);

// The offer

void WeaponTryOutPanel::OnCreate()
{
    UIPanel::OnCreate();
    m_GetButton->OnClick.Subscribe(this, &WeaponTryOutPanel::HandleGetButtonClicked);
    m_NoThanksButton->OnClick.Subscribe(this, &WeaponTryOutPanel::HandleNoThanksClicked);
}

void WeaponTryOutPanel::OnDestroy()
{
    m_GetButton->OnClick.Unsubscribe(this, &WeaponTryOutPanel::HandleGetButtonClicked);
    m_NoThanksButton->OnClick.Unsubscribe(this, &WeaponTryOutPanel::HandleNoThanksClicked);
    // The shine loops without end and the button's tween captures this panel, so both must be gone
    // before the panel is.
    StopShineRotation();
    _buttonPopupTween.Kill();
    _noThanksFadeTween.Kill();
    UIPanel::OnDestroy();
}

void WeaponTryOutPanel::BeforeShow()
{
    UIPanel::BeforeShow();
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
}

void WeaponTryOutPanel::BeforeHide()
{
    UIPanel::BeforeHide();
    // A tap beside the free offer hides it without `HidePopup`.
    StopShineRotation();
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
}

std::string WeaponTryOutPanel::FormatDuration(double seconds)
{
    const auto& words = LocalizationManager::Instance->AchievementFields;
    // The gap comes with the unit: a plain blank would double the narrow space some languages' units start with.
    const std::string secondsWord = words.SpacedUnit(words.SecondsShort.Get()),
                      minutesWord = words.SpacedUnit(words.MinutesShort.Get());
    // Fractions are cut off, not rounded: 59.9 gives 59 seconds. Whole minutes drop the seconds,
    // so 120 gives 2 minutes, and 90 gives 1 minute 30 seconds.
    const int whole = Numbers::ToInt(std::trunc(seconds));
    if (whole < 60)
        return Format::Composite("{0}{1}", whole, secondsWord);
    const int minutes = whole / 60, rest = whole % 60;
    if (rest == 0)
        return Format::Composite("{0}{1}", minutes, minutesWord);
    return Format::Composite("{0}{1} {2}{3}", minutes, minutesWord, rest, secondsWord);
}

void WeaponTryOutPanel::SetDurationText(double seconds)
{
    if (m_DurationText)
        m_DurationText->SetText(LocalizationManager::Instance->CommonFields.Duration.Get() + ": " +
                                FormatDuration(seconds));
}

// The reward must not be null, since its name is read without a check. Both buttons are enabled
// again because a press disables them, and No thanks is shown again because the free mode hides
// it.
void WeaponTryOutPanel::ShowPopup(const std::shared_ptr<ItemRewardData>& reward, double seconds)
{
    // Stays hidden until the button's pop-up animation completes and switches it on.
    if (m_TimerPanel)
        m_TimerPanel->SetObjectActive(false);
    SetDurationText(seconds);
    m_NoThanksButton->SetObjectActive(true);
    m_NoThanksButton->SetInteractable(true);
    m_GetButton->SetInteractable(true);
    if (m_NoThanksCanvasGroup)
        m_NoThanksCanvasGroup->SetAlpha(0);
    m_SimpleCardView->Setup(reward);
    // The paid offer is refused through No thanks, which leads to the free one.
    SetModalAsEnabled(false);
    if (m_AttackDamageText && reward->m_ItemData)
        m_AttackDamageText->SetText(WeaponValueText(*reward));
    m_WeaponNameText->SetText(reward->GetLocalizedName());
    StartShineRotation();
    PlayShow();
    PlayButtonPopupAnimation();
    PlayNoThanksFadeIn();
}

void WeaponTryOutPanel::SwitchToFreeMode(double seconds)
{
    m_NoThanksButton->SetObjectActive(false);
    // With no refusal button of its own, a tap beside the free offer closes it.
    SetModalAsEnabled(true);
    if (m_TimerPanel)
        m_TimerPanel->SetObjectActive(false);
    SetDurationText(seconds);
    m_GetButton->SetInteractable(true);
    if (const Ref<AdButton> ad = m_GetButton->GetComponent<AdButton>())
        ad->ChangeCategory(AdManager::AdCategory::None);
    if (const Ref<Image> image = m_GetButton->GetComponent<Image>(); image && m_FreeModeButtonSprite)
        image->SetSprite(m_FreeModeButtonSprite);
    PlayShow();
    PlayButtonPopupAnimation();
}

void WeaponTryOutPanel::HidePopup()
{
    StopShineRotation();
    PlayHide();
}

// The running turn is killed first, so reopening leaves no second tween on the object. Each loop
// turns 360 degrees in 10 seconds, and the linear ease keeps the joins between loops from showing.
void WeaponTryOutPanel::StartShineRotation()
{
    StopShineRotation();
    if (m_ShineObject)
        _shineRotationTween = Tween::LocalRotate(m_ShineObject, Vec3(0, 0, 360), 10, RotateMode::Beyond360)
                                  .SetEase(Ease::Linear)
                                  .SetLoops(-1, LoopType::Incremental)
                                  .Unscaled();
}

// The button grows from nothing. With the default values it waits 0.3 seconds and grows for 0.3,
// so the timer panel appears 0.6 seconds after the call.
void WeaponTryOutPanel::PlayButtonPopupAnimation()
{
    _buttonPopupTween.Kill();
    m_GetButton->GetTransform()->SetLocalScale(Vec3(0));
    _buttonPopupTween = Tween::Scale(m_GetButton->GetTransform(), 1, m_ButtonPopupDuration)
                            .SetDelay(m_ButtonPopupDelayDuration)
                            .SetEase(m_ButtonPopupEase)
                            .Unscaled()
                            .OnComplete(this, [this] {
                                if (m_TimerPanel)
                                    m_TimerPanel->SetObjectActive(true);
                            });
}

void WeaponTryOutPanel::PlayNoThanksFadeIn()
{
    _noThanksFadeTween.Kill();
    if (m_NoThanksCanvasGroup)
        _noThanksFadeTween = Tween::Fade(m_NoThanksCanvasGroup, 1, m_NoThanksFadeDuration)
                                 .SetDelay(m_NoThanksFadeDelay)
                                 .SetEase(Ease::OutQuad)
                                 .Unscaled();
}

void WeaponTryOutPanel::HandleGetButtonClicked()
{
    // Disabled before the event, so a second tap cannot raise it again, and a listener that
    // enables the button has the last word.
    m_GetButton->SetInteractable(false);
    OnGetButtonClicked.Raise();
}

// Two nested waits: by default the panel starts to hide 0.2 seconds after the press and the event
// follows 0.3 seconds later. IsReopening holds for the whole span and is cleared just before the
// event.
void WeaponTryOutPanel::HandleNoThanksClicked()
{
    m_NoThanksButton->SetInteractable(false);
    _isReopening = true;
    CallAfter(
        m_CloseDelayBeforeReopen,
        [this] {
            StopShineRotation();
            PlayHide();
            CallAfter(
                m_ReopenDelay,
                [this] {
                    _isReopening = false;
                    OnNoThanksClicked.Raise();
                },
                TimeMode::Unscaled);
        },
        TimeMode::Unscaled);
}

// The timer

void WeaponTryoutTimerUI::StartTimer(double duration, double remaining, Ref<Sprite> icon)
{
    _mWeaponIconSprite = icon;
    _mTimerDuration = static_cast<float>(duration);
    // A time already used up becomes 0. The timer still starts, and the next Update reports the
    // end, not this call.
    _mCurrentTime = std::max(static_cast<float>(remaining), 0.f);
    _mIsTimerActive = true;
    // An image without a sprite draws a plain square; a weapon without an icon keeps the plate's picture.
    if (icon)
        m_WeaponIcon->SetSprite(icon);
    PlayShow();
    // Has to follow PlayShow, because RefreshBar skips a bar that is not active.
    RefreshBar();
}

void WeaponTryoutTimerUI::Update()
{
    if (!_mIsTimerActive)
        return;
    _mCurrentTime -= Time::Delta();
    RefreshBar();
    if (_mCurrentTime > 0)
        return;
    // Cleared before the event, so listeners find the timer stopped.
    _mIsTimerActive = false;
    OnTimerEnd.Raise();
    HideTimer();
}

// The fill is the share of the duration still left: 30 of 120 seconds gives 0.25. A duration of 0
// gives an empty bar instead of a division by zero.
void WeaponTryoutTimerUI::RefreshBar()
{
    if (!m_TimerFillBar || !m_TimerFillBar->GetSceneObject()->IsActiveInHierarchy())
        return;
    // The last frame overshoots below zero; the bar stays empty rather than taking a negative fill.
    m_TimerFillBar->SetFillAmount(_mTimerDuration > 0 ? std::max(_mCurrentTime, 0.f) / _mTimerDuration : 0);
}

// Clearing the flag stops the counting in Update, so a timer hidden early raises no OnTimerEnd.
void WeaponTryoutTimerUI::HideTimer()
{
    _mIsTimerActive = false;
    PlayHide();
}

} // namespace Pelanor::UI
