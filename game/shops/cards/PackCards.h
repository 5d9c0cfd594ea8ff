#pragma once

#include "game/shops/catalogue/ShopData.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class CardViewBase;

/// A card whose button buys what it shows.
class PackCard : public Component {
    ENGINE_TYPE(PackCard, Component)

public:
    Ref<Engine::Button> Button() const { return m_Button; }
    virtual void RefreshPriceVisual() = 0;

    /// Before the purchase begins.
    Event<> OnClicked;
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
    void RefreshPriceVisual() override;

    CurrencyPackPtr CurrencyPack;

private:
    void OnClick() override;
    void ConfirmPurchase();

    Ref<Text> m_AmountTxt;
    LocalizedString m_LocalizedBuyDescription;
};

class BundlePackUI : public PackCard {
    ENGINE_TYPE(BundlePackUI, PackCard)

public:
    void Setup(const BundlePack& bundlePack);
    void RefreshPriceVisual() override;

private:
    void OnClick() override;

    Ref<SceneObject> m_NoAdIconHolder;
    std::vector<Ref<CardViewBase>> m_ItemPreviews;

    Ref<IAPItem> _item;
};

} // namespace Pelanor
