/*
 * Runs two panels around interstitial ads: an offer to remove ads, and a countdown before an ad.
 * The offer takes its price and purchase state from PurchaseManager and holds the banner back
 * while it is open; its own button and its panel take turns on screen. The countdown stores its
 * duration and callback, counts down in Update, hides itself, and runs the callback from
 * AfterHide. Both rely on the base panel's show and hide hooks, so their state is set before
 * PlayShow is called.
 */
#include "game/ui/ads/AdPopups.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/remote/RemoteConfigData.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/catalogue/ShopData.h"
#include "game/shops/interstitial/InterstitialRewardChestManager.h"
#include "game/shops/purchases/PurchaseManager.h"

namespace Pelanor {

REGISTER(AdVsNoAdsUI, m_ButtonUIElement, m_CostText, m_PlayWithAds, m_BuyButton);
REGISTER(ISAdCountdownUI, m_AdCountdownText, m_SliderImage, LocalizedAdInStr);

namespace {

NoAdPackData& NoAdPack() { return *PurchaseManager::Instance->ShopData()->m_NoAdPackData; }

} // namespace

void AdVsNoAdsUI::Start()
{
    Base::Start();
    // Each handler keeps its own copy of the action, so it outlives Start, and plays the click
    // sound before running it.
    const auto bind = [this](Ref<Button> button, auto action) {
        button->OnClick.Subscribe(this, [action] {
            AudioManager::ButtonClick();
            action();
        });
    };
    bind(m_ButtonUIElement->GetComponent<Button>(), [this] { ShowNoAdsUI(); });
    bind(m_BuyButton, [] { PurchaseManager::Instance->InitiatePurchase(NoAdPack().IAPItem); });
    bind(m_PlayWithAds, [this] {
        _onPlayWithAdsClicked();
        PlayHide();
    });
    PurchaseManager::Instance->OnStoreProductRetrieved.Subscribe(this, &AdVsNoAdsUI::RefreshPrice);
    // A purchase can complete with the panel open or closed. If it is open, its AfterHide checks
    // for the purchase before bringing the button back.
    NoAdPack().OnAdsRemovedPurchased.Subscribe(this, [this] {
        m_ButtonUIElement->Hide();
        if (IsVisible())
            PlayHide();
    });
    // The store may have answered before this panel started, so the price is also filled in once
    // without waiting for the event.
    RefreshPrice();
    RecheckForButton();
}

void AdVsNoAdsUI::RefreshPrice() { m_CostText->SetText(PurchaseManager::Instance->GetPrice(NoAdPack().IAPItem)); }

void AdVsNoAdsUI::RecheckForButton()
{
    const Ref<InterstitialRewardChestManager> interstitials = InterstitialRewardChestManager::Instance;
    if (PurchaseManager::Instance->IsNoAdsAvailableToPurchase() && interstitials &&
        interstitials->HasPassedXpToShowISAd())
        m_ButtonUIElement->Show();
    else
        m_ButtonUIElement->Hide();
}

void AdVsNoAdsUI::ShowNoAdsUI(Action onPlayWithAdsClicked)
{
    _onPlayWithAdsClicked = std::move(onPlayWithAdsClicked);
    m_ButtonUIElement->Hide();
    PlayShow();
}

void AdVsNoAdsUI::BeforeShow()
{
    UIPanel::BeforeShow();
    AdManager::Instance->SuppressBanner(this);
}

void AdVsNoAdsUI::BeforeHide()
{
    UIPanel::BeforeHide();
    AdManager::Instance->UnsuppressBanner(this);
}

void AdVsNoAdsUI::AfterHide()
{
    UIPanel::AfterHide();
    // The callback serves one showing only; clearing it releases whatever it captured.
    _onPlayWithAdsClicked = {};
    if (!PurchaseManager::Instance->HasPurchasedNoAds())
        m_ButtonUIElement->Show();
}

void ISAdCountdownUI::ShowCountDownUI(int seconds, Action onComplete)
{
    // BeforeShow reads the duration, so it has to be stored before PlayShow.
    _timerDuration = seconds;
    _onComplete = std::move(onComplete);
    PlayShow();
}

void ISAdCountdownUI::BeforeShow()
{
    UIPanel::BeforeShow();
    _currentTime = static_cast<float>(_timerDuration);
    m_AdCountdownText->SetText(fmt::format("{}{}{}", LocalizedAdInStr.Get(), _timerDuration, SecondsShort()));
    _isCountingDown = true;
}

std::string ISAdCountdownUI::SecondsShort()
{
    return LocalizationManager::Instance->AchievementFields.SecondsShort.Get();
}

void ISAdCountdownUI::Update()
{
    if (!_isCountingDown)
        return;
    // Rounded up, so with 3 seconds set and 2.4 left the text says 3 while the slider stands at
    // 0.8.
    m_AdCountdownText->SetText(fmt::format("{}{}{}", _adInStr, std::ceil(_currentTime), SecondsShort()));
    m_SliderImage->SetFillAmount(_timerDuration > 0 ? _currentTime / static_cast<float>(_timerDuration) : 0);
    if ((_currentTime -= Time::Delta()) >= 0)
        return;
    // Clearing the flag below keeps later frames from asking the panel to hide again.
    _currentTime = static_cast<float>(_timerDuration);
    PlayHide();
    _isCountingDown = false;
}

void ISAdCountdownUI::AfterHide()
{
    UIPanel::AfterHide();
    _onComplete();
    m_SliderImage->SetFillAmount(1);
}

} // namespace Pelanor
