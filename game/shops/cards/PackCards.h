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

/// A card whose button buys what it shows.
class PackCard : public Component {
    ENGINE_TYPE(PackCard, Component)

public:
    Ref<Engine::Button> Button() const { return m_Button; }
    virtual void RefreshPriceVisual() = 0;

    Event<> OnPurchaseCancelled;

protected:
    virtual void OnClick() = 0;
    void CancelledPurchase() { OnPurchaseCancelled.Raise(); }

    Ref<Image> m_PackIcon;
    Ref<Text> m_PackNameTxt, m_CostTxt;

private:
    void OnCreate() override;

    Ref<Engine::Button> m_Button;
};

class CurrencyPackUI : public PackCard {
    ENGINE_TYPE(CurrencyPackUI, PackCard)

public:
    void Setup(CurrencyPackPtr pack);
    void SetCurrencyPack(CurrencyPackPtr pack);
    void RefreshPriceVisual() override;
    /// A free pack's claim state: its button, its price and its countdown.
    void RefreshUI();
    void OnClick() override;
    void GrantReward();
    /// Pays the price and grants the pack, once the player has confirmed.
    void PurchaseCurrency();
    using PackCard::CancelledPurchase;

    CurrencyPackPtr CurrencyPack;
    /// Whenever the card shows another pack.
    Event<> OnCurrencyPackSetup;

private:
    void OnDestroy() override;
    void Update() override;
    void ConfirmPurchase();

    OptionalRef<SceneObject> m_InfinityIcon;
    Ref<Text> m_AmountTxt;
    OptionalRef<SceneObject> m_TimerObj;
    OptionalRef<Text> m_RemainingTimerTxt;
    Color m_ButtonClaimedColor{0.7f, 0.7f, 0.7f, 1};
    LocalizedString m_LocalizedBuy;
    LocalizedString m_LocalizedBuyDescription;

    OptionalRef<Image> _buttonImage;
    Color _buttonDefaultColor{1};
    bool _hasButtonLook = false;
    TimeSpan _tempTimeSpan;
};

class BundlePackUI : public PackCard {
    ENGINE_TYPE(BundlePackUI, PackCard)

public:
    void Setup(const BundlePack& bundlePack);
    void RefreshPriceVisual() override;

private:
    void Start() override;
    void OnClick() override;

    OptionalRef<Image> m_NoAdIcon;
    Ref<SceneObject> m_NoAdIconHolder;
    std::vector<Ref<CardViewBase>> m_ItemPreviews;

    BundlePack _bundlePack;
};

} // namespace Pelanor
