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

namespace Pelanor {

/// What the two screens at the end of a run share. They grant nothing themselves.
class DungeonResultUI : public UIPanel {
    ENGINE_TYPE(DungeonResultUI, UIPanel)

protected:
    void OnCreate() override
    {
        Base::OnCreate();
        DungeonManager::Instance->RunResultReady.Subscribe(this, &DungeonResultUI::Show);
        m_ClaimButton->OnClick.Subscribe(this, &DungeonResultUI::Claim);
    }

    virtual bool IsFor(const DungeonRun& run) const = 0;
    virtual void Fill(const RewardList& rewards) = 0;

    virtual void SetBusy(bool busy)
    {
        _isBusy = busy;
        m_ClaimButton->SetInteractable(!busy);
    }

    Ref<Text> m_ClaimButtonText;
    LocalizedString m_ClaimLabel;

    DungeonRunPtr _run;
    bool _isBusy = false;

private:
    void Show(DungeonRunPtr run)
    {
        if (!run || run->IsRewardClaimed || !IsFor(*run))
            return;
        _run = run;
        if (!IsVisible())
            PlayShow();
        m_AreaNumberText->SetText(m_AreaNumberFormat.Get(run->Dungeon->HomeArea().AreaNumber));
        m_DungeonNameText->SetText(run->Dungeon->GetLocalizedName());
        m_TierText->SetText(m_TierFormat.Get(run->TierIndex + 1));
        m_TierBadge->SetSprite(
            ItemCollection::Instance->RarityInfoProvider->GetSprite(DungeonTier::GetDisplayRarity(run->TierIndex)));
        const RewardList rewards = DungeonManager::GetRunRewardAmounts(*run, 1).ToRewardData();
        ShowRewardCards(m_RewardCards, m_RewardCardTemplate, m_RewardCardParent, rewards,
                        {.CompactCurrencyAmount = true});
        m_ClaimButtonText->SetText(m_ClaimLabel);
        Fill(rewards);
        SetBusy(false);
    }

    void Claim()
    {
        if (_isBusy || !_run)
            return;
        AudioManager::ButtonClick();
        SetBusy(true);
        if (DungeonManager::Instance->ClaimRunReward(false))
            PlayHide();
        else
            SetBusy(false);
    }

    Ref<Text> m_AreaNumberText, m_DungeonNameText, m_TierText;
    Ref<Image> m_TierBadge;
    Ref<Transform> m_RewardCardParent;
    Prefab<CardViewBase> m_RewardCardTemplate;
    std::vector<Ref<CardViewBase>> m_RewardCards;
    Ref<Button> m_ClaimButton;
    LocalizedString m_AreaNumberFormat, m_TierFormat;
};

class DungeonFailedUI : public DungeonResultUI {
    ENGINE_TYPE(DungeonFailedUI, DungeonResultUI)

    bool IsFor(const DungeonRun& run) const override
    {
        return run.State == DungeonRunState::Failed && run.FailReason != DungeonFailReason::Left;
    }

    void Fill(const RewardList& rewards) override
    {
        if (rewards.empty())
            m_ClaimButtonText->SetText(m_LeaveLabel);
    }

    LocalizedString m_LeaveLabel;
};

/// Also sells the bonus for an ad.
class DungeonClearedUI : public DungeonResultUI {
    ENGINE_TYPE(DungeonClearedUI, DungeonResultUI)

    enum class AdBonusButtonState { Busy, Exhausted, Unavailable, Available };

    static DailyAdsHandler& DailyAds() { return DungeonManager::Instance->ClearAdBonusDailyAds(); }

    void OnCreate() override
    {
        Base::OnCreate();
        m_AdBonusButton->OnClick.Subscribe(this, &DungeonClearedUI::OnAdBonusClicked);
    }

    void Update() override
    {
        if (_run && IsVisible())
            RefreshAdBonus(false);
    }

    bool IsFor(const DungeonRun& run) const override { return run.State == DungeonRunState::Cleared; }

    void Fill(const RewardList&) override
    {
        const float multiplier = DungeonManager::Instance->ClearAdBonusMultiplier();
        m_AdBonusLabelText->SetText(m_AdBonusLabelFormat.Get(Localization::Number(multiplier, "0.#")));
    }

    void SetBusy(bool busy) override
    {
        Base::SetBusy(busy);
        RefreshAdBonus(true);
    }

    void RefreshAdBonus(bool force)
    {
        using enum AdBonusButtonState;
        const DailyAdsHandler& ads = DailyAds();
        m_AdBonusCountText->SetText(fmt::format("{}/{}", ads.RemainingAds(), ads.MaxDailyAds()));
        m_AdResetTimerText->SetObjectActive(!ads.HasAdsAvailable());
        AdBonusButtonState state = AdManager::Instance->IsRewardedAdAvailable() ? Available : Unavailable;
        if (!ads.HasAdsAvailable()) {
            m_AdResetTimerText->SetText(
                LocalizationManager::Instance->CommonFields.ResetsIn.Get(ads.GetFormattedTimeUntilReset()));
            state = Exhausted;
        }
        if (_isBusy)
            state = Busy;
        if (std::exchange(_adBonusButtonState, state) == state && !force)
            return;
        if (state == Available) {
            m_AdBonusButton->RvButtonShowed(RVAdID::RV_DUNGEON_CLEAR_BONUS);
            return m_AdBonusButton->EnableRefresh();
        }
        m_AdBonusButton->DisableRefresh();
        // When they are used up, a press explains the limit.
        if (state == Exhausted)
            m_AdBonusButton->ForceUpdateButtonVisual();
    }

    void OnAdBonusClicked()
    {
        if (_isBusy || !_run)
            return;
        AudioManager::ButtonClick();
        if (!DailyAds().HasAdsAvailable()) {
            RefreshAdBonus(true);
            return ToasterNotificationUI::Instance->ShowNotification(
                m_AdLimitMessageFormat.Get(DailyAds().GetFormattedTimeUntilReset()));
        }
        SetBusy(true);
        DungeonManager::Instance->WatchClearAdBonus({this, &DungeonClearedUI::OnAdFinished});
    }

    void OnAdFinished()
    {
        if (!_run)
            return;
        if (!_run->IsRewardClaimed)
            SetBusy(false);
        else if (IsVisible())
            PlayHide();
    }

    Ref<AdButton> m_AdBonusButton;
    Ref<Text> m_AdBonusLabelText, m_AdBonusCountText, m_AdResetTimerText;
    LocalizedString m_AdBonusLabelFormat, m_AdLimitMessageFormat;

    AdBonusButtonState _adBonusButtonState = AdBonusButtonState::Busy;
};

REGISTER(DungeonResultUI, m_AreaNumberText, m_DungeonNameText, m_TierText, m_TierBadge, m_RewardCardParent,
         m_RewardCardTemplate, m_ClaimButton, m_ClaimButtonText, m_ClaimLabel, m_AreaNumberFormat, m_TierFormat);
REGISTER(DungeonFailedUI, m_LeaveLabel);
REGISTER(DungeonClearedUI, m_AdBonusButton, m_AdBonusLabelText, m_AdBonusCountText, m_AdResetTimerText,
         m_AdBonusLabelFormat, m_AdLimitMessageFormat);

} // namespace Pelanor
