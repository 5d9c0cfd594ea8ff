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
#include "game/shops/purchases/PurchaseManager.h"

namespace Pelanor {

REGISTER(AdVsNoAdsUI, m_ButtonUIElement, m_CostText, m_PlayWithAds, m_BuyButton, m_RewardChestConfigData);
REGISTER(ISAdCountdownUI, m_AdCountdownText, m_SliderImage, LocalizedAdInStr);

namespace {

NoAdPackData& NoAdPack() { return *PurchaseManager::Instance->ShopData()->m_NoAdPackData; }

} // namespace

void AdVsNoAdsUI::Start()
{
    Base::Start();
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
    NoAdPack().OnAdsRemovedPurchased.Subscribe(this, [this] {
        m_ButtonUIElement->Hide();
        if (IsVisible())
            PlayHide();
    });
    RefreshPrice();
    RecheckForButton();
}

void AdVsNoAdsUI::RefreshPrice() { m_CostText->SetText(PurchaseManager::Instance->GetPrice(NoAdPack().IAPItem)); }

void AdVsNoAdsUI::RecheckForButton()
{
    const int64_t xp = CurrencyManager::Instance->XpCurrency->CurrencyInAccount();
    if (PurchaseManager::Instance->IsNoAdsAvailableToPurchase() &&
        xp > m_RewardChestConfigData->MinXpRequired().GetValue())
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

void AdVsNoAdsUI::BeforeShow() { AdManager::Instance->SuppressBanner(this); }

void AdVsNoAdsUI::BeforeHide() { AdManager::Instance->UnsuppressBanner(this); }

void AdVsNoAdsUI::AfterHide()
{
    _onPlayWithAdsClicked = {};
    if (!PurchaseManager::Instance->HasPurchasedNoAds())
        m_ButtonUIElement->Show();
}

void ISAdCountdownUI::ShowCountDownUI(int seconds, Action onComplete)
{
    _currentTime = static_cast<float>(_timerDuration = seconds);
    _onComplete = std::move(onComplete);
    _isCountingDown = true;
    ShowTime(LocalizedAdInStr.Get());
    PlayShow();
}

void ISAdCountdownUI::ShowTime(const std::string& prefix)
{
    m_AdCountdownText->SetText(fmt::format("{}{}{}", prefix, std::ceil(_currentTime),
                                           LocalizationManager::Instance->AchievementFields.SecondsShort.Get()));
    m_SliderImage->SetFillAmount(_timerDuration > 0 ? _currentTime / _timerDuration : 0);
}

void ISAdCountdownUI::Update()
{
    if (!_isCountingDown)
        return;
    ShowTime("AD IN ");
    if ((_currentTime -= Time::Delta()) >= 0)
        return;
    _isCountingDown = false;
    PlayHide();
}

void ISAdCountdownUI::AfterHide()
{
    _onComplete();
    m_SliderImage->SetFillAmount(1);
}

} // namespace Pelanor
