#pragma once

#include "engine/core/DateTime.h"
#include "framework/ui/UIElement.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/popups/IStartingPopup.h"

namespace Engine {
class Text;
}

namespace Pelanor {

namespace Data {
class IAPPackOfferData;
class PackOfferData;
} // namespace Data
using Data::IAPPackOfferData;
using Data::PackOfferData;

/// The button of a HUD element, also before the element's object was first switched on.
Ref<Button> ButtonOf(const Dravenhold::UIElement& element);

namespace UI {

/// The popup of a pack offer, with its button on the HUD that shows the time left.
class OfferPopUpUI : public UIPanel, public IStartingPopup {
    ENGINE_TYPE(OfferPopUpUI, UIPanel)

public:
    void Setup(Ref<PackOfferData> packData);
    Ref<PackOfferData> PackData() const { return _packData; }
    Ref<Dravenhold::UIElement> OpenButtonElement() const { return m_OpenButtonElement; }

    bool IsAvailableNow() override;
    void ShowPopup() override { PlayShow(); }
    void ShowButton() override;
    /// Takes the popup away without its animation, yet as a close: the banner comes back and `OnPopupClosed` is
    /// raised, so that a sequence waiting on it goes on.
    void CloseAtOnce();

protected:
    void OnCreate() override;
    void Update() override;
    void BeforeShow() override;
    void AfterShow() override;

    virtual void SetupInternal(Ref<PackOfferData> packData) = 0;
    virtual void PopUpAnimationSequence() {}
    void RefreshVisual();

    OptionalRef<Dravenhold::UIElement> m_OpenButtonElement;
    Ref<Button> m_CloseButton;
    OptionalRef<Text> m_ButtonRemainingTimeTxt;
    OptionalRef<Text> m_PopupRemainingTimeTxt;

    OptionalRef<PackOfferData> _packData;
    TimeSpan _tempTimeSpan;
    TimeSpan _lastUsedTimeSpan;
    bool _isLabelSet = false;

private:
    void BeforeHide() override;
    void AfterHide() override;
    void OnOpenButtonClicked();
    void OnCloseButtonClicked();
};

/// The popup of a pack sold in the store: it shows the price and starts the purchase; the store's answer pays out.
class IAPPackOfferUI : public OfferPopUpUI {
    ENGINE_TYPE(IAPPackOfferUI, OfferPopUpUI)

public:
    void UpdateButtonPrice();
    void OnPurchaseClicked();
    void OnStoreProductRetrieved() { UpdateButtonPrice(); }

protected:
    void Start() override;
    void OnDestroy() override;
    void BeforeShow() override;
    void SetupInternal(Ref<PackOfferData> packData) override;
    bool IsBought() const;

    OptionalRef<Button> m_PurchaseButton;
    OptionalRef<Text> m_PriceText;
    OptionalRef<IAPPackOfferData> _data;

private:
    void OnCreate() override;
};

} // namespace UI

using UI::IAPPackOfferUI;
using UI::OfferPopUpUI;

} // namespace Pelanor
