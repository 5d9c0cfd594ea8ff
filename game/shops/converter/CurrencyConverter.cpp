/*
 * Trades one currency for another at fixed rates. The world structure accepts interaction once its
 * unlocker is open, and the screen pairs the rate list with its rows on each show. A row copies
 * its rate in Init, follows the source currency's balance, and on a click turns that balance into
 * a number of exchanges, deducts the price and hands the reward to the particle effect. Until a
 * row has been given a rate it can exchange nothing.
 */
#include "game/shops/converter/CurrencyConverter.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/UINavigator.h"
#include "framework/ui/UIWidget.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/currencies/Currency.h"
#include "game/shops/trader/TraderUIFx.h"
#include "game/ui/currency/CurrencyController.h"
#include "game/ui/popups/ConfirmWindow.h"
#include "game/world/structures/StructureUnlocker.h"

namespace Pelanor::CurrencyConvertor {

REGISTER(CurrencyConvertorExchangeRate, m_SourceCurrency, m_SourceAmount, m_RewardCurrency, m_RewardAmount);
REGISTER(CurrencyConvertorExchangeRateData, m_ExchangeRates);
REGISTER(CurrencyConverter, m_Unlocker);
REGISTER(CurrencyConvertorUIItem, m_SourceImage, m_SourceText, m_SinkImage, m_SinkText, m_ExchangeButton,
         m_ExchangeAllButton, ExchangeConfirmationLabel, ExchangeLabel);
REGISTER(CurrencyConvertorUI, m_CurrencyConvertorUIItems, m_CloseButton, m_ExchangeRateData, m_ScrollRect,
         m_CheckForIntroduction, m_TraderUIFx);

// The structure

void CurrencyConverter::OnCreate()
{
    Base::OnCreate();
    // CanInteract reads the unlocker's state, so OnUnlocked has to announce that the answer may
    // have changed.
    m_Unlocker->OnUnlocked.Subscribe(this, &CurrencyConverter::OnUnlocked);
}

bool CurrencyConverter::CanInteract() const { return Base::CanInteract() && m_Unlocker->IsUnlocked; }

// A row

void CurrencyConvertorUIItem::OnEnable()
{
    // ExchangeCurrency is overloaded, so a lambda picks the form without a count.
    m_ExchangeButton->OnClick.Subscribe(this, [this] { ExchangeCurrency(); });
    m_ExchangeAllButton->OnClick.Subscribe(this, &CurrencyConvertorUIItem::ExchangeAllCurrency);
}

void CurrencyConvertorUIItem::OnDisable()
{
    // Removal by owner also catches the lambda, which has no member pointer to name it by.
    m_ExchangeButton->OnClick.UnsubscribeAll(this);
    m_ExchangeAllButton->OnClick.UnsubscribeAll(this);
    // Only Init subscribes to the currency again, so a row that was switched off needs a new Init
    // to follow the balance.
    if (_sourceCurrency)
        _sourceCurrency->Update.UnsubscribeAll(this);
}

void CurrencyConvertorUIItem::Init(const CurrencyConvertorExchangeRate& rate)
{
    // Rows are reused on later shows; without this a row could still react to the currency it had
    // before.
    if (_sourceCurrency)
        _sourceCurrency->Update.UnsubscribeAll(this);
    _sourceCurrency = rate.SourceCurrency();
    _earningCurrency = rate.RewardCurrency();
    _sourceAmount = rate.SourceAmount();
    _earningAmount = rate.RewardAmount();
    _sourceCurrency->Update.Subscribe(this, &CurrencyConvertorUIItem::UpdateUIState);
    m_SourceImage->SetSprite(_sourceCurrency->Icon);
    m_SinkImage->SetSprite(_earningCurrency->Icon);
    m_SinkText->SetText(std::to_string(_earningAmount));
    UpdateUIState();
}

// Whole exchanges that the balance covers: 250 in the account at 100 per exchange gives 2, and the
// remaining 50 do not count. A row without a rate, or a price below 1, gives 0, which also keeps
// the division away from zero.
int64_t CurrencyConvertorUIItem::GetExchangeCount() const
{
    if (!_sourceCurrency || _sourceAmount < 1)
        return 0;
    return _sourceCurrency->CurrencyInAccount() / _sourceAmount;
}

void CurrencyConvertorUIItem::UpdateUIState()
{
    const bool possible = GetExchangeCount() > 0;
    m_SourceText->SetText(std::to_string(_sourceAmount));
    m_SourceText->SetColor(possible ? Color::White : Color(1, 0, 0, 1));
    m_ExchangeButton->SetInteractable(possible);
    m_ExchangeAllButton->SetInteractable(possible);
}

void CurrencyConvertorUIItem::ExchangeCurrency()
{
    AudioManager::ButtonClick();
    ExchangeCurrency(1);
}

// Checks the balance again, because it can change while the confirmation window is open. With 250
// in the account and a price of 100, a count of 3 exceeds 250 / 100 = 2 and nothing is taken; a
// count of 2 takes 200 and pays twice the reward amount.
void CurrencyConvertorUIItem::ExchangeCurrency(int64_t count)
{
    if (!_sourceCurrency || count < 1 || _sourceAmount < 1)
        return;
    // Counts come from balances, which stay far below where these products could overflow.
    if (count > _sourceCurrency->CurrencyInAccount() / _sourceAmount)
        return;
    _sourceCurrency->DeductFromAccount(count * _sourceAmount);
    // The fly-in credits the reward; a currency without a label is credited by it at once.
    CurrencyController::Instance->AddCurrencyParticleDump(_earningCurrency, count * _earningAmount,
                                                          m_SinkImage->GetTransform()->Position(), false);
    UpdateUIState();
}

void CurrencyConvertorUIItem::ExchangeAllCurrency()
{
    AudioManager::ButtonClick();
    const int64_t count = GetExchangeCount();
    if (count < 1)
        return;
    // Each name takes the form of its count: a fixed form reads wrong in languages that inflect by number.
    const std::string message = ExchangeConfirmationLabel.Get(
        {count * _sourceAmount, _sourceCurrency->GetLocalizedName(count * _sourceAmount), count * _earningAmount,
         _earningCurrency->GetLocalizedName(count * _earningAmount)});
    // The count is fixed when the message is written, so confirming trades the amounts shown even
    // if the balance has grown. If it has shrunk below the cost, ExchangeCurrency does nothing.
    ConfirmWindow::ShowWindow(message, {this, [this, count] { ExchangeCurrency(count); }}, {}, ExchangeLabel.Get());
}

// The screen

void CurrencyConvertorUI::Start()
{
    Base::Start();
    m_CloseButton->OnClick.Subscribe(this, &CurrencyConvertorUI::OnCloseButtonClicked);
    LevelController::WhenGameplaySceneLoaded({this, &CurrencyConvertorUI::OnGameplaySceneLoaded});
}

void CurrencyConvertorUI::OnDestroy()
{
    Base::OnDestroy();
    if (m_CloseButton)
        m_CloseButton->OnClick.Unsubscribe(this, &CurrencyConvertorUI::OnCloseButtonClicked);
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &CurrencyConvertorUI::OnGameplaySceneLoaded);
}

void CurrencyConvertorUI::OnCloseButtonClicked() { PlayHide(); }

void CurrencyConvertorUI::OnGameplaySceneLoaded()
{
    // The handler removes itself, so the camera is set once.
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &CurrencyConvertorUI::OnGameplaySceneLoaded);
    if (const auto canvas = GetComponentInParent<Canvas>(); canvas && CameraController::Instance)
        canvas->SetCamera(CameraController::Instance->UICamera());
}

void CurrencyConvertorUI::BeforeShow()
{
    Base::BeforeShow();
    Init();
    UINavigator::Instance->Close(UIViewId::BottomBar);
    if (m_TraderUIFx)
        m_TraderUIFx->Play();
}

void CurrencyConvertorUI::BeforeHide()
{
    Base::BeforeHide();
    JoystickController::Instance->EnableJoyStick();
    UINavigator::Instance->Open(UIViewId::BottomBar);
}

void CurrencyConvertorUI::GetAllCurrencyConvertorUIItems()
{
    m_CurrencyConvertorUIItems = GetComponentsInChildren<CurrencyConvertorUIItem>(Inactive::Include);
}

void CurrencyConvertorUI::ResetScrollView()
{
    Layout::RebuildNow(RectOf(m_ScrollRect));
    m_ScrollRect->SetVerticalPosition(1);
}

void CurrencyConvertorUI::DisableConvertorUIItems()
{
    for (const Ref<CurrencyConvertorUIItem>& row : m_CurrencyConvertorUIItems) {
        row->SetObjectActive(false);
        if (const Ref<UIWidget> widget = row->GetComponent<UIWidget>())
            widget->Active = false;
    }
}

// Fills the rows in the order of the rate list. All of them are switched off first, so rows that
// this pass does not reach stay hidden.
void CurrencyConvertorUI::Init()
{
    ResetScrollView();
    DisableConvertorUIItems();
    int index = 0;
    for (const std::shared_ptr<CurrencyConvertorExchangeRate>& rate : m_ExchangeRateData->ExchangeRates()) {
        if (m_CheckForIntroduction && !rate->SourceCurrency()->HasBeenIntroduced)
            continue;
        // With more rates than rows, the rest are not shown.
        if (!InRange(m_CurrencyConvertorUIItems, index))
            break;
        const Ref<CurrencyConvertorUIItem> row = m_CurrencyConvertorUIItems[index];
        row->Init(*rate);
        row->SetObjectActive(true);
        if (const Ref<UIWidget> widget = row->GetComponent<UIWidget>()) {
            widget->Active = true;
            // Staggers the show animations: index 0 starts at once, index 3 waits 0.3.
            widget->m_ShowAnimation.Delay = index * 0.1f;
        }
        // Counts filled rows, not rates, so a skipped rate leaves no gap: if the second of three
        // is not introduced, the third takes index 1.
        ++index;
    }
}

} // namespace Pelanor::CurrencyConvertor
