/*
 * Declares the two screens of a weapon try-out, the offer and the countdown. Both are passive:
 * their owner calls in to show them and learns the outcome from their events. Neither touches the
 * player's equipment.
 */
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/data/rewards/ItemRewardData.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class AdButton;
namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;

namespace UI {

/// Offers to lend a pack's weapon for an ad, and after a refusal for nothing. It only reports the presses.
class WeaponTryOutPanel : public UIPanel {
    ENGINE_TYPE(WeaponTryOutPanel, UIPanel)

public:
    void ShowPopup(const std::shared_ptr<ItemRewardData>& reward, double seconds);
    // Call it after ShowPopup: it rewrites the duration and the button, but leaves the card,
    // weapon name and damage text as they were.
    void SwitchToFreeMode(double seconds);
    void HidePopup();
    static std::string FormatDuration(double seconds);

    void StartShineRotation();
    void StopShineRotation() { _shineRotationTween.Kill(); }
    void PlayButtonPopupAnimation();
    void PlayNoThanksFadeIn();
    void HandleGetButtonClicked();
    void HandleNoThanksClicked();

    Event<> OnGetButtonClicked;
    // Raised once the panel has been told to hide and the reopen delay has passed, not at the
    // press itself.
    Event<> OnNoThanksClicked;

    /// Between No thanks and the free offer, while the panel is briefly closed.
    bool IsReopening() const { return _isReopening; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void BeforeShow() override;
    void BeforeHide() override;
    void SetDurationText(double seconds);

    Ref<Button> m_GetButton;
    Ref<Button> m_NoThanksButton;
    OptionalRef<Text> m_DurationText;
    Ref<Text> m_WeaponNameText;
    OptionalRef<Text> m_AttackDamageText;
    Ref<CardViewBase> m_SimpleCardView;
    OptionalRef<RectTransform> m_ShineObject;
    OptionalRef<RectTransform> m_TimerPanel;
    OptionalRef<Sprite> m_FreeModeButtonSprite;
    float m_ButtonPopupScale = 1.1f;
    float m_ButtonPopupDuration = 0.3f;
    float m_ButtonPopupDelayDuration = 0.3f;
    Ease m_ButtonPopupEase = Ease::OutBack;
    OptionalRef<CanvasGroup> m_NoThanksCanvasGroup;
    // Counted from ShowPopup, so by default the refusal is fully visible after 0.5 + 0.3 = 0.8
    // seconds.
    float m_NoThanksFadeDelay = 0.5f;
    float m_NoThanksFadeDuration = 0.3f;
    float m_CloseDelayBeforeReopen = 0.2f;
    float m_ReopenDelay = 0.3f;

    Tween _shineRotationTween, _buttonPopupTween, _noThanksFadeTween;
    bool _isReopening = false;
};

/// The lent weapon and a bar that drains in game time.
class WeaponTryoutTimerUI : public UIPanel {
    ENGINE_TYPE(WeaponTryoutTimerUI, UIPanel)

public:
    void StartTimer(double duration, Ref<Sprite> icon) { StartTimer(duration, duration, icon); }
    // The duration sets the length of a full bar and the remaining time where it starts, so a
    // resumed try-out keeps its scale.
    void StartTimer(double duration, double remaining, Ref<Sprite> icon);
    void HideTimer();

    bool IsTimerActive() const { return _mIsTimerActive; }
    // Can be slightly below zero after the timer has run out, since the last frame's step is not
    // clamped.
    float CurrentTime() const { return _mCurrentTime; }
    float TimerDuration() const { return _mTimerDuration; }

private:
    void Update() override;
    void RefreshBar();

    Ref<Image> m_WeaponIcon;
    OptionalRef<Image> m_TimerFillBar;

    float _mTimerDuration = 0;
    float _mCurrentTime = 0;
    bool _mIsTimerActive = false;
    OptionalRef<Sprite> _mWeaponIconSprite;

public:
    // Raised before the panel hides, and only when the time runs out.
    Event<> OnTimerEnd;
};

} // namespace UI

using UI::WeaponTryOutPanel;
using UI::WeaponTryoutTimerUI;

} // namespace Pelanor
