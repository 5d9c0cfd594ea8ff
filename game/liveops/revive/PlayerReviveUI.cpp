#include "analytics/game/AnalyticsController.h"
#include "engine/audio/SoundName.h"
#include "engine/content/Register.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/ads/ReviveSystemData.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/shops/topup/TopUpUI.h"
#include "game/ui/ads/AdButton.h"

namespace Pelanor {

/// Counts down after a death, while the player may get up on the spot for an ad or a price.
class PlayerReviveUI : public UIPanel, public IReviveOffer {
    ENGINE_TYPE(PlayerReviveUI, UIPanel)

public:
    bool IsReviveSystemUnlocked() const override { return m_ReviveSystemData->IsReviveSystemUnlocked(); }
    void ShowRevivePanel() override { CallAfter(1, &PlayerReviveUI::ShowRevivePanelDelayed); }

private:
    DailyAdsHandler& DailyAds() const { return m_ReviveSystemData->DailyAdsHandler; }
    bool IsAdOnOffer() const { return DailyAds().HasAdsAvailable() && AdManager::Instance->IsRewardedAdAvailable(); }
    static Ref<ReviveHandler> Handler()
    {
        return LevelController::Instance->PlayerEntity->GetComponent<ReviveHandler>();
    }

    bool CanAffordCurrency() const
    {
        return m_ReviveSystemData->ReviveCurrency()->CurrencyInAccount() >= m_ReviveSystemData->ReviveCurrencyCost();
    }

    void OnCreate() override
    {
        Base::OnCreate();
        ReviveHandler::Offer = this;
        m_WatchRVButton->OnClick.Subscribe(this, &PlayerReviveUI::OnWatchRVButtonClicked);
        m_PayCurrencyButton->OnClick.Subscribe(this, &PlayerReviveUI::OnPayCurrencyButtonClicked);
        m_GiveUpButton->OnClick.Subscribe(this, [this] {
            AudioManager::ButtonClick();
            FinalizePlayerDeath();
        });
    }

    void Start() override
    {
        Base::Start();
        m_ReviveSystemData->Initialize();
        DailyAds().OnAdConsumed.Subscribe(this, &PlayerReviveUI::HandleCurrencyUpdate);
        CurrencyManager::Instance->OnCurrencyUpdateEvent.Subscribe(this, &PlayerReviveUI::HandleCurrencyUpdate);
        CollectRewardUI::Instance->OnUIClosed.Subscribe(this, &PlayerReviveUI::ResumeCountdown);
        for (const Ref<TopUpUI> topUp :
             {Ref<TopUpUI>(CurrencyTopUpUI::Instance), Ref<TopUpUI>(DiamondTopUpUI::Instance)}) {
            topUp->OnNoThanksClicked.Subscribe(this, &PlayerReviveUI::ResumeCountdown);
            topUp->OnPurchaseCancelled.Subscribe(this, &PlayerReviveUI::ResumeCountdown);
        }
    }

    void ShowRevivePanelDelayed()
    {
        _isOffering = _isCountingDown = true;
        _currentTime = m_ReviveSystemData->CountdownTime();
        DailyAds().CheckForDailyReset();
        PlayShow();
        UpdateUI();
    }

    void BeforeShow() override { AdManager::Instance->SuppressBanner(this); }

    void BeforeHide() override
    {
        _isOffering = _isCountingDown = false;
        AdManager::Instance->UnsuppressBanner(this);
    }

    void ResumeCountdown() { _isCountingDown = _isOffering; }

    void Update() override
    {
        if (!_isCountingDown)
            return;
        _currentTime = std::max(_currentTime - Time::Delta(), 0.f);
        UpdateTimerUI();
        if (_currentTime == 0)
            FinalizePlayerDeath();
    }

    void UpdateTimerUI()
    {
        m_TimerFillImage->SetFillAmount(_currentTime / m_ReviveSystemData->CountdownTime());
        const int count = static_cast<int>(std::ceil(_currentTime));
        if (std::exchange(tempCount, count) == count)
            return;
        m_CountdownText->SetText(std::to_string(count));
        Tween::Scale(m_CountdownText->GetTransform(), 1, 0.3f).From(1.35f).SetEase(Ease::OutBack);
        AudioManager::Play(m_CountdownSfx);
        UpdateResetTimerUI();
    }

    void UpdateResetTimerUI()
    {
        m_ResetTimerText->SetObjectActive(!DailyAds().HasAdsAvailable());
        m_ResetTimerText->SetText(
            LocalizationManager::Instance->CommonFields.ResetsIn.Get(DailyAds().GetFormattedTimeUntilReset()));
    }

    void UpdateUI()
    {
        UpdateTimerUI();
        UpdateResetTimerUI();
        m_RVCountText->SetText(fmt::format("{}/{}", DailyAds().RemainingAds(), DailyAds().MaxDailyAds()));
        if (IsAdOnOffer()) {
            m_WatchRVButton->RvButtonShowed(RVAdID::RV_PLAYER_REVIVE);
            m_WatchRVButton->EnableRefresh();
        } else {
            m_WatchRVButton->DisableRefresh();
        }
        m_CurrencyCostText->SetText(fmt::format("{} {}", m_ReviveSystemData->ReviveCurrency()->TMPSpriteText,
                                                m_ReviveSystemData->ReviveCurrencyCost()));
        _canAffordState = CanAffordCurrency();
        m_PayCurrencyButton->GetComponent<Image>()->SetSprite(_canAffordState ? m_PayButtonDefaultSprite
                                                                              : m_PayButtonInsufficientSprite);
    }

    void HandleCurrencyUpdate()
    {
        if (!_isOffering)
            return;
        if (!_canAffordState && CanAffordCurrency())
            _currentTime = m_ReviveSystemData->CountdownTime();
        UpdateUI();
    }

    void OnWatchRVButtonClicked()
    {
        AudioManager::ButtonClick();
        if (!_isOffering || !IsAdOnOffer())
            return;
        _isCountingDown = false;
        const auto watched = [this] {
            if (!DailyAds().TryConsumeAd())
                Log::Error("Failed to consume ad");
            RevivePlayer("Ad");
        };
        AdManager::Instance->ShowRewardedAd(RVAdID::RV_PLAYER_REVIVE, {this, watched},
                                            {this, &PlayerReviveUI::ResumeCountdown});
    }

    void OnPayCurrencyButtonClicked()
    {
        AudioManager::ButtonClick();
        if (!_isOffering)
            return;
        if (!CanAffordCurrency()) {
            _isCountingDown = false;
            return TopUpUI::Offer(m_ReviveSystemData->ReviveCurrency(), m_ReviveSystemData->ReviveCurrencyCost());
        }
        m_ReviveSystemData->ReviveCurrency()->DeductFromAccount(m_ReviveSystemData->ReviveCurrencyCost());
        RevivePlayer("Currency");
    }

    void RevivePlayer(std::string_view method)
    {
        if (!_isOffering)
            return;
        PlayHide();
        Handler()->RevivePlayerInPlace(m_ReviveSystemData->InvincibilityDurationAfterRevive(),
                                       m_ReviveSystemData->ReviveHealthPercentage());
        AnalyticsController::SendReviveEvents(method, PlayerLevelManager::Instance->CurrentPlayerXPLevel());
    }

    void FinalizePlayerDeath()
    {
        if (!_isOffering)
            return;
        // TODO: area and special packs, or the blessings, are offered first
        PlayHide();
        CallAfter(1, [] { Handler()->RespawnPlayer(); });
    }

    Ref<ReviveSystemData> m_ReviveSystemData;
    Ref<Image> m_TimerFillImage;
    Ref<Text> m_CountdownText, m_RVCountText, m_ResetTimerText, m_CurrencyCostText;
    Ref<Button> m_GiveUpButton, m_PayCurrencyButton;
    Ref<AdButton> m_WatchRVButton;
    Ref<Sprite> m_PayButtonDefaultSprite, m_PayButtonInsufficientSprite;
    SoundName m_CountdownSfx;

    float _currentTime = 0;
    /// The number last shown.
    int tempCount = -1;
    bool _isOffering = false, _isCountingDown = false, _canAffordState = false;
};

REGISTER(PlayerReviveUI, m_ReviveSystemData, m_TimerFillImage, m_CountdownText, m_RVCountText, m_ResetTimerText,
         m_CurrencyCostText, m_GiveUpButton, m_PayCurrencyButton, m_WatchRVButton, m_PayButtonDefaultSprite,
         m_PayButtonInsufficientSprite, m_CountdownSfx);

} // namespace Pelanor
