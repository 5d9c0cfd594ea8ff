/*
 * Shows the outcome of a dungeon run and lets the player collect what it earned. Both panels
 * listen to the manager's RunResultReady event, and each Show turns away runs whose state is not
 * its own, so one event opens at most one of them. Filling the texts and reward cards is shared
 * through a short-lived bundle of references to the panel's own fields. Collecting goes through
 * ClaimRunReward or, for the multiplied amount, WatchClearAdBonus; the panel hides once the claim
 * has succeeded and otherwise gives its buttons back. A busy flag in each panel keeps a second
 * press from starting another claim.
 */
#include "engine/content/Register.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/chance/RarityVisuals.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"
#include "game/dungeons/screens/RewardCardRow.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/ads/AdButton.h"
#include "game/ui/toasts/ToasterNotificationUI.h"

namespace Pelanor::Dungeon::UI {

namespace {

/// What the two screens at the end of a run show alike. They grant nothing themselves.
struct ResultCommon {
    // The template, the card list and the formats are held by reference, so this must not outlive
    // the panel that built it. The list has to be a reference for another reason too: cards added
    // to it stay with the panel and are reused at the next result.
    Ref<Text> areaNumberText, dungeonNameText, tierText;
    Ref<Image> tierBadge;
    Ref<Transform> rewardCardParent;
    const Prefab<CardViewBase>& rewardCardTemplate;
    std::vector<Ref<CardViewBase>>& rewardCards;
    const LocalizedString &areaNumberFormat, &tierFormat;
};

void FillCommon(const ResultCommon& screen, const DungeonRun& run, const RewardList& rewards)
{
    screen.areaNumberText->SetText(screen.areaNumberFormat.Get(run.Dungeon->HomeArea().AreaNumber));
    screen.dungeonNameText->SetText(run.Dungeon->GetLocalizedName());
    // The index counts from zero while the label counts from one, so index 0 reads as tier 1. The
    // rarity lookup below takes the raw index.
    screen.tierText->SetText(screen.tierFormat.Get(run.TierIndex + 1));
    screen.tierBadge->SetSprite(
        ItemCollection::Instance->RarityInfoProvider->GetSprite(DungeonTier::GetDisplayRarity(run.TierIndex)));
    ShowRewardCards(screen.rewardCards, screen.rewardCardTemplate, screen.rewardCardParent, rewards,
                    {.CompactCurrencyAmount = true});
}

// Works out the amounts for display and leaves the run unclaimed; the claim itself is a separate
// call made by the buttons.
RewardList RewardsOf(const DungeonRun& run)
{
    return DungeonManager::Instance->GetRunRewardAmounts(run, 1).ToRewardData();
}

} // namespace

/// A run that timed out or lost the crab: what was earned before the end, and the way out.
class DungeonFailedUI : public UIPanel {
    ENGINE_TYPE(DungeonFailedUI, UIPanel)

public:
    static inline Ref<DungeonFailedUI> Instance;

private:
    void OnCreate() override
    {
        Instance = this;
        Base::OnCreate();
        DungeonManager::Instance->RunResultReady.Subscribe(this, &DungeonFailedUI::Show);
        m_LeaveButton->OnClick.Subscribe(this, &DungeonFailedUI::Leave);
    }

    void OnDestroy() override
    {
        // Cleared only if it still points here, so a panel destroyed late does not wipe out a
        // newer one that has taken its place.
        if (Instance == this)
            Instance = nullptr;
        // The manager may already be gone when the scene is torn down.
        if (DungeonManager::Instance)
            DungeonManager::Instance->RunResultReady.Unsubscribe(this, &DungeonFailedUI::Show);
        Base::OnDestroy();
    }

public:
    // Handles each finished run, but acts only on a failed one with its reward unclaimed. A run
    // the player left on purpose also counts as failed and gets no screen.
    void Show(DungeonRunPtr run)
    {
        if (!run || run->State() != DungeonRunState::Failed || run->IsRewardClaimed() ||
            run->FailReason() == DungeonFailReason::Left)
            return;
        // A successful claim leaves this set, so it has to be reset here or the button would
        // ignore presses on the next result.
        _isLeaving = false;
        const RewardList rewards = RewardsOf(*run);
        m_TitleText->SetText(m_Title.Get());
        FillCommon(Common(), *run, rewards);
        // With nothing earned there is nothing to claim, so the same button then reads as a plain
        // way out. Pressing it takes the same path either way.
        m_LeaveButtonText->SetText(rewards.empty() ? m_LeaveLabel.Get() : m_ClaimLabel.Get());
        m_LeaveButton->SetInteractable(true);
        // When the panel is already up, its contents are replaced in place and the opening does
        // not play again.
        if (!IsVisible())
            PlayShow();
    }

private:
    // Claims the reward and closes. The flag goes up before the claim, and after a success it
    // stays up while the panel hides, so further presses do nothing. A refused claim restores the
    // flag and the button, and the player can try again.
    void Leave()
    {
        if (_isLeaving)
            return;
        AudioManager::ButtonClick();
        _isLeaving = true;
        m_LeaveButton->SetInteractable(false);
        if (DungeonManager::Instance->ClaimRunReward(false)) {
            PlayHide();
            return;
        }
        _isLeaving = false;
        m_LeaveButton->SetInteractable(true);
    }

    // Member order must match ResultCommon, since the fields are filled by position.
    ResultCommon Common()
    {
        return {m_AreaNumberText,     m_DungeonNameText, m_TierText,         m_TierBadge, m_RewardCardParent,
                m_RewardCardTemplate, m_RewardCards,     m_AreaNumberFormat, m_TierFormat};
    }

    Ref<Text> m_TitleText, m_AreaNumberText, m_DungeonNameText, m_TierText;
    Ref<Image> m_TierBadge;
    Ref<Transform> m_RewardCardParent;
    Prefab<CardViewBase> m_RewardCardTemplate;
    // Filled at run time by ShowRewardCards, so it is left out of the registration below.
    std::vector<Ref<CardViewBase>> m_RewardCards;
    LocalizedString m_AreaNumberFormat, m_TierFormat, m_ClaimLabel;
    Ref<Button> m_LeaveButton;
    Ref<Text> m_LeaveButtonText;
    LocalizedString m_Title, m_LeaveLabel;

    bool _isLeaving = false;
};

/// A cleared run: its rewards, to claim as they are or multiplied for an ad.
class DungeonClearedUI : public UIPanel {
    ENGINE_TYPE(DungeonClearedUI, UIPanel)

public:
    // What the ad button currently stands for. RefreshAdBonus compares it with the last applied
    // value, so that the button is touched only on a change.
    enum class AdBonusButtonState { Busy = 0, Exhausted = 1, Unavailable = 2, Available = 3 };

    static inline Ref<DungeonClearedUI> Instance;

private:
    static DailyAdsHandler& DailyAds() { return DungeonManager::Instance->ClearAdBonusDailyAds(); }

    void OnCreate() override
    {
        Instance = this;
        Base::OnCreate();
        DungeonManager::Instance->RunResultReady.Subscribe(this, &DungeonClearedUI::Show);
        m_ClaimButton->OnClick.Subscribe(this, &DungeonClearedUI::Claim);
        m_AdBonusButton->OnClick.Subscribe(this, &DungeonClearedUI::OnAdBonusClicked);
    }

    void OnDestroy() override
    {
        if (Instance == this)
            Instance = nullptr;
        if (DungeonManager::Instance)
            DungeonManager::Instance->RunResultReady.Unsubscribe(this, &DungeonClearedUI::Show);
        Base::OnDestroy();
    }

public:
    // Accepts only a cleared run whose reward is unclaimed, and keeps it for the claim, the ad and
    // the per-frame refresh.
    void Show(DungeonRunPtr run)
    {
        if (!run || run->IsRewardClaimed() || run->State() != DungeonRunState::Cleared)
            return;
        _run = run;
        _isBusy = false;
        m_TitleText->SetText(m_ClearedTitle.Get());
        FillCommon(Common(), *run, RewardsOf(*run));
        m_ClaimButtonText->SetText(m_ClaimLabel.Get());
        if (m_AdBonusGroup)
            m_AdBonusGroup->SetActive(true);
        const float multiplier = DungeonManager::Instance->ClearAdBonusMultiplier();
        // The pattern keeps at most one decimal, so a whole multiplier is shown without a
        // fraction.
        m_AdBonusLabelText->SetText(m_AdBonusLabelFormat.Get(Localization::Number(multiplier, "0.#")));
        // Forced, because the remembered state may equal the new one while the button still looks
        // as the previous result left it.
        RefreshAdBonus(true);
        RefreshButtons();
        if (!IsVisible())
            PlayShow();
    }

private:
    // Runs each frame while the panel is visible, since ad availability and the reset countdown
    // can change without any press.
    void Update() override
    {
        if (_run && IsVisible() && _run->State() == DungeonRunState::Cleared)
            RefreshAdBonus(false);
    }

    // Brings the ad button in line with the daily allowance, the loaded ad and the busy flag. The
    // count and the countdown are written on every call; the button itself only when the state
    // changes or `force` is set. For example, a failed Claim within one frame goes from Available
    // to busy and back with the remembered state still Available, so an unforced call would return
    // early and leave the button disabled.
    void RefreshAdBonus(bool force)
    {
        using enum AdBonusButtonState;
        const DailyAdsHandler& ads = DailyAds();
        m_AdBonusCountText->SetText(fmt::format("{}/{}", ads.RemainingAds(), ads.MaxDailyAds()));
        m_AdResetTimerText->SetObjectActive(!ads.HasAdsAvailable());
        AdBonusButtonState state;
        if (ads.HasAdsAvailable()) {
            // Busy wins over everything else, so an ad that becomes ready during a claim does not
            // enable the button.
            state = _isBusy ? Busy : AdManager::Instance->IsRewardedAdAvailable() ? Available : Unavailable;
        } else {
            m_AdResetTimerText->SetText(
                LocalizationManager::Instance->CommonFields.ResetsIn.Get(ads.GetFormattedTimeUntilReset()));
            state = _isBusy ? Busy : Exhausted;
        }
        if (!force && state == _adBonusButtonState)
            return;
        _adBonusButtonState = state;
        if (state == Available) {
            // Sits behind the change check, so it is reported when the offer appears or is forced,
            // not on every frame.
            m_AdBonusButton->RvButtonShowed(RVAdID::RV_DUNGEON_CLEAR_BONUS);
            return m_AdBonusButton->EnableRefresh();
        }
        m_AdBonusButton->DisableRefresh();
        // When they are used up, a press explains the limit.
        if (state == Exhausted) {
            // DisableRefresh has just run, so the button is made pressable again by hand. The
            // press reaches OnAdBonusClicked, which shows the limit message instead of an ad.
            m_AdBonusButton->ForceUpdateButtonVisual();
            m_AdBonusButton->ChangeInteractable(true);
        }
    }

    // Only ever turns the ad button off. Turning it on again depends on the ad state and is left
    // to RefreshAdBonus, which is why callers that clear the busy flag call both.
    void RefreshButtons()
    {
        m_ClaimButton->SetInteractable(!_isBusy);
        if (_isBusy)
            m_AdBonusButton->DisableRefresh();
    }

    // Takes the reward as it is, without the ad bonus. After a success the busy flag stays set
    // until the next Show, which blocks both buttons while the panel hides.
    void Claim()
    {
        if (_isBusy || !_run)
            return;
        AudioManager::ButtonClick();
        _isBusy = true;
        RefreshButtons();
        if (DungeonManager::Instance->ClaimRunReward(false)) {
            PlayHide();
            return;
        }
        _isBusy = false;
        RefreshButtons();
        RefreshAdBonus(true);
    }

    // Starts the ad, or explains the limit when none are left today. The busy flag is set before
    // the ad starts and is released in OnAdFinished, so neither button can claim in between.
    void OnAdBonusClicked()
    {
        if (_isBusy || !_run)
            return;
        AudioManager::ButtonClick();
        // Checked again at the press, because an exhausted button is deliberately kept pressable.
        if (!DailyAds().HasAdsAvailable()) {
            RefreshAdBonus(true);
            return ToasterNotificationUI::Instance->ShowNotification(
                m_AdLimitMessageFormat.Get(DailyAds().GetFormattedTimeUntilReset()));
        }
        _isBusy = true;
        RefreshButtons();
        DungeonManager::Instance->WatchClearAdBonus({this, &DungeonClearedUI::OnAdFinished});
    }

    // Runs when the ad attempt ends. Whether it paid out is read from the run itself: a claimed
    // reward closes the panel, and an unclaimed one frees both buttons, so the player may retry or
    // claim without the bonus.
    void OnAdFinished()
    {
        if (!_run)
            return;
        if (_run->IsRewardClaimed()) {
            if (IsVisible())
                PlayHide();
            return;
        }
        _isBusy = false;
        RefreshButtons();
        RefreshAdBonus(true);
    }

    ResultCommon Common()
    {
        return {m_AreaNumberText,     m_DungeonNameText, m_TierText,         m_TierBadge, m_RewardCardParent,
                m_RewardCardTemplate, m_RewardCards,     m_AreaNumberFormat, m_TierFormat};
    }

    Ref<Text> m_TitleText, m_AreaNumberText, m_DungeonNameText, m_TierText;
    Ref<Image> m_TierBadge;
    Ref<Transform> m_RewardCardParent;
    Prefab<CardViewBase> m_RewardCardTemplate;
    std::vector<Ref<CardViewBase>> m_RewardCards;
    LocalizedString m_AreaNumberFormat, m_TierFormat, m_ClaimLabel;
    Ref<Button> m_ClaimButton;
    Ref<Text> m_ClaimButtonText;
    OptionalRef<SceneObject> m_AdBonusGroup;
    Ref<AdButton> m_AdBonusButton;
    Ref<Text> m_AdBonusLabelText, m_AdBonusCountText, m_AdResetTimerText;
    LocalizedString m_ClearedTitle, m_AdBonusLabelFormat, m_AdLimitMessageFormat;

    // The run on display. It is null until the first accepted result, and Update and the click
    // handlers do nothing until then.
    DungeonRunPtr _run;
    bool _isBusy = false;
    AdBonusButtonState _adBonusButtonState = AdBonusButtonState::Busy;
};

REGISTER(DungeonFailedUI, m_TitleText, m_AreaNumberText, m_DungeonNameText, m_TierText, m_TierBadge, m_RewardCardParent,
         m_RewardCardTemplate, m_AreaNumberFormat, m_TierFormat, m_ClaimLabel, m_LeaveButton, m_LeaveButtonText,
         m_Title, m_LeaveLabel);
REGISTER(DungeonClearedUI, m_TitleText, m_AreaNumberText, m_DungeonNameText, m_TierText, m_TierBadge,
         m_RewardCardParent, m_RewardCardTemplate, m_AreaNumberFormat, m_TierFormat, m_ClaimLabel, m_ClaimButton,
         m_ClaimButtonText, m_AdBonusGroup, m_AdBonusButton, m_AdBonusLabelText, m_AdBonusCountText, m_AdResetTimerText,
         m_ClearedTitle, m_AdBonusLabelFormat, m_AdLimitMessageFormat);

} // namespace Pelanor::Dungeon::UI

namespace Pelanor {
using Dungeon::UI::DungeonClearedUI;
using Dungeon::UI::DungeonFailedUI;
} // namespace Pelanor
