#pragma once

#include "framework/ui/UIPanel.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/shops/screen/IShopSection.h"
#include "game/ui/buttons/IButtonInitializedPopup.h"

namespace Engine {
class ScrollView;
}

namespace Pelanor {

namespace UI::Shops {
class AutoScrollToContentSection;
}
using UI::Shops::AutoScrollToContentSection;
class Currency;
namespace Utilities {
class LayoutGroupRebuilder;
}
using Utilities::LayoutGroupRebuilder;
class ResourceTabLayout;
class ShopUIFX;
class TabMenu;

namespace UI::Shops {

/// The shop: one long scroll of sections, opened from the bottom bar or onto a currency's packs.
class ShopUI : public UIPanel, public IIapPurchaseOfferer, public IButtonInitializedPopup {
    ENGINE_TYPE(ShopUI, UIPanel)

public:
    static inline Ref<ShopUI> Instance;

    void Initialize(Ref<IPopupButtonContext> context) override;
    void OpenFromButton() override { PlayShow(); }
    /// Opens the shop on the currency's packs, or glides to them when it is open.
    void ShowPacks(Ref<Currency> currency);
    void FocusOnPack();
    void ResetScroll();
    void SetPopupCloseOption(bool enabled);
    Ref<ScrollView> ScrollRect() const { return m_ScrollRect; }
    std::string GetIAPOffererName() const override { return "Shop"; }
    Sequence PlayShow() override;
    /// How many clocks the shop keeps up to date.
    int RefreshableCount() const { return Count(_refreshables); }

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void AfterHide() override;

    void OnCloseButtonClicked();
    void RefreshAll();

    Ref<ScrollView> m_ScrollRect;
    Ref<Button> m_CloseButton;
    Ref<TabMenu> m_TabMenu;
    Ref<ShopUIFX> m_ShopUIFx;
    OptionalRef<ResourceTabLayout> m_ResourceTabLayout;
    Ref<LayoutGroupRebuilder> m_LayoutGroupRebuilder;
    /// The sections' buttons; a currency's packs are in section `m_CurrencySectionIndex`. The currency tabs sit at the
    /// foot of the long scroll, so focusing a pack must bring that section into view first, or the glide is unseen.
    OptionalRef<AutoScrollToContentSection> m_SectionNavigation;
    int m_CurrencySectionIndex = -1;

    Ref<Currency> _showPack;
    Ref<Button> _canvasModalButton;
    std::vector<Ref<IPanelUnlocker>> _sectionUnlockers;
    std::vector<IRefreshable*> _refreshables;
    float _lastRefreshTime = 0;

public:
    Event<> OnShopClosed;
    Event<> AfterPlayedShopUI;
};

} // namespace UI::Shops
using UI::Shops::ShopUI;

/// A button elsewhere that leads to the shop's packs of a currency, closing the popup it sits in.
class ShopPacksLink : public Component {
    ENGINE_TYPE(ShopPacksLink, Component)

private:
    void OnCreate() override;
    void OnClick();

    Ref<Button> m_Button;
    Ref<Currency> m_Currency;
    OptionalRef<UIPanel> m_Panel;
};

} // namespace Pelanor
