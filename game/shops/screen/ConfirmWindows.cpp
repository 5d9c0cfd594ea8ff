/*
 * Shows the windows that ask before an ad or a purchase, and reports the answer only once the
 * window has closed. In the ad windows a show call stores the texts, reward and callbacks first,
 * because BeforeShow draws from them. The buttons and the ad's success do not run the callbacks
 * themselves: they set a flag and start the hide, and AfterHide reads the flag to choose between
 * success and cancel. The group window adds a pick of currency to this path and passes the picked
 * one to its own callback.
 */
#include "game/shops/screen/ConfirmWindows.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/utilities/Helper.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/data/currencies/Currency.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/ads/AdButton.h"
#include "game/ui/popups/AlertWindow.h"

namespace Pelanor {

REGISTER(ConfirmAdWindow, m_RewardText, m_TitleText, m_MsgText, m_WatchAdButton, m_CancelButton);
REGISTER(ConfirmSelectableGroupCurrencyAdWindow, m_CurrencyCards, m_CurrencyGroupHolder);
REGISTER(ConfirmBuyWindow, m_RewardText, m_TitleText, m_MsgText, m_OkText, m_OkButton, m_CancelButton);

std::string RewardLine(const CurrencyRewardData* reward, std::string_view sizeTag)
{
    // Without a reward or a currency the line is empty, so setting it also wipes the line of the
    // previous offer.
    if (!reward || !reward->Currency())
        return {};
    return fmt::format("{}{}</size> {}", sizeTag, reward->Currency()->TMPSpriteText,
                       Helper::GetRoundUpNumbersAsString(reward->GetRewardAmount()));
}

// Ad windows

void ConfirmAdWindow::OnCreate()
{
    Base::OnCreate();
    m_WatchAdButton->OnClick.Subscribe(this, [this] { OnWatchAdButtonClicked(); });
    m_CancelButton->OnClick.Subscribe(this, [this] { OnCancelButtonClicked(); });
}

void ConfirmAdWindow::ShowWindow(RVAdID placement, std::shared_ptr<CurrencyRewardData> reward, std::string title,
                                 std::string message, Action onSuccess, Action onCancel)
{
    _rewardData = std::move(reward);
    _adID = placement;
    _title = std::move(title);
    _msg = std::move(message);
    _onSuccessAction = std::move(onSuccess);
    _cancelBtnAction = std::move(onCancel);
    PlayShow();
}

void ConfirmAdWindow::SetWatchAdButtonInteractable(bool interactable)
{
    if (interactable)
        m_WatchAdButton->EnableRefresh();
    else
        m_WatchAdButton->DisableRefresh();
}

void ConfirmAdWindow::BeforeShow()
{
    m_WatchAdButton->RvButtonShowed(_adID);
    m_WatchAdButton->ForceUpdateButtonVisual();
    RefreshVisual();
    // Cleared on each show. After an earlier success, a window closed by some way other than its
    // buttons would otherwise run the success action again.
    _onSuccessClicked = false;
    PurchaseManager::Instance->AddIapPurchaseOfferer(this, true);
}

void ConfirmAdWindow::RefreshVisual()
{
    m_RewardText->SetText(RewardLine(_rewardData.get(), "<size=120>"));
    m_TitleText->SetText(_title);
    m_MsgText->SetText(_msg);
}

void ConfirmAdWindow::ShowNoAdsAlert() const
{
    const auto& texts = LocalizationManager::Instance->CommonFields;
    AlertWindow::ShowMsg(texts.NoAdsAvailableMessage.Get(), texts.NoAdsAvailableTitle.Get());
}

void ConfirmAdWindow::OnWatchAdButtonClicked()
{
    AudioManager::ButtonClick();
    if (!AdManager::Instance->IsRewardedAdAvailable())
        return ShowNoAdsAlert();
    // An ad without a placement is only reported here, under the currency's name or the plain word
    // "Currency" when there is none. The ad is still asked for below.
    if (_adID == RVAdID::None) {
        const bool named = _rewardData && _rewardData->Currency();
        AnalyticsController::SendMsg("rv_none", "RV Offer", named ? _rewardData->Currency()->CurrencyName : "Currency");
    }
    AdManager::Instance->ShowRewardedAd(_adID, {this, &ConfirmAdWindow::OnAdSuccess});
}

void ConfirmAdWindow::OnAdSuccess()
{
    // The flag must be set before the hide starts, because AfterHide decides by it and nothing
    // else tells it that the ad succeeded.
    _onSuccessClicked = true;
    PlayHide();
}

void ConfirmAdWindow::OnCancelButtonClicked()
{
    AudioManager::ButtonClick();
    _onSuccessClicked = false;
    PlayHide();
}

void ConfirmAdWindow::BeforeHide() { PurchaseManager::Instance->RemoveIapPurchaseOfferer(this); }

void ConfirmAdWindow::AfterHide()
{
    if (_onSuccessClicked)
        _onSuccessAction();
    else
        _cancelBtnAction();
}

void ConfirmSelectableGroupCurrencyAdWindow::ShowGroupWindow(RVAdID placement, Ref<CurrencyCollection> collection,
                                                             int64_t amount, std::string title, std::string message,
                                                             Callback<Ref<Currency>> onSuccess, Action onCancel)
{
    // The assignment to _onSuccessAction below fills this class's own member, which takes the
    // currency. The base's member of the same name has to be reached through its class name.
    _currencyCollection = collection;
    _amount = amount;
    _onSuccessAction = std::move(onSuccess);
    _adID = placement;
    _title = std::move(title);
    _msg = std::move(message);
    _cancelBtnAction = std::move(onCancel);
    // A success callback left by an earlier single-currency offer must not run again after this one.
    ConfirmAdWindow::_onSuccessAction = {};
    // Nor may its reward line stay on an empty group.
    _rewardData = nullptr;
    // The reward line has room for one currency, so it shows the first of the group with the
    // amount that applies to whichever is picked. A null or empty group leaves the line blank.
    if (collection && !collection->Currencies.empty())
        _rewardData = std::make_shared<CurrencyRewardData>(collection->Currencies.front(), amount);
    PlayShow();
}

void ConfirmSelectableGroupCurrencyAdWindow::BeforeShow()
{
    Base::BeforeShow();
    // Has to follow the base call, which refreshes the button for the placement. It stays off
    // until Select turns it on, and the pick of an earlier show is dropped with it.
    m_WatchAdButton->DisableRefresh();
    _selectedCurrency = nullptr;
    // The cards are reused between offers, so all are hidden first. After a group of four, a group
    // of two would otherwise leave two old cards on screen.
    for (const Ref<CardViewBase>& card : m_CurrencyCards)
        card->SetObjectActive(false);
    if (!_currencyCollection)
        return;
    const std::vector<Ref<Currency>>& currencies = _currencyCollection->Currencies;
    // The shorter list sets the count. Two currencies on four cards fill cards 0 and 1, and the
    // other two stay hidden.
    for (int i = 0; i < Count(currencies) && i < Count(m_CurrencyCards); ++i) {
        const Ref<CardViewBase> card = m_CurrencyCards[i];
        const Ref<Currency> currency = currencies[i];
        card->SetObjectActive(true);
        card->SetCurrencyPreview(currency, _amount);
        // Drops the click left by the previous offer, which would select a currency of that
        // offer's group.
        card->ClearClickBindings();
        card->BindClick({this, [this, currency](Ref<CardViewBase> clicked) { Select(currency, clicked); }});
        card->SetSelected(false);
        card->PlayShiny(true);
    }
}

void ConfirmSelectableGroupCurrencyAdWindow::Select(Ref<Currency> currency, Ref<CardViewBase> chosen)
{
    AudioManager::ButtonClick();
    _selectedCurrency = currency;
    m_WatchAdButton->EnableRefresh();
    for (const Ref<CardViewBase>& card : m_CurrencyCards) {
        // Hidden cards hold no currency of this group. On the visible ones the mark moves to the
        // chosen card, and the shine that invited a pick stops on all of them.
        if (!card->GetSceneObject()->IsActiveSelf())
            continue;
        card->SetSelected(card == chosen);
        card->StopShiny();
    }
}

void ConfirmSelectableGroupCurrencyAdWindow::OnWatchAdButtonClicked()
{
    AudioManager::ButtonClick();
    const auto& texts = LocalizationManager::Instance->CommonFields;
    // The pick is checked here as well, not left to the state of the button, since the success
    // callback needs a currency to hand over.
    if (!_selectedCurrency)
        return AlertWindow::ShowMsg(texts.SelectCurrencyFirst.Get(), texts.NoSelectionTitle.Get());
    if (!AdManager::Instance->IsRewardedAdAvailable())
        return ShowNoAdsAlert();
    if (_adID == RVAdID::None)
        AnalyticsController::SendMsg("rv_none", "RV Offer Group", _selectedCurrency->CurrencyName);
    AdManager::Instance->ShowRewardedAd(_adID, {this, &ConfirmSelectableGroupCurrencyAdWindow::OnAdSuccess});
}

void ConfirmSelectableGroupCurrencyAdWindow::AfterHide()
{
    // The base runs the cancel action, or its own success action, which ShowGroupWindow has
    // emptied. It leaves the flag as it was, so the test below still sees the result of the ad.
    Base::AfterHide();
    if (_onSuccessClicked && _selectedCurrency)
        _onSuccessAction(_selectedCurrency);
    // Cleared last, so that SelectedCurrency() still answers while the callbacks run.
    _selectedCurrency = nullptr;
}

// The buy window

void ConfirmBuyWindow::OnCreate()
{
    Base::OnCreate();
    _instance = this;
    m_OkButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        _okayButtonClicked = true;
        PlayHide();
    });
    m_CancelButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        _okayButtonClicked = false;
        PlayHide();
    });
}

void ConfirmBuyWindow::ShowWindow(std::shared_ptr<CurrencyRewardData> reward, std::string title, std::string message,
                                  Action onOkay, Action onCancel, std::string okText)
{
    // ShowWindow is static and works on the window that OnCreate recorded, so that window must
    // have been created before the first call. A second call replaces the texts and callbacks of
    // the first.
    ConfirmBuyWindow& window = *_instance;
    window.m_RewardText->SetText(RewardLine(reward.get(), "<size=110>"));
    window.m_TitleText->SetText(std::move(title));
    window.m_MsgText->SetText(std::move(message));
    window.m_OkText->SetText(okText.empty() ? LocalizationManager::Instance->CommonFields.Okay.Get() : okText);
    window._okayBtnAction = std::move(onOkay);
    window._cancelBtnAction = std::move(onCancel);
    window.PlayShow();
}

void ConfirmBuyWindow::AfterHide()
{
    // BeforeShow has reset the flag, so only a press of the okay button during this show leads to
    // the okay action.
    if (_okayButtonClicked)
        _okayBtnAction();
    else
        _cancelBtnAction();
}

} // namespace Pelanor
