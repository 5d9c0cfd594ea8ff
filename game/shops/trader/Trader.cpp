/*
 * Brings a trader into the world and runs the screen where rare items are sold for currency. The
 * first haul with trinkets sets the trader's key, whose change event shows the structure, moves
 * the focus there and points a line at it. Entering the trigger shows a one-time hand on the
 * interaction button, and pressing that button marks the screen's tutorial to start once the
 * screen has opened. On each showing the screen fills its rows from the exchange rate asset, and
 * each row then handles its own sales and balance updates.
 */
#include "game/shops/trader/Trader.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UINavigator.h"
#include "framework/ui/UIWidget.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/trader/DailyWantedItem.h"
#include "game/shops/trader/TraderUIFx.h"
#include "game/ui/currency/CurrencyController.h"
#include "game/ui/guide/LineIndicatorController.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor::TraderNPC {

REGISTER(RareItemExchangeRateData, m_RareItems, m_ExchangeRates, UpdateDictionary);
REGISTER(TraderNPCInteraction, m_TraderStructureObj, m_DashedTarget, m_TraderNPCKey, m_InteractionButtonUI,
         m_RareItemExchangeRateData, m_ExclamatorySign);
REGISTER(TraderUIItem, m_SourceImage, m_SourceText, m_SinkImage, m_SinkText, m_ExchangeButton);
REGISTER(TraderUI, m_TraderUIItems, m_DailyWantedItem, m_CloseButton, m_RareItemExchangeRateData, m_ScrollRect,
         m_CheckForIntroduction, m_TraderUIFx, AllowTutorial, GetAllTraderUIItem);

namespace {

constexpr float FocusSeconds = 2;

} // namespace

// Existing prices are kept, so it can be run again after items are added. An item taken off
// m_RareItems keeps its rate.
void RareItemExchangeRateData::UpdateDictionary()
{
    for (const Ref<Currency>& item : m_RareItems)
        if (!m_ExchangeRates.contains(item))
            m_ExchangeRates[item] = {CurrencyManager::Instance->MeatCurrency, 10};
}

// The trader in the world

void TraderNPCInteraction::OnCreate() { Instance = this; }

// The scene may have finished loading before this object starts; the setup then runs at once
// instead of waiting for the event.
void TraderNPCInteraction::Start()
{
    if (LevelController::Instance && LevelController::Instance->IsGameplaySceneLoaded)
        return OnGameplaySceneLoaded();
    LevelController::OnGameplaySceneLoaded.Subscribe(this, &TraderNPCInteraction::OnGameplaySceneLoaded);
}

// The scene event is static and outlives this object, so a subscription left on it could call a
// destroyed trader. The guards cover a level, storage or key that is not there.
void TraderNPCInteraction::OnDestroy()
{
    LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
    if (LevelController::Instance && LevelController::Instance->PlayerStorage)
        LevelController::Instance->PlayerStorage->CargoClearEvent.UnsubscribeAll(this);
    if (m_TraderNPCKey)
        m_TraderNPCKey->OnValueChanged.UnsubscribeAll(this);
}

bool TraderNPCInteraction::IsVisible() const { return m_TraderNPCKey->GetValue(); }

// Runs once, as it unsubscribes itself first. The cargo event matters only while the trader is
// still hidden, since it serves to turn the key on.
void TraderNPCInteraction::OnGameplaySceneLoaded()
{
    LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
    m_TraderNPCKey->OnValueChanged.Subscribe(this, &TraderNPCInteraction::UpdateVisibility);
    const bool visible = IsVisible();
    if (!visible)
        LevelController::Instance->PlayerStorage->CargoClearEvent.Subscribe(this, &TraderNPCInteraction::ShowTrader);
    m_TraderStructureObj->SetActive(visible);
}

// The first trinket in a haul is enough: it ends the search and the listening, so later hauls are
// not examined. Setting the key leads to UpdateVisibility through its change event.
void TraderNPCInteraction::ShowTrader(const CollectibleItemDataToAmount& banked)
{
    for (const auto& [item, amount] : banked) {
        const Ref<Currency> currency = item.As<Currency>();
        if (!currency || currency->CurrencyType != CurrencyType::Trinkets)
            continue;
        if (!IsVisible())
            m_TraderNPCKey->SetValue(true);
        LevelController::Instance->PlayerStorage->CargoClearEvent.UnsubscribeAll(this);
        return;
    }
}

// Unsubscribes before anything else, so only the first change of the key after loading is acted on
// and the focus move plays once.
void TraderNPCInteraction::UpdateVisibility()
{
    m_TraderNPCKey->OnValueChanged.UnsubscribeAll(this);
    const bool visible = IsVisible();
    m_TraderStructureObj->SetActive(visible);
    if (!visible)
        return;
    FocusObjectController::Instance->FocusObjectAndGetBack(m_TraderStructureObj->GetTransform(), FocusSeconds, true,
                                                           {this, &TraderNPCInteraction::AssignIndicatorToPlayer});
}

// Handed to the focus move as its callback. The close button it disables is enabled again by
// StartTutorial when no row can sell, or else by CompleteTutorial.
void TraderNPCInteraction::AssignIndicatorToPlayer()
{
    if (TraderUI::Instance)
        TraderUI::Instance->DisableCloseButton();
    LineIndicatorController::Instance->SetTarget(m_DashedTarget);
}

void TraderNPCInteraction::OnTrigEnter(Ref<SceneObject> trigger, Ref<Collider> other)
{
    if (other->GetSceneObject()->Tag != GameLayerTag::Instance->PlayerTag ||
        UINavigator::Instance->IsAnyFullFocusUIOpen())
        return;
    PlayerTriggerBase::OnTrigEnter(trigger, other);
    LineIndicatorController::Instance->Hide();
    TryShowWorldInteractableUITutorial();
}

void TraderNPCInteraction::TryShowWorldInteractableUITutorial()
{
    if (SaveSystem::GetBool(_showInteractableTutorial()))
        return;
    // Saved before the hand is shown, so walking away without pressing the button does not bring
    // the hand back later.
    SaveSystem::SetBool(_showInteractableTutorial(), true);
    m_InteractionButtonUI->OnClick.Subscribe(this, &TraderNPCInteraction::HideAndStartTutorial);
    UINavigator::Instance->CloseAllFullFocusUI();
    WorldUITutorialHandler::Instance->RequestTutorialAt(m_InteractionButtonUI->GetTransform(), {}, {},
                                                        TargetSpace::WorldSpace, true, HandPosition::Up);
}

void TraderNPCInteraction::HideAndStartTutorial()
{
    m_InteractionButtonUI->OnClick.Unsubscribe(this, &TraderNPCInteraction::HideAndStartTutorial);
    WorldUITutorialHandler& tutorial = *WorldUITutorialHandler::Instance;
    tutorial.PlayHide();
    // The block is lifted by UnBlockUIInteraction in TraderUI::StartTutorial, which runs after the
    // screen's next showing because AllowTutorial has set its flag.
    tutorial.BlockUIInteractionTillNextTutorial();
    if (TraderUI::Instance)
        TraderUI::Instance->AllowTutorial();
    UINavigator::Instance->CloseAllFullFocusUI(UIViewId::TraderUI);
}

// A row

void TraderUIItem::OnEnable() { m_ExchangeButton->OnClick.Subscribe(this, &TraderUIItem::ExchangeCurrency); }

// Clear drops all the button's listeners, not just this row's. The balance subscription goes too,
// and OnEnable does not restore it, so Init must run again before the row is reused.
void TraderUIItem::OnDisable()
{
    m_ExchangeButton->OnClick.Clear();
    if (_sourceCurrency)
        _sourceCurrency->Update.UnsubscribeAll(this);
}

void TraderUIItem::Init(Ref<Currency> rareItem, const PriceInfo& price)
{
    // Rows are reused for other items, and a subscription left on the old currency would keep
    // redrawing this row.
    if (_sourceCurrency)
        _sourceCurrency->Update.UnsubscribeAll(this);
    _sourceCurrency = rareItem;
    _earningCurrency = price.Currency;
    _currencyCount = price.Price;
    _sourceCurrency->Update.Subscribe(this, &TraderUIItem::UpdateUIState);
    m_SinkImage->SetSprite(_earningCurrency->Icon);
    m_SinkText->SetText(std::to_string(_currencyCount));
    m_SourceImage->SetSprite(_sourceCurrency->Icon);
    UpdateUIState();
}

bool TraderUIItem::CanExchange() const { return _sourceCurrency && _sourceCurrency->CurrencyInAccount() != 0; }

// Shows the one unit a press costs beside the balance: with 3 held the label reads 1(3), white and
// pressable; with 0 it reads 1(0), red and disabled.
void TraderUIItem::UpdateUIState()
{
    const bool owned = CanExchange();
    m_SourceText->SetText(fmt::format("1({})", _sourceCurrency->CurrencyInAccount()));
    m_SourceText->SetColor(owned ? Color::White : Color(1, 0, 0, 1));
    m_ExchangeButton->SetInteractable(owned);
}

void TraderUIItem::ExchangeCurrency()
{
    AudioManager::ButtonClick();
    // A press that arrives after the last unit went would otherwise pay for nothing.
    if (!CanExchange())
        return;
    // Each press sells one unit: at a price of 10 with 3 held, 2 remain and 10 are handed to the
    // fly-in.
    _sourceCurrency->DeductFromAccount(1);
    // The fly-in credits the price; a currency without a label is credited by it at once.
    CurrencyController::Instance->AddCurrencyParticleDump(_earningCurrency, _currencyCount,
                                                          m_SinkImage->GetTransform()->Position(), false);
    AnalyticsController::SendRareItemTrackEvent(_sourceCurrency, AnalyticsController::RareItemTrackState::Exchange, 1,
                                                "regular");
    UpdateUIState();
}

Ref<Transform> TraderUIItem::GetButtonTransform() const { return m_ExchangeButton->GetTransform(); }

// The screen

void TraderUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
}

void TraderUI::Start()
{
    _startTutorial = false;
    UIPanel::Start();
    m_CloseButton->OnClick.Subscribe(this, [] { UINavigator::Instance->Close(UIViewId::TraderUI); });
}

const RareItemExchangeRateDictionary& TraderUI::RareCurrencyToValueData() const
{
    return m_RareItemExchangeRateData->ExchangeRates();
}

void TraderUI::GetAllTraderUIItem() { m_TraderUIItems = GetComponentsInChildren<TraderUIItem>(Inactive::Include); }

void TraderUI::DisableCloseButton() { m_CloseButton->SetInteractable(false); }

void TraderUI::EnableCloseButton() { m_CloseButton->SetInteractable(true); }

void TraderUI::BeforeShow()
{
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
    // The rows have to be active before the effect plays, because TraderUIFx gathers active rows
    // only.
    Init();
    m_DailyWantedItem->Init();
    UINavigator::Instance->Close(UIViewId::BottomBar);
    if (m_TraderUIFx)
        m_TraderUIFx->Play();
}

void TraderUI::AfterShow()
{
    UIPanel::AfterShow();
    // The exchange clears the flag as it reads it, so one AllowTutorial call gives one tutorial.
    if (!std::exchange(_startTutorial, false))
        return;
    CallAfter(0.25f, [this] { StartTutorial(); }, TimeMode::Unscaled);
}

void TraderUI::BeforeHide()
{
    UIPanel::BeforeHide();
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
    UINavigator::Instance->Open(UIViewId::BottomBar);
}

void TraderUI::ResetScrollView()
{
    Layout::RebuildNow(RectOf(m_ScrollRect));
    m_ScrollRect->SetVerticalPosition(1);
}

void TraderUI::DisableTradeUIItems()
{
    for (const Ref<TraderUIItem>& row : m_TraderUIItems) {
        row->SetObjectActive(false);
        if (const Ref<UIWidget> widget = row->GetComponent<UIWidget>())
            widget->Active = false;
    }
}

// Fills the rows from the front in the order of the rates. index counts only the items shown, so
// skipped ones leave no gap, and items beyond the number of rows are left out.
void TraderUI::Init()
{
    ResetScrollView();
    DisableTradeUIItems();
    int index = 0;
    for (const auto& [rareItem, price] : RareCurrencyToValueData()) {
        if (m_CheckForIntroduction && !rareItem->HasBeenIntroduced)
            continue;
        if (!InRange(m_TraderUIItems, index))
            break;
        const Ref<TraderUIItem> row = m_TraderUIItems[index];
        row->Init(rareItem, price);
        row->SetObjectActive(true);
        if (const Ref<UIWidget> widget = row->GetComponent<UIWidget>()) {
            widget->Active = true;
            // Rows enter 0.1 s apart: the first has no delay, the third waits 0.2 s.
            widget->m_ShowAnimation.Delay = index * 0.1f;
        }
        ++index;
    }
}

// Points the hand at the first visible row that can sell, and keeps the close button off until
// that row's button is pressed. UnBlockUIInteraction ends the block set by HideAndStartTutorial
// and must come before the early return, or the screen would stay blocked when nothing can be
// sold.
void TraderUI::StartTutorial()
{
    DisableCloseButton();
    WorldUITutorialHandler& tutorial = *WorldUITutorialHandler::Instance;
    tutorial.UnBlockUIInteraction();
    // Pointing at a row that cannot sell would leave the player with no way out.
    const auto sellable = std::ranges::find_if(m_TraderUIItems, [](const Ref<TraderUIItem>& row) {
        return row->GetSceneObject()->IsActiveInHierarchy() && row->CanExchange();
    });
    if (sellable == m_TraderUIItems.end())
        return EnableCloseButton();
    _tutorialItem = *sellable;
    tutorial.RequestTutorialAt(_tutorialItem->GetButtonTransform(), {}, {}, TargetSpace::ScreenOverlay, true,
                               HandPosition::Up);
    _tutorialItem->ExchangeButton()->OnClick.Subscribe(this, &TraderUI::CompleteTutorial);
}

// Unsubscribes so that later sales on the same row do not run this again.
void TraderUI::CompleteTutorial()
{
    WorldUITutorialHandler::Instance->PlayHide();
    if (_tutorialItem)
        _tutorialItem->ExchangeButton()->OnClick.Unsubscribe(this, &TraderUI::CompleteTutorial);
    EnableCloseButton();
}

} // namespace Pelanor::TraderNPC
