#pragma once

#include "engine/core/DateTime.h"
#include "game/shops/catalogue/ShopData.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;

/// One pack of a currency: bought in the store, for another currency, or claimed free after a cooldown.
class CurrencyPackUI : public Component {
    ENGINE_TYPE(CurrencyPackUI, Component)

public:
    void Setup(CurrencyPackPtr pack);
    void SetCurrencyPack(CurrencyPackPtr pack);
    void RefreshPriceVisual();
    /// A free pack's claim state: its button, its price and its countdown.
    void RefreshUI();
    void OnClick();
    void GrantReward();
    /// Pays the price and grants the pack, once the player has confirmed.
    void PurchaseCurrency();
    void CancelledPurchase() { OnPurchaseCancelled.Raise(); }
    Ref<Engine::Button> Button() const { return m_Button; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void ConfirmPurchase();

    Ref<Engine::Button> m_Button;
    Ref<Image> m_PackIcon;
    OptionalRef<SceneObject> m_InfinityIcon;
    Ref<Text> m_AmountTxt;
    Ref<Text> m_PackNameTxt;
    Ref<Text> m_CostTxt;
    OptionalRef<SceneObject> m_TimerObj;
    OptionalRef<Text> m_RemainingTimerTxt;
    Color m_ButtonClaimedColor{0.7f, 0.7f, 0.7f, 1};
    LocalizedString m_LocalizedBuy;
    LocalizedString m_LocalizedBuyDescription;

public:
    CurrencyPackPtr CurrencyPack;

private:
    OptionalRef<Image> _buttonImage;
    Color _buttonDefaultColor{1};
    bool _hasButtonLook = false;
    TimeSpan _tempTimeSpan;

public:
    /// Whenever the card shows another pack.
    Event<> OnCurrencyPackSetup;
    Event<> OnPurchaseCancelled;
};

/// A store pack of several rewards; a remove-ads reward among them shows as a badge.
class BundlePackUI : public Component {
    ENGINE_TYPE(BundlePackUI, Component)

public:
    void Setup(const BundlePack& bundlePack);
    void RefreshPriceVisual();

private:
    void OnCreate() override;
    void Start() override;

    Ref<Engine::Button> m_Button;
    Ref<Image> m_PackIcon;
    Ref<Text> m_PackNameTxt;
    Ref<Text> m_CostTxt;
    OptionalRef<Image> m_NoAdIcon;
    Ref<SceneObject> m_NoAdIconHolder;
    std::vector<Ref<CardViewBase>> m_ItemPreviews;

    BundlePack _bundlePack;

public:
    Event<> OnPurchaseCancelled;
    Ref<Engine::Button> Button() const { return m_Button; }
};

} // namespace Pelanor
