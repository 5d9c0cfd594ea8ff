#pragma once

#include "game/shops/catalogue/ShopData.h"
#include "game/shops/screen/IShopSection.h"

namespace Engine {
class Button;
class Image;
class LayoutElement;
class RectTransform;
class Text;
class VerticalLayout;
} // namespace Engine

namespace Pelanor {

class CurrencyPackUI;
class CurrencyLabelSimple;
namespace Utilities {
class LayoutGroupRebuilder;
}
using Utilities::LayoutGroupRebuilder;

/// One currency's packs, a card each. Packs of a currency that has become endless leave.
class CurrencyTab : public Component, public IContainsRefreshable {
    ENGINE_TYPE(CurrencyTab, Component)

public:
    void Init();
    void OnStoreProductRetrieved();
    void SubscribeToPurchases();
    void UnsubscribeFromPurchases();
    void OnPackPurchased(CurrencyPackPtr pack);
    std::vector<IRefreshable*> GetRefreshable() override;
    Ref<Pelanor::CurrencyPacksList> CurrencyPacksList() const { return m_CurrencyPacksList; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    Routine RebuildAfterPurchase(CurrencyPackPtr pack);
    void CollectCards();

    OptionalRef<Pelanor::CurrencyPacksList> m_CurrencyPacksList;
    bool m_RebuildContentOnPurchase = false;
    OptionalRef<LayoutGroupRebuilder> m_ContentLayoutRebuilder;

    /// Null until the cards have been collected.
    std::optional<std::vector<Ref<CurrencyPackUI>>> _currencyPacks;
    OrderedMap<Ref<IAPItem>, Action> _purchaseHandlers;
};

/// The shop's own counters, where gains fly while it is open.
class ShopCurrencyGroup : public Component {
    ENGINE_TYPE(ShopCurrencyGroup, Component)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<CurrencyLabelSimple>> _currencyLabels;
};

/// Variants that appear once their currency has been earned.
class ResourceTabLayout : public Component {
    ENGINE_TYPE(ResourceTabLayout, Component)

public:
    struct Entry {
        OptionalRef<SceneObject> Variant;
        OptionalRef<Pelanor::Currency> Currency;
        bool AlwaysShow = false;

        FIELDS(Variant, Currency, AlwaysShow)
    };

    void Refresh();

private:
    void RebakeLayout();

    std::vector<Entry> m_Entries;
    OptionalRef<RectTransform> m_LayoutRect;
    /// On only while baking, so that the rows stay put between bakes.
    OptionalRef<VerticalLayout> m_VerticalLayoutGroup;
    OptionalRef<LayoutElement> m_LayoutElement;
};

/// The remove-ads card of the offers block.
class NoForceAdTab : public Component {
    ENGINE_TYPE(NoForceAdTab, Component)

public:
    void Init();
    bool IsAvailable() const;
    void RefreshCostText();
    void OnClick();

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    Ref<NoAdPackData> Data() const;

    Ref<Image> m_Icon;
    Ref<Text> m_CostText;
    Ref<Button> m_Button;

    Ref<NoAdPackData> _data;
};

/// A line on a page of currency tabs that says why it is empty, shown while every tab of it is hidden (none of its
/// currencies earned yet, or all of them infinite).
class EmptyCurrencyPageNote : public Component {
    ENGINE_TYPE(EmptyCurrencyPageNote, Component)

private:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();

    std::vector<Ref<CurrencyTab>> m_Tabs;
    Ref<Text> m_Note;
};

} // namespace Pelanor
