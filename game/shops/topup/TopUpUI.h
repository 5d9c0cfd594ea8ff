#pragma once

#include "framework/ui/UIPanel.h"
#include "game/shops/cards/PackCards.h"
#include "game/shops/purchases/PurchaseManager.h"

namespace Pelanor {

namespace UI {

/// Opens the top-up popup that suits a currency the player is short of.
struct TopUpUI {
    /// `price` is the whole price, not the shortfall.
    static void Offer(Ref<Currency> currency, int64_t price);
};

/// Offers packs of a currency that the player is short of. It closes as soon as one is tapped.
class CurrencyTopUpUI : public UIPanel, public IIapPurchaseOfferer {
    ENGINE_TYPE(CurrencyTopUpUI, UIPanel)

public:
    /// Shows the one pack that covers the price, or all of the currency's.
    void Show(Ref<Currency> currency, int64_t price, bool showAll = false);
    std::string GetIAPOffererName() const override { return "CurrencyTopUpUI"; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    // It leaves the offer list once hidden, not as it starts to hide: the tap on a pack hides it and starts the
    // purchase, in either order, and that purchase must still be credited to it.
    void AfterHide() override { PurchaseManager::Instance->RemoveIapPurchaseOfferer(this); }
    void RemoveDisplayedPacks();
    void OnPackClicked();
    void OnNoThanksClick();
    void CancelledPurchase() { OnPurchaseCancelled.Raise(); }

    /// Inactive templates; the shown packs are copies beside them.
    Ref<CurrencyPackUI> m_MeatCurrencyPack, m_PearlCurrencyPack, m_GemCurrencyPack;
    Ref<Button> m_NoThanks;
    std::vector<Ref<CurrencyPackUI>> _displayedPacks;

public:
    static inline Ref<CurrencyTopUpUI> Instance;
    Event<> OnNoThanksClicked, OnPurchaseAttempted, OnPurchaseCancelled;
};

/// Offers two diamond packs and a bundle.
class DiamondTopUpUI : public UIPanel, public IIapPurchaseOfferer {
    ENGINE_TYPE(DiamondTopUpUI, UIPanel)

public:
    std::string GetIAPOffererName() const override { return "DiamondTopUpUI"; }

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void BeforeShow() override { PurchaseManager::Instance->AddIapPurchaseOfferer(this, false); }
    // Once hidden, for the purchase its tap starts.
    void AfterHide() override { PurchaseManager::Instance->RemoveIapPurchaseOfferer(this); }
    void OnPackClicked();
    void OnNoThanksClick();
    void CancelledPurchase() { OnPurchaseCancelled.Raise(); }

    Ref<CurrencyPackUI> m_CurrencyPackOne, m_CurrencyPackTwo;
    Ref<BundlePackUI> m_BundlePackUI;
    Ref<Button> m_NoThanks;

public:
    static inline Ref<DiamondTopUpUI> Instance;
    Event<> OnNoThanksClicked, OnPurchaseAttempted, OnPurchaseCancelled;
};

class KeyTopUpUI : public UIPanel, public IIapPurchaseOfferer {
    ENGINE_TYPE(KeyTopUpUI, UIPanel)

public:
    static void Show(Ref<Currency> keyCurrency);
    std::string GetIAPOffererName() const override { return "KeyTopUpUI"; }

private:
    void OnCreate() override;
    // Once hidden, for the purchase its tap starts.
    void AfterHide() override { PurchaseManager::Instance->RemoveIapPurchaseOfferer(this); }
    void Close();

    Ref<Button> m_CloseButton;
    std::vector<Ref<CurrencyPackUI>> m_PacksUI;
    static inline Ref<KeyTopUpUI> _instance;
};

} // namespace UI

using UI::CurrencyTopUpUI;
using UI::DiamondTopUpUI;
using UI::KeyTopUpUI;
using UI::TopUpUI;

} // namespace Pelanor
