#include "game/shops/cards/PackCards.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/utilities/Helper.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/shops/screen/ConfirmWindows.h"
#include "game/shops/topup/TopUpUI.h"

namespace Pelanor {

REGISTER(CurrencyPackUI, m_Button, m_PackIcon, m_InfinityIcon, m_AmountTxt, m_PackNameTxt, m_CostTxt, m_TimerObj,
         m_RemainingTimerTxt, m_ButtonClaimedColor, m_LocalizedBuy, m_LocalizedBuyDescription);
REGISTER(BundlePackUI, m_Button, m_PackIcon, m_PackNameTxt, m_CostTxt, m_NoAdIcon, m_NoAdIconHolder, m_ItemPreviews);

namespace {

/// A price the balance does not cover reads in red: the button stays live, since it leads to the top-up.
std::string PriceText(const CurrencyPack& pack)
{
    if (pack.PriceCurrency->CurrencyInAccount() < pack.Price)
        return fmt::format("{} <color=#FF5C5C>{}</color>", pack.PriceCurrency->TMPSpriteText, pack.Price);
    return fmt::format("{} {}", pack.PriceCurrency->TMPSpriteText, pack.Price);
}

bool PricedInCurrency(const CurrencyPackPtr& pack)
{
    return pack && !pack->IsIAP && !pack->IsFreePack && pack->PriceCurrency;
}

} // namespace

void CurrencyPackUI::OnCreate()
{
    m_Button->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        OnClick();
    });
    // The diamond top-up sets its cards up once, outside any currency tab; without its own listener such a card
    // would keep the placeholder price it got before the store's product data came.
    PurchaseManager::Instance->OnStoreProductRetrieved.Subscribe(this, &CurrencyPackUI::RefreshPriceVisual);
}

void CurrencyPackUI::SetCurrencyPack(CurrencyPackPtr pack)
{
    if (CurrencyPack)
        CurrencyPack->OnCanClaimStateChange.Unsubscribe(this, &CurrencyPackUI::RefreshUI);
    if (PricedInCurrency(CurrencyPack))
        CurrencyPack->PriceCurrency->Update.Unsubscribe(this, &CurrencyPackUI::RefreshPriceVisual);
    CurrencyPack = std::move(pack);
    OnCurrencyPackSetup.Raise();
    if (CurrencyPack && CurrencyPack->IsFreePack)
        CurrencyPack->OnCanClaimStateChange.Subscribe(this, &CurrencyPackUI::RefreshUI);
    if (PricedInCurrency(CurrencyPack))
        CurrencyPack->PriceCurrency->Update.Subscribe(this, &CurrencyPackUI::RefreshPriceVisual);
}

void CurrencyPackUI::Setup(CurrencyPackPtr pack)
{
    SetCurrencyPack(pack);
    if (!pack)
        return;
    if (!_hasButtonLook) {
        _hasButtonLook = true;
        _buttonImage = Button()->GetComponent<Image>();
        if (_buttonImage)
            _buttonDefaultColor = _buttonImage->GetColor();
    }
    const std::shared_ptr<CurrencyRewardData>& reward = pack->CurrencyRewardData;
    reward->SetIcon(pack->GetIcon());
    m_PackIcon->SetSprite(pack->GetIcon());
    m_PackNameTxt->SetText(pack->LocalizedDisplayName);
    if (m_InfinityIcon)
        m_InfinityIcon->SetActive(reward->GiveInfinity());
    m_AmountTxt->SetObjectActive(!reward->GiveInfinity());
    if (!reward->GiveInfinity())
        m_AmountTxt->SetText(Helper::GetRoundUpNumbersAsString(reward->GetRewardAmount()));
    if (!pack->IsFreePack)
        RefreshPriceVisual();
    else
        RefreshUI();
}

void CurrencyPackUI::OnDestroy()
{
    SetCurrencyPack(nullptr);
    OnPurchaseCancelled.Clear();
}

void CurrencyPackUI::RefreshPriceVisual()
{
    if (!CurrencyPack || !CurrencyPack->CurrencyRewardData)
        return;
    // A free pack has no price: the store's arrival must not write one over its "FREE".
    if (CurrencyPack->IsFreePack)
        return RefreshUI();
    m_CostTxt->SetText(CurrencyPack->IsIAP ? PurchaseManager::Instance->GetPrice(CurrencyPack->IAPItem())
                                           : PriceText(*CurrencyPack));
}

void CurrencyPackUI::RefreshUI()
{
    if (!CurrencyPack || !CurrencyPack->IsFreePack)
        return;
    CurrencyPack->RefreshValues();
    const bool canClaim = CurrencyPack->CanClaim;
    if (_buttonImage)
        _buttonImage->SetColor(canClaim ? _buttonDefaultColor : m_ButtonClaimedColor);
    m_AmountTxt->SetText(Helper::GetRoundUpNumbersAsString(CurrencyPack->CurrencyRewardData->GetRewardAmount()));
    m_CostTxt->SetText(canClaim ? Strings::ToUpper(LocalizationManager::Instance->CommonFields.Free.Get()) : "");
    if (m_TimerObj)
        m_TimerObj->SetActive(!canClaim);
}

void CurrencyPackUI::Update()
{
    if (!CurrencyPack || !CurrencyPack->IsFreePack || CurrencyPack->CanClaim)
        return;
    if (m_RemainingTimerTxt) {
        _tempTimeSpan = TimeSpan::FromTicks(std::max<int64_t>(0, CurrencyPack->RemainingTicks));
        // Whole hours, so a wait of 100 hours or more keeps all its digits; a wait that has just run out reads as
        // zero, not as a negative time, until the claim state turns.
        m_RemainingTimerTxt->SetText(fmt::format("{:02}h.{:02}m.{:02}s", _tempTimeSpan.ticks / TimeSpan::TicksPerHour,
                                                 _tempTimeSpan.Minutes(), _tempTimeSpan.Seconds()));
    }
    CurrencyPack->RefreshValues();
}

void CurrencyPackUI::OnClick()
{
    if (!CurrencyPack)
        return;
    if (CurrencyPack->IsIAP)
        return PurchaseManager::Instance->InitiatePurchase(CurrencyPack->IAPItem(),
                                                           {this, [this] { CancelledPurchase(); }});
    if (!CurrencyPack->IsFreePack)
        return ConfirmPurchase();
    if (CurrencyPack->CanClaim)
        GrantReward();
}

void CurrencyPackUI::GrantReward()
{
    const std::shared_ptr<CurrencyRewardData> reward = CurrencyPack->CurrencyRewardData;
    PurchaseManager::HandleSecretCurrencyPurchase({reward}, CurrencyPack->DisplayName);
    AnalyticsController::SendFreeDealGrantedEvent(reward->Currency(), reward->GetRewardAmount());
    CurrencyPack->UpdateLastClaim();
    RefreshUI();
}

void CurrencyPackUI::ConfirmPurchase()
{
    const CurrencyPackPtr pack = CurrencyPack;
    const CurrencyManager& currencies = *CurrencyManager::Instance;
    if (!currencies.BypassCurrencyCheck() && pack->PriceCurrency->CurrencyInAccount() < pack->Price) {
        if (pack->PriceCurrency == currencies.DiamondCurrency)
            DiamondTopUpUI::Instance->PlayShow();
        return;
    }
    // One template with the name in it: text, a space and the name would read wrongly where the verb follows the
    // name (German, Japanese, Korean, Hindi, Turkish) or no space belongs (Chinese).
    const std::string name = pack->CurrencyRewardData->Currency()->GetLocalizedName();
    ConfirmBuyWindow::ShowWindow(pack->CurrencyRewardData, m_LocalizedBuy.Get(name),
                                 m_LocalizedBuyDescription.Get(name), {this, &CurrencyPackUI::PurchaseCurrency},
                                 {this, [this] { CancelledPurchase(); }}, PriceText(*pack));
}

void CurrencyPackUI::PurchaseCurrency()
{
    const CurrencyPackPtr pack = CurrencyPack;
    pack->PriceCurrency->DeductFromAccount(pack->Price);
    PurchaseManager::HandleSecretCurrencyPurchase({pack->CurrencyRewardData}, pack->DisplayName);
}

void BundlePackUI::Setup(const BundlePack& bundlePack)
{
    _bundlePack = bundlePack;
    m_PackIcon->SetSprite(bundlePack.Sprite);
    m_PackNameTxt->SetText(bundlePack.LocalizedDisplayName);
    RefreshPriceVisual();

    // Only the first remove-ads reward becomes the badge; the rest preview as they come.
    RewardList shown = bundlePack.RewardData;
    const auto noAds =
        std::ranges::find_if(shown, [](const auto& reward) { return dynamic_cast<NoAdRewardData*>(reward.get()); });
    const std::shared_ptr<IRewardData> noAdsReward = noAds == shown.end() ? nullptr : *noAds;
    if (noAdsReward)
        shown.erase(noAds);
    m_NoAdIconHolder->SetActive(noAdsReward && PurchaseManager::Instance->IsNoAdsAvailableToPurchase());
    if (noAdsReward && m_NoAdIcon)
        if (const Ref<Sprite> icon = noAdsReward->GetRewardIcon())
            m_NoAdIcon->SetSprite(icon);
    for (int i = 0; i < Count(m_ItemPreviews); ++i) {
        m_ItemPreviews[i]->SetObjectActive(InRange(shown, i));
        if (InRange(shown, i))
            m_ItemPreviews[i]->SetupShopPreview(shown[i]);
    }
}

void BundlePackUI::OnCreate()
{
    // Beside the tab's listener: the diamond top-up's bundle card sits outside the tab, and would otherwise keep the
    // placeholder price it got before the store's product data came.
    if (PurchaseManager::IsIapInitialized)
        RefreshPriceVisual();
    PurchaseManager::Instance->OnStoreProductRetrieved.Subscribe(this, &BundlePackUI::RefreshPriceVisual);
}

void BundlePackUI::Start()
{
    m_Button->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        PurchaseManager::Instance->InitiatePurchase(_bundlePack.m_IAPItem,
                                                    {this, [this] { OnPurchaseCancelled.Raise(); }});
    });
    // Once remove-ads is owned, no bundle offers it any more.
    if (!PurchaseManager::Instance->IsNoAdsAvailableToPurchase())
        return;
    const Ref<NoAdPackData> noAds = PurchaseManager::Instance->ShopData()->m_NoAdPackData;
    noAds->OnAdsRemovedPurchased.Subscribe(this, [this, noAds] {
        noAds->OnAdsRemovedPurchased.UnsubscribeAll(this);
        m_NoAdIconHolder->SetActive(false);
    });
}

void BundlePackUI::RefreshPriceVisual()
{
    m_CostTxt->SetText(PurchaseManager::Instance->GetPrice(_bundlePack.m_IAPItem));
}

} // namespace Pelanor
