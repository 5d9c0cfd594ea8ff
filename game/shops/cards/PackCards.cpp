#include "game/shops/cards/PackCards.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/utilities/Helper.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/shops/topup/TopUpUI.h"
#include "game/ui/popups/ConfirmWindow.h"

namespace Pelanor {

REGISTER(PackCard, m_Button, m_PackIcon, m_PackNameTxt, m_CostTxt);
REGISTER(CurrencyPackUI, m_AmountTxt, m_LocalizedBuyDescription);
REGISTER(BundlePackUI, m_NoAdIconHolder, m_ItemPreviews);

namespace {

std::string PriceText(const CurrencyPack& pack)
{
    return fmt::format("{} {}", pack.PriceCurrency->TMPSpriteText, pack.Price);
}

} // namespace

void PackCard::OnCreate()
{
    m_Button->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        OnClicked.Raise();
        OnClick();
    });
    PurchaseManager::Instance->OnStoreProductRetrieved.Subscribe(this, &PackCard::RefreshPriceVisual);
}

void CurrencyPackUI::Setup(CurrencyPackPtr pack)
{
    CurrencyPack = pack;
    pack->CurrencyRewardData->SetIcon(pack->GetIcon());
    m_PackIcon->SetSprite(pack->GetIcon());
    m_PackNameTxt->SetText(pack->LocalizedDisplayName);
    m_AmountTxt->SetText(Helper::GetRoundUpNumbersAsString(pack->CurrencyRewardData->GetRewardAmount()));
    RefreshPriceVisual();
}

void CurrencyPackUI::RefreshPriceVisual()
{
    if (!CurrencyPack)
        return;
    if (CurrencyPack->IsFreePack) {
        // TODO: shop screen (a claimed free pack's countdown)
        CurrencyPack->RefreshValues();
        m_CostTxt->SetText(CurrencyPack->CanClaim ? LocalizationManager::Instance->CommonFields.Free.Get() : "");
    } else {
        m_CostTxt->SetText(CurrencyPack->IsIAP ? PurchaseManager::Instance->GetPrice(CurrencyPack->m_IAPItem)
                                               : PriceText(*CurrencyPack));
    }
}

void CurrencyPackUI::OnClick()
{
    if (CurrencyPack->IsIAP)
        return PurchaseManager::Instance->InitiatePurchase(CurrencyPack->m_IAPItem,
                                                           {this, [this] { CancelledPurchase(); }});
    if (!CurrencyPack->IsFreePack)
        return ConfirmPurchase();
    if (!CurrencyPack->CanClaim)
        return;
    const std::shared_ptr<CurrencyRewardData> reward = CurrencyPack->CurrencyRewardData;
    PurchaseManager::HandleSecretCurrencyPurchase({reward}, CurrencyPack->DisplayName);
    AnalyticsController::SendFreeDealGrantedEvent(reward->Currency(), reward->GetRewardAmount());
    CurrencyPack->UpdateLastClaim();
    RefreshPriceVisual();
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
    const auto buy = [pack] {
        pack->PriceCurrency->DeductFromAccount(pack->Price);
        PurchaseManager::HandleSecretCurrencyPurchase({pack->CurrencyRewardData}, pack->DisplayName);
    };
    // TODO: shop screen (its own confirm window, which shows the reward's card)
    ConfirmWindow::ShowWindow(
        fmt::format("{} {}?", m_LocalizedBuyDescription.Get(), pack->CurrencyRewardData->GetLocalizedName()),
        {this, buy}, {this, [this] { CancelledPurchase(); }}, PriceText(*pack));
}

void BundlePackUI::Setup(const BundlePack& bundlePack)
{
    _item = bundlePack.m_IAPItem;
    m_PackIcon->SetSprite(bundlePack.Sprite);
    m_PackNameTxt->SetText(bundlePack.LocalizedDisplayName);
    RefreshPriceVisual();

    RewardList shown = bundlePack.RewardData;
    const bool removesAds =
        std::erase_if(shown, [](const auto& reward) { return dynamic_cast<NoAdRewardData*>(reward.get()); }) > 0;
    m_NoAdIconHolder->SetActive(removesAds && PurchaseManager::Instance->IsNoAdsAvailableToPurchase());
    for (int i = 0; i < Count(m_ItemPreviews); ++i) {
        m_ItemPreviews[i]->SetObjectActive(InRange(shown, i));
        if (InRange(shown, i))
            m_ItemPreviews[i]->SetupShopPreview(shown[i]);
    }
}

void BundlePackUI::RefreshPriceVisual() { m_CostTxt->SetText(PurchaseManager::Instance->GetPrice(_item)); }

void BundlePackUI::OnClick()
{
    PurchaseManager::Instance->InitiatePurchase(_item, {this, [this] { CancelledPurchase(); }});
}

} // namespace Pelanor
