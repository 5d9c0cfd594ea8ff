#pragma once

#include "framework/ui/UIPanel.h"
#include "game/shops/ads/RVAdID.h"
#include "game/shops/purchases/PurchaseManager.h"

namespace Engine {
class Text;
}

namespace Pelanor {

class AdButton;
namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;
class Currency;
class CurrencyCollection;
class CurrencyRewardData;

/// The size tag, the currency's icon, "</size> " and the amount.
std::string RewardLine(const CurrencyRewardData* reward, std::string_view sizeTag);

/// Offers a currency for an ad. Its callbacks run once it has closed: success after the ad, cancel otherwise.
class ConfirmAdWindow : public UIPanel, public IIapPurchaseOfferer {
    ENGINE_TYPE(ConfirmAdWindow, UIPanel)

public:
    void ShowWindow(RVAdID placement, std::shared_ptr<CurrencyRewardData> reward, std::string title,
                    std::string message, Action onSuccess, Action onCancel = {});
    void SetWatchAdButtonInteractable(bool interactable);

protected:
    void BeforeShow() override;
    void AfterHide() override;
    virtual void RefreshVisual();
    virtual void OnCancelButtonClicked();
    virtual void OnWatchAdButtonClicked();
    virtual void OnAdSuccess();

public:
    std::string GetIAPOffererName() const override { return "Ad Offer"; }

protected:
    void ShowNoAdsAlert() const;

    Ref<Text> m_RewardText, m_TitleText, m_MsgText;
    Ref<AdButton> m_WatchAdButton;
    Ref<Button> m_CancelButton;

    RVAdID _adID = RVAdID::None;
    std::shared_ptr<CurrencyRewardData> _rewardData;
    std::string _title, _msg;
    Action _onSuccessAction, _cancelBtnAction;
    bool _onSuccessClicked = false;

private:
    void OnCreate() override;
    void BeforeHide() override;
};

/// The same, with the player's pick of a group of currencies.
class ConfirmSelectableGroupCurrencyAdWindow : public ConfirmAdWindow {
    ENGINE_TYPE(ConfirmSelectableGroupCurrencyAdWindow, ConfirmAdWindow)

public:
    void ShowGroupWindow(RVAdID placement, Ref<CurrencyCollection> collection, int64_t amount, std::string title,
                         std::string message, Callback<Ref<Currency>> onSuccess, Action onCancel = {});
    std::string GetIAPOffererName() const override { return "Selectable Group Ad Offer"; }
    Ref<Currency> SelectedCurrency() const { return _selectedCurrency; }

protected:
    void OnWatchAdButtonClicked() override;

private:
    void BeforeShow() override;
    void AfterHide() override;
    void Select(Ref<Currency> currency, Ref<CardViewBase> card);

    std::vector<Ref<CardViewBase>> m_CurrencyCards;
    /// Lays the cards out; nothing else reads it.
    OptionalRef<SceneObject> m_CurrencyGroupHolder;

    Ref<CurrencyCollection> _currencyCollection;
    int64_t _amount = 0;
    Ref<Currency> _selectedCurrency;
    /// Hides the base's argument-less one, which this window leaves empty.
    Callback<Ref<Currency>> _onSuccessAction;
};

/// Asks before a pack is paid for with another currency. The caller's okay changes the balances.
class ConfirmBuyWindow : public UIPanel {
    ENGINE_TYPE(ConfirmBuyWindow, UIPanel)

public:
    static void ShowWindow(std::shared_ptr<CurrencyRewardData> reward, std::string title, std::string message,
                           Action onOkay, Action onCancel = {}, std::string okText = {});

private:
    void OnCreate() override;
    void BeforeShow() override { _okayButtonClicked = false; }
    void AfterHide() override;

    Ref<Text> m_RewardText, m_TitleText, m_MsgText, m_OkText;
    Ref<Button> m_OkButton, m_CancelButton;

    Action _okayBtnAction, _cancelBtnAction;
    bool _okayButtonClicked = false;

    static inline Ref<ConfirmBuyWindow> _instance;
};

} // namespace Pelanor
