/*
 * Runs the death screen as two states of one panel: a timed choice between an ad, a price and
 * giving up, then an offer of a pack or blessings. ShowRevivePanel opens it, and ShowNormalUI
 * moves it between the states. Every pause for an ad or a top-up clears _isCountingDown and leaves
 * _currentTime alone, so ResumeCountdown carries on from the same moment. The screen ends through
 * RevivePlayer or FinalizePlayerDeath, both of which reach the player through ReviveHandler.
 * BeforeHide undoes what showing set up, so the next death starts from a fresh Initialize of the
 * offer decision.
 */
#include "analytics/game/AnalyticsController.h"
#include "engine/audio/SoundName.h"
#include "engine/content/Register.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
#include "game/liveops/levelup/LevelUpRewardUI.h"
#include "game/liveops/revive/ReviveOfferDisplayDecision.h"
#include "game/progression/blessings/BlessingItemListUI.h"
#include "game/shops/sections/PackSections.h"
#include "game/shops/topup/TopUpUI.h"
#include "game/ui/ads/AdButton.h"
#include "game/ui/effects/ReviveUIFX.h"

namespace Pelanor {
namespace UI {

/// Counts down after a death, while the player may get up on the spot for an ad or a price. Giving up offers a pack
/// or the blessings before the crab goes home.
class PlayerReviveUI : public UIPanel, public IReviveOffer {
    ENGINE_TYPE(PlayerReviveUI, UIPanel)

public:
    static inline Ref<PlayerReviveUI> Instance;

    bool IsReviveSystemUnlocked() const override { return m_ReviveSystemData->IsReviveSystemUnlocked(); }
    void ShowRevivePanel() override { CallAfter(1, &PlayerReviveUI::ShowRevivePanelDelayed); }
    void ShowIAPPanel() { ShowNormalUI(false); }
    void OnTimeExpired() { ShowNormalUI(false); }

    // One button serves both states. The first press ends the countdown and brings up the offer;
    // pressed again while the offer is up, it hides the panel and sends the player home.
    void OnGiveUpButtonClicked()
    {
        AudioManager::ButtonClick();
        if (!_isShowingIAPState) {
            StopCountdown();
            return ShowNormalUI(false);
        }
        PlayHide();
        FinalizePlayerDeath();
    }

    // Pauses the countdown while the ad plays but leaves the reset label's routine running.
    // OnRVAdWatchSuccess revives the player, and OnRVAdClosed restarts the clock if no reward
    // came.
    void OnWatchRVButtonClicked()
    {
        AudioManager::ButtonClick();
        if (!IsAdOnOffer())
            return;
        _isCountingDown = false;
        _countdownRoutine.Stop();
        AdManager::Instance->ShowRewardedAd(RVAdID::RV_PLAYER_REVIVE, {this, &PlayerReviveUI::OnRVAdWatchSuccess},
                                            {this, &PlayerReviveUI::OnRVAdClosed});
    }

    // Spends the currency and revives at once when the balance covers the cost. Otherwise the
    // clock is paused and a top-up is offered; the top-up callbacks bound in Start set it going
    // again.
    void OnPayCurrencyButtonClicked()
    {
        AudioManager::ButtonClick();
        const Ref<Currency> currency = m_ReviveSystemData->ReviveCurrency();
        if (!currency)
            return;
        if (!CanAffordCurrency()) {
            _isCountingDown = false;
            _countdownRoutine.Stop();
            return TopUpUI::Offer(currency, m_ReviveSystemData->ReviveCurrencyCost());
        }
        currency->DeductFromAccount(m_ReviveSystemData->ReviveCurrencyCost());
        RevivePlayer("Currency");
    }

private:
    DailyAdsHandler& DailyAds() const { return m_ReviveSystemData->DailyAdsHandler; }
    // Needs both a use left in the daily quota and an ad ready to play; either one missing turns a
    // press on the ad button into a mere click sound.
    bool IsAdOnOffer() const { return DailyAds().HasAdsAvailable() && AdManager::Instance->IsRewardedAdAvailable(); }
    // Null when no player was found in Start, so callers test the result before using it.
    Ref<ReviveHandler> Handler() const
    {
        return _playerEntity ? _playerEntity->GetComponent<ReviveHandler>() : nullptr;
    }

    // A balance equal to the cost is enough: with a cost of 50, 50 passes and 49 does not. Without
    // a configured currency the answer is no.
    bool CanAffordCurrency() const
    {
        const Ref<Currency> currency = m_ReviveSystemData->ReviveCurrency();
        return currency && currency->CurrencyInAccount() >= m_ReviveSystemData->ReviveCurrencyCost();
    }

    void OnCreate() override
    {
        Base::OnCreate();
        // A second copy destroys itself before it can replace Instance or take over
        // ReviveHandler::Offer, and it never subscribes to the buttons.
        if (Instance && Instance != this)
            return Destroy(GetSceneObject());
        Instance = this;
        ReviveHandler::Offer = this;
        m_GiveUpButton->OnClick.Subscribe(this, &PlayerReviveUI::OnGiveUpButtonClicked);
        m_WatchRVButton->OnClick.Subscribe(this, &PlayerReviveUI::OnWatchRVButtonClicked);
        m_PayCurrencyButton->OnClick.Subscribe(this, &PlayerReviveUI::OnPayCurrencyButtonClicked);
    }

    void OnDestroy() override
    {
        // A duplicate being destroyed must not clear the pointer to the screen that is still in
        // use.
        if (Instance == this)
            Instance = nullptr;
        Base::OnDestroy();
    }

    void Start() override
    {
        Base::Start();
        if (LevelController::Instance)
            _playerEntity = LevelController::Instance->PlayerEntity;
        m_ReviveSystemData->Initialize();
        // Owned by the screen, so that they end with its scene.
        DailyAds().OnAdConsumed.Subscribe(this, &PlayerReviveUI::HandleCurrencyUpdate);
        CurrencyManager::Instance->OnCurrencyUpdateEvent.Subscribe(this, &PlayerReviveUI::HandleCurrencyUpdate);
        // Both top-up screens get the same three hooks, since TopUpUI::Offer is given only a
        // currency and a cost here. Declining or cancelling resumes the clock straight away; an
        // attempted purchase first waits for the reward screen to close.
        const auto listenTo = [this](auto& topUp) {
            topUp.OnNoThanksClicked.Subscribe(this, &PlayerReviveUI::OnTopUpNoThanksClicked);
            topUp.OnPurchaseAttempted.Subscribe(this, &PlayerReviveUI::OnTopUpPurchaseAttempted);
            topUp.OnPurchaseCancelled.Subscribe(this, &PlayerReviveUI::ResumeCountdown);
        };
        if (CurrencyTopUpUI::Instance)
            listenTo(*CurrencyTopUpUI::Instance);
        if (DiamondTopUpUI::Instance)
            listenTo(*DiamondTopUpUI::Instance);
        if (m_UpgradeTextObject)
            m_UpgradeTextObject->SetActive(false);
    }

    // Prepares everything for a new death. The time is set before UpdateUI because the timer fill
    // and number are drawn from it, and the ad flag is cleared so that a reward from an earlier
    // death cannot keep the clock paused after an ad is closed.
    void ShowRevivePanelDelayed()
    {
        _isCountingDown = true;
        _currentTime = m_ReviveSystemData->CountdownTime();
        _adWatchedSuccessfully = false;
        // The daily reset is checked before UpdateUI, so the remaining ads and the ad button
        // reflect the new day.
        DailyAds().CheckForDailyReset();
        m_ReviveOfferDisplayDecision.Initialize();
        ShowNormalUI(true);
        UpdateUI();
        PlayShow();
        StartCountdown();
        _resetTimerRoutine.Stop();
        // Started after PlayShow, because the routine runs only as long as the panel is visible
        // and would end at its first check otherwise.
        _resetTimerRoutine = StartBound(ResetTimerRoutine());
    }

    void BeforeShow() override
    {
        AdManager::Instance->SuppressBanner(this);
        if (m_ReviveUIFx)
            m_ReviveUIFx->StartFx();
    }

    // Runs on each way out, whether by revive or by giving up. The offer's Cleanup drops its
    // purchase subscriptions, and the banner is released with the same key that BeforeShow used to
    // suppress it.
    void BeforeHide() override
    {
        StopCountdown();
        m_ReviveOfferDisplayDecision.Cleanup();
        AdManager::Instance->UnsuppressBanner(this);
    }

    // The countdown

    void StartCountdown()
    {
        // The flag goes up before the routine starts, since Countdown tests it first and would
        // finish at once. _currentTime is not touched here, which is what lets a paused countdown
        // continue instead of starting over.
        _isCountingDown = true;
        _countdownRoutine.Stop();
        _countdownRoutine = StartBound(Countdown());
    }

    // Also ends the reset label's routine, unlike the pauses for an ad or a top-up, which stop
    // only the countdown.
    void StopCountdown()
    {
        _isCountingDown = false;
        _countdownRoutine.Stop();
        _resetTimerRoutine.Stop();
    }

    /// A level gained as the crab fell puts its screens over this one, and the time to choose must not run out
    /// unseen behind them.
    bool IsCoveredByLevelUp()
    {
        // Looked up on first need and kept. Inactive objects are included because the level-up
        // screen may be switched off when the search runs.
        if (!_levelUpScreen)
            _levelUpScreen = FindComponent<LevelUpRewardUI>(Inactive::Include);
        return (_levelUpScreen && _levelUpScreen->IsVisible()) ||
               (CollectRewardUI::Instance && CollectRewardUI::Instance->IsVisible());
    }

    // Ticks once a frame and holds still while another screen covers the panel, though the timer
    // is still redrawn.
    Routine Countdown()
    {
        while (_isCountingDown && _currentTime > 0) {
            if (!IsCoveredByLevelUp())
                _currentTime = std::max(_currentTime - Time::Delta(), 0.f);
            UpdateTimerUI();
            co_await NextFrame();
        }
        // The loop also ends when someone clears the flag. Only a countdown still wanted at this
        // point has truly run out and moves on to the offer.
        if (_isCountingDown)
            ShowNormalUI(false);
    }

    Routine ResetTimerRoutine()
    {
        while (IsVisible()) {
            UpdateResetTimerUI();
            co_await Seconds(1);
        }
    }

    /// Only while the normal state waits on an ad or a top-up.
    void ResumeCountdown()
    {
        // The running check keeps a late callback from restarting a live countdown, and the state
        // check keeps one from starting behind the offer.
        if (IsVisible() && !_isShowingIAPState && !_isCountingDown)
            StartCountdown();
    }

    void OnTopUpNoThanksClicked() { ResumeCountdown(); }

    // A countdown that is still running means this screen was not waiting for the purchase, so it
    // is ignored.
    void OnTopUpPurchaseAttempted()
    {
        if (!IsVisible() || _isCountingDown)
            return;
        // Removed before it is added, so several attempts in a row still leave one subscription
        // and one resume.
        CollectRewardUI::Instance->OnUIClosed.Unsubscribe(this, &PlayerReviveUI::OnRewardCollected);
        CollectRewardUI::Instance->OnUIClosed.Subscribe(this, &PlayerReviveUI::OnRewardCollected);
    }

    // Listens for a single closing of the reward screen, then lets go. The buttons are redrawn
    // first, so the price shows its new state by the time the clock moves again.
    void OnRewardCollected()
    {
        CollectRewardUI::Instance->OnUIClosed.Unsubscribe(this, &PlayerReviveUI::OnRewardCollected);
        UpdateUI();
        ResumeCountdown();
    }

    void UpdateTimerUI()
    {
        m_TimerFillImage->SetFillAmount(_currentTime / m_ReviveSystemData->CountdownTime());
        // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when the time is really
        // gone.
        const int count = static_cast<int>(std::ceil(_currentTime));
        // Stores the new number and compares the old one in a single step. The fill moves each
        // frame, while the text, effect and sound below fire only when the whole number changes.
        if (std::exchange(tempCount, count) == count)
            return;
        m_CountdownText->SetText(std::to_string(count));
        if (m_ReviveUIFx)
            m_ReviveUIFx->CountFX();
        AudioManager::Play(m_CountdownSfx);
    }

    void UpdateResetTimerUI()
    {
        if (!m_ResetTimerText)
            return;
        // The time until reset matters only once the daily ads are used up, so the label is hidden
        // while any remain.
        m_ResetTimerText->SetObjectActive(!DailyAds().HasAdsAvailable());
        m_ResetTimerText->SetText(
            LocalizationManager::Instance->CommonFields.ResetsIn.Get(DailyAds().GetFormattedTimeUntilReset()));
    }

    // Redraws the whole choice from current data. It keeps no copy of balances or ad counts, so it
    // can be called after any change to them.
    void UpdateUI()
    {
        UpdateTimerUI();
        m_RVCountText->SetText(fmt::format("{}/{}", DailyAds().RemainingAds(), DailyAds().MaxDailyAds()));
        if (IsAdOnOffer()) {
            m_WatchRVButton->RvButtonShowed(RVAdID::RV_PLAYER_REVIVE);
            m_WatchRVButton->EnableRefresh();
        } else {
            m_WatchRVButton->DisableRefresh();
        }
        if (const Ref<Currency> currency = m_ReviveSystemData->ReviveCurrency(); currency && m_CurrencyCostText)
            m_CurrencyCostText->SetText(
                fmt::format("{} {}", currency->TMPSpriteText, m_ReviveSystemData->ReviveCurrencyCost()));
        UpdatePayCurrencyButtonVisuals(CanAffordCurrency());
        UpdateResetTimerUI();
    }

    void UpdatePayCurrencyButtonVisuals(bool affordable)
    {
        // Recorded before the early return below, so HandleCurrencyUpdate can still notice a
        // change when the sprites are not set.
        _canAffordState = affordable;
        const OptionalRef<Sprite> look = affordable ? m_PayButtonDefaultSprite : m_PayButtonInsufficientSprite;
        // The insufficient look has no pressed variant and uses the same sprite for both.
        const OptionalRef<Sprite> pressed =
            affordable ? m_PayButtonDefaultPressedSprite : m_PayButtonInsufficientSprite;
        const Ref<Image> image = m_PayCurrencyButton->GetComponent<Image>();
        if (!look || !pressed || !image)
            return;
        image->SetSprite(look);
        m_PayCurrencyButton->HighlightedSprite = look;
        m_PayCurrencyButton->SelectedSprite = look;
        m_PayCurrencyButton->PressedSprite = pressed;
        m_PayCurrencyButton->SpriteSwap = true;
        m_PayCurrencyButton->RefreshState();
    }

    // Handles both a currency change and a consumed ad. When the balance first reaches the cost,
    // the player gets the full time back: with a cost of 50, going from 30 to 60 refills the
    // clock, while 60 to 80 leaves it alone.
    void HandleCurrencyUpdate()
    {
        // Read before UpdateUI, which overwrites _canAffordState; read afterwards, the change
        // could not be seen.
        const bool couldAfford = _canAffordState;
        if (IsVisible())
            UpdateUI();
        if (!couldAfford && CanAffordCurrency())
            _currentTime = m_ReviveSystemData->CountdownTime();
    }

    // The two states

    void SetGiveUpButtonText(bool isNormalState)
    {
        if (m_GiveUpButtonText)
            m_GiveUpButtonText->SetText(isNormalState ? LocalizedGiveUp.GetOr(GIVE_UP_TEXT)
                                                      : LocalizedRespawnMsg.GetOr(RESPAWN_TEXT));
    }

    // Moves the panel to the timed choice when show is true and to the offer when it is false.
    // With nothing to offer, the panel closes and the respawn is scheduled at once.
    void ShowNormalUI(bool show)
    {
        SetGiveUpButtonText(show);
        for (const OptionalRef<SceneObject>& part : {m_CountdownObject, m_ButtonsObject})
            if (part)
                part->SetActive(show);
        if (m_ReviveText && m_ButtonsObject)
            m_ReviveText->SetActive(show);
        if (!show) {
            // A countdown left running would reach zero and offer again; the reset label keeps its own routine.
            _isCountingDown = false;
            _countdownRoutine.Stop();
            if (!m_ReviveOfferDisplayDecision.DecideAndShow()) {
                PlayHide();
                FinalizePlayerDeath();
            }
        }
        // Must follow DecideAndShow, because IsShowingPack reads which card that call has just
        // switched on.
        FitPanel(!show && m_ReviveOfferDisplayDecision.IsShowingPack());
        if (m_UpgradeTextObject)
            m_UpgradeTextObject->SetActive(!show);
        _isShowingIAPState = !show;
    }

    /// A pack card needs far less room than the countdown or the three boosts: the panel closes up around it.
    void FitPanel(bool aroundPack)
    {
        if (!m_PanelRect || m_PackPanelHeight <= 0)
            return;
        // Measured once, before the first resize. Read later, it could pick up the pack height:
        // authored at 900 with a pack height of 500, the panel must return to 900 for the next
        // countdown.
        if (_authoredPanelHeight <= 0)
            _authoredPanelHeight = m_PanelRect->SizeDelta().y;
        m_PanelRect->SetSize(Axis::Vertical, aroundPack ? m_PackPanelHeight : _authoredPanelHeight);
    }

    // The buttons

    void OnRVAdWatchSuccess()
    {
        // Set before anything else, so that OnRVAdClosed does not restart the countdown for a
        // player who has earned the revive. If the quota cannot be charged, that is only logged
        // and the revive still happens.
        _adWatchedSuccessfully = true;
        if (!DailyAds().TryConsumeAd())
            Log::Error("Failed to consume ad");
        RevivePlayer("Ad");
    }

    void OnRVAdClosed()
    {
        if (IsVisible() && !_adWatchedSuccessfully)
            ResumeCountdown();
    }

    // The method string goes to analytics as the way the revive was paid for. Without a handler
    // the panel still closes, but no revive happens and no event is sent.
    void RevivePlayer(std::string_view method)
    {
        StopCountdown();
        PlayHide();
        if (const Ref<ReviveHandler> handler = Handler()) {
            handler->RevivePlayerInPlace(m_ReviveSystemData->InvincibilityDurationAfterRevive(),
                                         m_ReviveSystemData->ReviveHealthPercentage());
            AnalyticsController::SendReviveEvents(method, PlayerLevelManager::Instance->CurrentPlayerXPLevel());
        }
    }

    void FinalizePlayerDeath()
    {
        CallAfter(1, [this] {
            // The handler is fetched when the delay ends, not when it is scheduled, so the respawn
            // works with whatever the player holds by then.
            if (const Ref<ReviveHandler> handler = Handler())
                handler->RespawnPlayer();
        });
    }

    Ref<ReviveSystemData> m_ReviveSystemData;
    OptionalRef<SceneObject> m_CountdownObject, m_ButtonsObject, m_ReviveText;
    Ref<Image> m_TimerFillImage;
    Ref<Text> m_CountdownText, m_RVCountText;
    OptionalRef<Text> m_ResetTimerText, m_CurrencyCostText;
    Ref<Button> m_GiveUpButton;
    OptionalRef<Text> m_GiveUpButtonText;
    Ref<AdButton> m_WatchRVButton;
    Ref<Button> m_PayCurrencyButton;
    OptionalRef<Sprite> m_PayButtonDefaultSprite, m_PayButtonDefaultPressedSprite, m_PayButtonInsufficientSprite;
    OptionalRef<SceneObject> m_UpgradeTextObject;
    LocalizedString LocalizedGiveUp, LocalizedRespawnMsg;
    static constexpr std::string_view GIVE_UP_TEXT = "Give Up";
    static constexpr std::string_view RESPAWN_TEXT = "Respawn at Base";
    OptionalRef<ReviveUIFX> m_ReviveUIFx;
    SoundName m_CountdownSfx;
    ReviveOfferDisplayDecision m_ReviveOfferDisplayDecision;
    OptionalRef<RectTransform> m_PanelRect;
    /// The panel's height around a pack; 0 keeps one height for all.
    float m_PackPanelHeight = 0;
    float _authoredPanelHeight = 0;

    float _currentTime = 0;
    // False during an ad or a top-up as well as after the end; together with _isShowingIAPState it
    // tells a pause from a finished choice.
    bool _isCountingDown = false;
    RoutineHandle _countdownRoutine, _resetTimerRoutine;
    OptionalRef<PlayerEntity> _playerEntity;
    bool _adWatchedSuccessfully = false;
    /// The number last shown.
    int tempCount = -1;
    bool _isShowingIAPState = false;
    // Whether the price was affordable when the button was last drawn, not necessarily now.
    bool _canAffordState = false;
    Ref<LevelUpRewardUI> _levelUpScreen;
};

} // namespace UI

using namespace UI;

REGISTER(PlayerReviveUI, m_ReviveSystemData, m_CountdownObject, m_ButtonsObject, m_ReviveText, m_TimerFillImage,
         m_CountdownText, m_RVCountText, m_ResetTimerText, m_CurrencyCostText, m_GiveUpButton, m_GiveUpButtonText,
         m_WatchRVButton, m_PayCurrencyButton, m_PayButtonDefaultSprite, m_PayButtonDefaultPressedSprite,
         m_PayButtonInsufficientSprite, m_UpgradeTextObject, LocalizedGiveUp, LocalizedRespawnMsg, m_ReviveUIFx,
         m_CountdownSfx, m_ReviveOfferDisplayDecision, m_PanelRect, m_PackPanelHeight);

} // namespace Pelanor
