#pragma once

#include "engine/audio/SoundName.h"
#include "engine/text/LocalizedString.h"
#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/objectives/tutorials/BaseUITutorial.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
} // namespace Engine

namespace Pelanor {

namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;
class LevelPassTierItemUI;
class LevelPassTierManager;
class NewFeatureUnlock;

namespace UI::LevelPass {

/// Grants every claimable reward of the shown step in one reward panel.
class LevelPassClaimHandler : public Component {
    ENGINE_TYPE(LevelPassClaimHandler, Component)

public:
    void SetCurrentStep(int step) { m_CurrentStep = step; }
    void RefreshClaimAllButton(int step);
    void RefreshClaimAllButton() { RefreshClaimAllButton(m_CurrentStep); }
    void OnClaimAllClicked();
    void ClaimAllAvailableRewards();

    Event<> OnClaimCompleted;

private:
    void OnCreate() override;

    Ref<Button> m_ClaimAllButton;
    Ref<Text> m_ClaimAllCountText;
    /// The badge that holds the counter; a badge reading 0 would only contradict the step tabs' badges.
    OptionalRef<SceneObject> m_ClaimAllCountBadge;
    int m_CurrentStep = 1;
};

} // namespace UI::LevelPass

using UI::LevelPass::LevelPassClaimHandler;

/// Shows a step's premium rewards with the store price, and starts the purchase.
class LevelPassPremiumIAPPopup : public Component {
    ENGINE_TYPE(LevelPassPremiumIAPPopup, Component)

public:
    void Show(int step);
    void Hide();
    void LoadPremiumRewards(int step);
    void ResetScrollInstant();
    void LockScroll(bool locked);
    void PlayShowAnimation();
    void OnPurchaseClicked();
    void OnCloseClicked();
    bool IsShown() const;

private:
    void OnCreate() override;
    void OnDestroy() override { _animationSequence.Kill(); }

    Ref<SceneObject> m_PopupPanel;
    Ref<Text> m_PriceText;
    OptionalRef<Text> m_StepText;
    Ref<Button> m_PurchaseButton, m_CloseButton;
    std::vector<Ref<CardViewBase>> m_RewardCardsUI;
    OptionalRef<ScrollView> m_ScrollRect;
    OptionalRef<RectTransform> m_HeaderImg, m_TierHandlePanel, m_RibbonPanel;
    float m_PopupScaleDuration = 0.4f;
    float m_HeaderDelay = 0.1f, m_HeaderDuration = 0.3f;
    float m_TierDelay = 0.25f, m_TierDuration = 0.35f;
    float m_RibbonDelay = 0.4f, m_RibbonDuration = 0.3f;
    SoundName m_VIPPlayerPassSFX;
    LocalizedString LocalizedStep;

    int _currentStep = 1;
    Sequence _animationSequence;
};

/// Unlocks the pass's HUD button at its level and points a hand at it until the player taps it.
class LevelPassTutorialController : public BaseUITutorial {
    ENGINE_TYPE(LevelPassTutorialController, BaseUITutorial)

public:
    static constexpr std::string_view _newFeatureUnlockTutorial = "LevelPassTutorialKey";

    void Initialize(Ref<Button> button, Ref<HandUIIndicator> hand, Ref<NewFeatureUnlock> featureUnlock);
    void TryToUnlock(Action onComplete);
    void TryShowTutorial(bool clickRestriction);
    void StartTutorial(bool clickRestriction);
    void ShowHandOnUiButton();
    void ShowedTutorial();
    void OpenedBlessingPopup();
    bool CanUnlockByLevel() const;
    bool IsUnlocked() const;

private:
    OptionalRef<Button> m_LevelPassButton;
    OptionalRef<HandUIIndicator> m_HandUIIndicator;
    OptionalRef<NewFeatureUnlock> m_NewFeatureUnlock;
    Ref<SaveSystemBoolKey> m_LevelPassTutorialKey;
    HandPosition m_TutorialHandPosition = HandPosition::Right;

    bool _showDimScreen = false;
};

/// Brings a tier row into view.
class LevelPassScrollController : public Component {
    ENGINE_TYPE(LevelPassScrollController, Component)

public:
    Routine SnapToCurrentLevelNextFrame(std::vector<Ref<LevelPassTierItemUI>> rows);
    Routine SnapToSpecificLevel(int level, std::vector<Ref<LevelPassTierItemUI>> rows);
    Routine SmoothScrollToCurrentLevel(std::vector<Ref<LevelPassTierItemUI>> rows, float duration);
    Routine SmoothScrollFromTopToCurrentLevel(std::vector<Ref<LevelPassTierItemUI>> rows, float duration);
    void ScrollToTop();
    /// The normalized position that centres a row in the viewport where the list allows.
    static float PositionFor(float contentHeight, float viewportHeight, float rowY, float rowHeight);

private:
    void OnDestroy() override { _scrollTween.Kill(); }
    std::optional<float> TargetFor(int level, const std::vector<Ref<LevelPassTierItemUI>>& rows) const;

    Ref<ScrollView> m_TierScrollRect;
    Tween _scrollTween;
};

/// The share of the shown step's tiers that the player has reached.
class LevelPassProgressBarUI : public Component {
    ENGINE_TYPE(LevelPassProgressBarUI, Component)

public:
    static float FillFor(int reached, int total);
    void SetProgress(int reached, int total) { SnapToProgress(FillFor(reached, total)); }
    void SnapToProgress(float fill);
    Ref<Image> ProgressFill() const { return m_ProgressFill; }

private:
    void OnDestroy() override { _progressTween.Kill(); }

    Ref<Image> m_ProgressFill;
    Tween _progressTween;
};

/// The line beside the rows, whose top edge sits below the last reached tier.
class LevelPassProgressBarHeightController : public Component {
    ENGINE_TYPE(LevelPassProgressBarHeightController, Component)

public:
    void SetPositionForLevel(int reached);
    float CalculateYPositionForLevel(int reached) const;
    float GetTargetYForLevel(int reached);
    void CacheTierItemDimensions();
    void InvalidateCache();
    void SnapToPosition(float distance);
    Ref<RectTransform> LineRect() const { return m_LineRect; }

private:
    void OnDestroy() override { _positionTween.Kill(); }

    OptionalRef<RectTransform> m_LineRect;
    OptionalRef<LevelPassTierManager> m_TierManager;
    Tween _positionTween;
    float _cachedBaseY = 500;
    float _cachedItemHeight = 350;
};

} // namespace Pelanor
