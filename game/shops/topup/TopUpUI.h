#pragma once

#include "framework/ui/UIPanel.h"
#include "game/shops/cards/PackCards.h"
#include "game/shops/purchases/PurchaseManager.h"

namespace Pelanor {

namespace UI {

/// Offers packs of a currency that the player is short of. It closes as soon as one is tapped.
class TopUpUI : public UIPanel, public IIapPurchaseOfferer {
    ENGINE_TYPE(TopUpUI, UIPanel)

public:
    /// Opens the popup that suits the currency. `price` is the whole price, not the shortfall.
    static void Offer(Ref<Currency> currency, int64_t price);

    Event<> OnNoThanksClicked, OnPurchaseAttempted, OnPurchaseCancelled;

protected:
    void OnCreate() override;
    void BeforeHide() override { PurchaseManager::Instance->RemoveIapPurchaseOfferer(this); }
    void OnPackClicked();
    void OnNoThanksClick();
    void CancelledPurchase() { OnPurchaseCancelled.Raise(); }

private:
    Ref<Button> m_NoThanks;
};

class CurrencyTopUpUI : public TopUpUI {
    ENGINE_TYPE(CurrencyTopUpUI, TopUpUI)

public:
    static inline Ref<CurrencyTopUpUI> Instance;

    /// Shows the one pack that covers the price, or all of the currency's.
    void Show(Ref<Currency> currency, int64_t price, bool showAll = false);
    std::string GetIAPOffererName() const override { return "CurrencyTopUpUI"; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void RemoveDisplayedPacks();

    /// Inactive templates; the shown packs are copies beside them.
    Ref<CurrencyPackUI> m_MeatCurrencyPack, m_PearlCurrencyPack, m_GemCurrencyPack;

    std::vector<Ref<CurrencyPackUI>> _displayedPacks;
};

class DiamondTopUpUI : public TopUpUI {
    ENGINE_TYPE(DiamondTopUpUI, TopUpUI)

public:
    static inline Ref<DiamondTopUpUI> Instance;

    std::string GetIAPOffererName() const override { return "DiamondTopUpUI"; }

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void BeforeShow() override { PurchaseManager::Instance->AddIapPurchaseOfferer(this, false); }

    Ref<CurrencyPackUI> m_CurrencyPackOne, m_CurrencyPackTwo;
    Ref<BundlePackUI> m_BundlePackUI;
};

class KeyTopUpUI : public UIPanel, public IIapPurchaseOfferer {
    ENGINE_TYPE(KeyTopUpUI, UIPanel)

public:
    static void Show(Ref<Currency> keyCurrency);
    std::string GetIAPOffererName() const override { return "KeyTopUpUI"; }

private:
    void OnCreate() override;
    void BeforeHide() override { PurchaseManager::Instance->RemoveIapPurchaseOfferer(this); }
    void Close();

    static inline Ref<KeyTopUpUI> _instance;

    Ref<Button> m_CloseButton;
    std::vector<Ref<CurrencyPackUI>> m_PacksUI;
};

} // namespace UI

using UI::CurrencyTopUpUI;
using UI::DiamondTopUpUI;
using UI::KeyTopUpUI;
using UI::TopUpUI;

} // namespace Pelanor
