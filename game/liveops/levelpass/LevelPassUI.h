/*
 * Declares the level pass screen and the row components it is built from. LevelPassUI holds a
 * LevelPassTierManager, which keeps a list of LevelPassTierItemUI rows, and each row points at the
 * reward record of its tier. Requests reach the screen through three interfaces as well as direct
 * clicks, and the inline overrides sort them: a level-up goes to OnPlayerLevelUp, a starting popup
 * to ShowButton, and a button to OnOpenClicked. The step number is stored separately in the
 * screen, the manager and the row, starting at 1 in each, so a change of step has to reach all
 * three.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "framework/ui/KesButton.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/levelup/ILevelUpAction.h"
#include "game/boot/popups/IStartingPopup.h"
#include "game/data/rewards/IRewardData.h"
#include "game/ui/buttons/IButtonInitializedPopup.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;
namespace UI::LevelPass {
class LevelPassClaimHandler;
}
using UI::LevelPass::LevelPassClaimHandler;
class LevelPassPremiumIAPPopup;
class LevelPassProgressBarHeightController;
class LevelPassProgressBarUI;
class LevelPassScrollController;
class LevelPassTutorialController;
namespace Notification {
class NotificationBadgeUI;
}
using Notification::NotificationBadgeUI;
struct LevelPassRewardData;

/// One tier of the shown step: its level, its free card and its premium card.
class LevelPassTierItemUI : public Component {
    ENGINE_TYPE(LevelPassTierItemUI, Component)

public:
    void Initialize(LevelPassRewardData* tier, bool isFirst, int step);
    void InitializeRewardCard(Ref<CardViewBase> card, const RewardList& rewards);
    void SetTopBarVisibility(bool isFirst);
    void RefreshUI();
    void RefreshFreeRewardCard(bool reached);
    void RefreshPremiumRewardCard(bool reached, bool premiumBought);
    void RefreshRewardCardView(Ref<CardViewBase> card, bool reached, bool claimed, bool claimable);
    void OnFreeRewardClicked();
    void OnPremiumRewardClicked();
    LevelPassRewardData* RewardData() const { return _rewardData; }
    int RequiredLevel() const { return _requiredLevel; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Text> m_LevelText;
    Ref<CardViewBase> m_FreeRewardCard, m_PremiumRewardCard;
    OptionalRef<SceneObject> m_topBar;

    // A plain pointer does not keep the record alive: whoever holds the reward data must keep it
    // in place for as long as this row uses it. It is null until assigned, and RewardData() then
    // returns null as well.
    LevelPassRewardData* _rewardData = nullptr;
    int _requiredLevel = 0;
    int _currentStep = 1;
};

/// Builds and reuses the rows of the shown step.
class LevelPassTierManager : public Component {
    ENGINE_TYPE(LevelPassTierManager, Component)

public:
    void InitializeAllTiers(int step);
    void RefreshAllTiers();
    void ClearAllTiers();
    // Returns the manager's own list, not a copy. A loop over it must not add or remove rows,
    // since that can invalidate its iterators.
    const std::vector<Ref<LevelPassTierItemUI>>& GetTierItems() const { return m_TierItems; }
    // Stores the number and nothing else; the rows already built keep the step they were given.
    void SetCurrentStep(int step) { m_CurrentStep = step; }

private:
    Prefab<LevelPassTierItemUI> m_LevelPassTierItemUI;
    Ref<Transform> m_LevelPassTierItemUIContainer;
    OptionalRef<Transform> m_LineProgressTransform;
    std::vector<Ref<LevelPassTierItemUI>> m_TierItems;
    int m_CurrentStep = 1;
};

namespace UI::LevelPass {

/// The level pass screen: one step's tiers as rows, with claim-all, the premium purchase and a progress line.
class LevelPassUI : public UIPanel, public ILevelUpAction, public IStartingPopup, public IButtonInitializedPopup {
    ENGINE_TYPE(LevelPassUI, UIPanel)

public:
    static constexpr std::string_view LAST_KNOWN_LEVEL_KEY = "LevelPassUI_LastKnownLevel";
    // Inline lets the header define this one shared slot without duplicate definitions at link
    // time. It is empty until assigned, so test it before use.
    static inline Ref<LevelPassUI> Instance;

    void Initialize(Ref<IPopupButtonContext> context) override;
    void OpenFromButton() override { OnOpenClicked(); }
    void OnOpenClicked();
    void OnCloseClicked();
    // The two step handlers take no argument, so a button can be bound to them directly, and both
    // pass their fixed number on to OnStepClicked.
    void OnStep1Clicked() { OnStepClicked(1); }
    void OnStep2Clicked() { OnStepClicked(2); }
    void OnPurchasePremiumClicked();
    void ShowPremiumIAPPopup();
    void SetStep(int step, bool skipProgress);
    void RefreshUI();
    void PlayAnimationSequence(int fromLevel, int toLevel);
    // Static, like GetRewardIndexForLevel, so a level can be turned into a step without a screen
    // at hand.
    static int DetermineStepForLevel(int level);
    static int GetRewardIndexForLevel(int level, int step);
    void TryShowTutorial(bool clickRestriction);
    int CurrentStep() const { return m_CurrentStep; }

    void StartAction() override { OnPlayerLevelUp(); }
    void OnPlayerLevelUp();
    // Sets no condition of its own: whenever the starting popups ask, the answer is yes.
    bool IsAvailableNow() override { return true; }
    // Leads to ShowButton and not to OnOpenClicked, so it takes a different path from
    // OpenFromButton.
    void ShowPopup() override { ShowButton(); }
    void ShowButton() override;

private:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void BeforeShow() override;
    void BeforeHide() override;

    void OnStepClicked(int step);
    void RefreshProgress();
    void RefreshPremiumState();
    void RefreshButtonBadge();
    void RefreshStepButtons();
    void Play(const SoundName& sound, float pitch = 1) const;
    // Returned by value, so the caller may reorder or trim the result without touching the
    // manager's list.
    std::vector<Ref<LevelPassTierItemUI>> Rows() const;

    Ref<Button> m_CloseButton, m_PurchasePremiumButton;
    Ref<Text> m_PurchasePremiumButtonText;
    OptionalRef<KesButton> m_Step1Button, m_Step2Button;
    OptionalRef<Text> m_Step1ButtonText, m_Step2ButtonText;
    OptionalRef<NotificationBadgeUI> m_Step1Notification, m_Step2Notification;
    OptionalRef<SceneObject> m_Step2LockIcon;
    OptionalRef<Sprite> m_ButtonNormalSprite, m_ButtonDisabledSprite;
    Color m_ButtonTextNormalColor = Color::White;
    Color m_ButtonTextDisabledColor{0.5f, 0.5f, 0.5f, 1};
    OptionalRef<LevelPassProgressBarUI> m_ProgressBar;
    OptionalRef<LevelPassProgressBarHeightController> m_LineProgress;
    Ref<LevelPassScrollController> m_ScrollController;
    Ref<LevelPassTierManager> m_TierManager;
    Ref<LevelPassClaimHandler> m_ClaimHandler;
    Ref<LevelPassPremiumIAPPopup> m_PremiumIAPPopup;
    Ref<LevelPassTutorialController> m_LevelPassTutorialController;
    OptionalRef<RectTransform> m_Line1, m_Line2;
    OptionalRef<Image> m_Line1Image, m_Line2Image;
    OptionalRef<RectTransform> m_LockIconTransform;
    OptionalRef<CanvasGroup> m_LockIconCanvasGroup;
    float m_FadeToWhiteDuration = 0.3f;
    float m_LockShakeDuration = 0.5f;
    float m_LockShakeStrength = 30;
    float m_ScaleToZeroDuration = 0.3f;
    float m_ScrollDuration = 0.5f;
    float m_ProgressBarDuration = 0.3f;
    float m_ScaleBackDuration = 0.3f;
    float m_LockReappearDuration = 0.3f;
    SoundName m_UIPopSFX, m_LockBreakSFX, m_SegmentRevealSFX, m_UnlockSFX;

    OptionalRef<Button> m_OpenButton;
    OptionalRef<NotificationBadgeUI> m_OpenButtonNotification;
    int m_CurrentStep = 1;
    int m_LastKnownPlayerLevel = 0;
    Color _line1Color = Color::White, _line2Color = Color::White;
    // Kept as a member so that a later call can still reach a sequence that is running.
    Sequence m_AnimationSequence;
    bool m_SkipLinePositionUpdate = false;
};

} // namespace UI::LevelPass

using UI::LevelPass::LevelPassUI;

} // namespace Pelanor
