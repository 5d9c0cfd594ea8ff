/*
 * Leads the player to the shop button and on to the key button of a chest. Entering the base with
 * enough experience unlocks the shop and points a hand at its button; a gain in a chest's keys, or
 * a direct call to ShowChestOpenTutorial, starts the longer chest guidance. That one runs as a
 * chain of events: a tap on the shop button waits for the shop to finish opening, the list scrolls
 * to the card, and a spotlight lands on its key button. Input is blocked along the way, and
 * OnClickedKeyButton or EndGuidance gives scrolling and closing back. Initialize must supply the
 * shop button before Start, which subscribes to it.
 */
#include "game/shops/chests/ShopChestTutorial.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/chests/shop/ShopChestData.h"
#include "game/chests/station/ChestOpenerUI.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/objectives/tutorials/ScriptableInteger.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/shops/chests/ShopChestSection.h"
#include "game/shops/screen/ShopUI.h"
#include "game/ui/bottombar/BottomBarStateController.h"
#include "game/ui/layout/ScrollViewFocusFunctions.h"
#include "game/ui/unlock/UnlockFeatureUI.h"
#include "game/world/bases/PlayerBaseOperations.h"

namespace Pelanor::UI::Shops {

REGISTER(ShopChestTutorial, m_ShopUI, m_ScrollRect, m_Tier1Chest, m_Tier2Chest, m_Tier1ShopChestData,
         m_Tier2ShopChestData, m_Tier1MaxTutorialShowCount, m_Tier2MaxTutorialShowCount, m_ShopUnlockKey, m_RequiredXp,
         m_ScrollAnimationSpeed, m_UIBlockerObj, m_ChestTutorialDelay, m_ChestTier);

namespace {

Ref<WorldUITutorialHandler> Overlay() { return WorldUITutorialHandler::Instance; }

} // namespace

void ShopChestTutorial::OnCreate() { Instance = this; }

void ShopChestTutorial::OnDestroy()
{
    // Only the registered object clears the pointer, so destroying an old one does not wipe out
    // its successor.
    if (Instance == this)
        Instance = nullptr;
    // Set only while the subscription stands: Start fills it just before subscribing, and the
    // unlock empties it.
    if (_playerBaseOperations)
        _playerBaseOperations->PlayerEnterBaseEvent.Unsubscribe(this, &ShopChestTutorial::OnPlayerBaseTriggerEnter);
    // The key currencies outlive the scene.
    for (const Ref<ShopChestData>& chest : {m_Tier1ShopChestData, m_Tier2ShopChestData})
        if (chest && chest->m_KeyCurrency)
            chest->m_KeyCurrency->CurrencyInAccountUpdated.UnsubscribeAll(this);
    if (m_ShopButton)
        m_ShopButton->Enabled.Unsubscribe(this, &ShopChestTutorial::ReassignBinds);
}

// A null button also clears the hand, and the guidance then has nothing to lead to and does not
// start.
void ShopChestTutorial::Initialize(Ref<BottomBarStateController> shopButton)
{
    m_ShopButton = shopButton;
    _hand = shopButton ? shopButton->GetHandIndicator() : nullptr;
}

void ShopChestTutorial::Start()
{
    _showDimScreen = true;
    if (m_Tier1ShopChestData->m_KeyCurrency)
        m_Tier1ShopChestData->m_KeyCurrency->CurrencyInAccountUpdated.Subscribe(
            this, &ShopChestTutorial::ShowShopTier1ChestFocusTutorial);
    if (m_Tier2ShopChestData->m_KeyCurrency)
        m_Tier2ShopChestData->m_KeyCurrency->CurrencyInAccountUpdated.Subscribe(
            this, &ShopChestTutorial::ShowShopTier2ChestFocusTutorial);
    if (m_ShopButton)
        m_ShopButton->Enabled.Subscribe(this, &ShopChestTutorial::ReassignBinds);
    _tempTutorialDelay = m_ChestTutorialDelay;
    // Stands after the key subscriptions because those serve an unlocked shop too; only the wait
    // for the base entry is over once the shop is open.
    if (m_ShopUnlockKey && m_ShopUnlockKey->GetValue())
        return;
    _playerBaseOperations = PlayerBaseOperations::Instance;
    if (_playerBaseOperations)
        _playerBaseOperations->PlayerEnterBaseEvent.Subscribe(this, &ShopChestTutorial::OnPlayerBaseTriggerEnter);
}

void ShopChestTutorial::OnPlayerBaseTriggerEnter()
{
    const Ref<Currency> xp = CurrencyManager::Instance->XpCurrency;
    // Returning here keeps the subscription, so the next entry tries again. Without an experience
    // currency the requirement counts as met.
    if (!m_ShopButton || (xp && xp->CurrencyInAccount() < ScriptableInteger::ValueOf(m_RequiredXp)))
        return;
    // Emptying the member while unsubscribing makes the unlock a single event and leaves OnDestroy
    // nothing to undo.
    if (const Ref<PlayerBaseOperations> base = std::exchange(_playerBaseOperations, nullptr))
        base->PlayerEnterBaseEvent.Unsubscribe(this, &ShopChestTutorial::OnPlayerBaseTriggerEnter);
    UnlockFeatureUI::Instance->InitAndShow(m_ShopButton, UnlockIconsType::bottomBar, {this, [this] {
                                                                                          _startedTutorialByUnlock =
                                                                                              true;
                                                                                          ShowHandAndAllowInteraction();
                                                                                      }});
}

void ShopChestTutorial::ShowHandAndAllowInteraction()
{
    if (!m_ShopButton)
        return;
    // The hand is left out only while the shop is visible and still animating; the button becomes
    // tappable either way.
    if (!(m_ShopUI->IsVisible() && m_ShopUI->IsAnimating()) && _hand)
        _hand->ShowHand(HandPosition::Up, false);
    m_ShopButton->Button()->SetInteractable(true);
    m_ShopButton->Button()->OnClick.Unsubscribe(this, &ShopChestTutorial::DisableShopUIHandIndicator);
    m_ShopButton->Button()->OnClick.Subscribe(this, &ShopChestTutorial::DisableShopUIHandIndicator);
}

void ShopChestTutorial::DisableShopUIHandIndicator()
{
    m_ShopButton->Button()->OnClick.Unsubscribe(this, &ShopChestTutorial::DisableShopUIHandIndicator);
    if (_hand)
        _hand->InstantHideUI();
    _showDimScreen = true;
}

// Runs when the shop button reports that it was enabled, and restores the click handlers the
// current guidance relies on. The unlock flag is used up here, while the objective flag stays
// until the chest has been focused. Unsubscribing first avoids a double call if a handler is still
// bound.
void ShopChestTutorial::ReassignBinds()
{
    const Ref<Button> button = m_ShopButton->Button();
    if (_startedTutorialByObjective) {
        button->OnClick.Unsubscribe(this, &ShopChestTutorial::OnOpenShopUIAndFocusChest);
        button->OnClick.Subscribe(this, &ShopChestTutorial::OnOpenShopUIAndFocusChest);
    }
    if (_startedTutorialByUnlock) {
        _startedTutorialByUnlock = false;
        button->OnClick.Unsubscribe(this, &ShopChestTutorial::DisableShopUIHandIndicator);
        button->OnClick.Subscribe(this, &ShopChestTutorial::DisableShopUIHandIndicator);
    }
}

void ShopChestTutorial::ShowShopTier1ChestFocusTutorial(int64_t previous, int64_t current)
{
    // A falling balance means keys were spent, which is no reason to guide.
    if (current < previous)
        return;
    // The limit applies to the running total, not the balance: with a limit of 5, a total of 5
    // still shows the guidance and 6 does not.
    const int64_t total = m_Tier1ShopChestData->m_KeyCurrency->TotalCumulativeAmount;
    if (total > m_Tier1MaxTutorialShowCount)
        return;
    // Totals of 1 and 2 dim the screen and restrict taps; from 3 on only the hand appears.
    ShowChestOpenTutorial(m_Tier1ShopChestData, total < 3, _tempTutorialDelay, false);
}

void ShopChestTutorial::ShowShopTier2ChestFocusTutorial(int64_t previous, int64_t current)
{
    if (current < previous)
        return;
    const int64_t total = m_Tier2ShopChestData->m_KeyCurrency->TotalCumulativeAmount;
    if (total > m_Tier2MaxTutorialShowCount)
        return;
    // Restricts taps only at a total of exactly 1, so a first gain of two keys gets the hand
    // alone.
    ShowChestOpenTutorial(m_Tier2ShopChestData, total == 1, _tempTutorialDelay, false);
}

// Prepares the state, binds the shop button and shows the guidance after the delay. A request made
// while the starting popups run is dropped, not queued, and changes nothing.
void ShopChestTutorial::ShowChestOpenTutorial(Ref<ShopChestData> chest, bool enableClickRestriction, float showDelay,
                                              bool isCalledFromObjective)
{
    // Without the bar's button there is nowhere to lead.
    if (!m_ShopButton)
        return;
    if (StartingPopupManager::Instance && StartingPopupManager::Instance->IsCurrentlyRunning)
        return;
    _startedTutorialByObjective = isCalledFromObjective;
    _showDimScreen = enableClickRestriction;
    // Blocked before the delay, so the player cannot wander off while it runs.
    // ShowShopTutorial_Internal lifts the block itself when it shows no spotlight.
    if (enableClickRestriction && Overlay())
        Overlay()->BlockUIInteractionTillNextTutorial();
    // Any chest other than the first tier's counts as tier 2; CurrentCard later picks the card by
    // this number.
    m_ChestTier = chest == m_Tier1ShopChestData ? 1 : 2;
    const Ref<Button> button = m_ShopButton->Button();
    // Bound before the delay, so an early tap on the shop button still leads to the chest.
    button->OnClick.Unsubscribe(this, &ShopChestTutorial::OnOpenShopUIAndFocusChest);
    button->OnClick.Subscribe(this, &ShopChestTutorial::OnOpenShopUIAndFocusChest);
    // Unscaled time lets the delay run out even when game time is slowed or stopped. Zero or less
    // shows the guidance at once.
    if (showDelay > 0)
        Tween::Delay(this, showDelay, [this] { ShowShopTutorial_Internal(); }).Unscaled();
    else
        ShowShopTutorial_Internal();
}

void ShopChestTutorial::ShowShopTutorial_Internal()
{
    _tempTutorialDelay = m_ChestTutorialDelay;
    const Ref<Button> button = m_ShopButton->Button();
    // With the shop already open or moving there is no button to point at, so the handler is
    // dropped and input is released.
    if (m_ShopUI->IsAnimating() || m_ShopUI->IsVisible()) {
        button->OnClick.Unsubscribe(this, &ShopChestTutorial::OnOpenShopUIAndFocusChest);
        if (Overlay())
            Overlay()->UnBlockUIInteraction();
        button->SetInteractable(true);
        return;
    }
    if (_showDimScreen) {
        // The chest opener, the hand and the listed views are closed first, so that they do not
        // compete with the spotlight on the shop button.
        if (ChestOpenerUI::Instance)
            ChestOpenerUI::Instance->PlayHide();
        if (_hand)
            _hand->InstantHideUI();
        button->OnClick.Unsubscribe(this, &ShopChestTutorial::HideSpotLight);
        button->OnClick.Subscribe(this, &ShopChestTutorial::HideSpotLight);
        for (const UIViewId id :
             {UIViewId::Inventory, UIViewId::PlayerUpgradesUI, UIViewId::MissionCenterUI, UIViewId::TraderUI,
              UIViewId::AnimalDiaryUI, UIViewId::ZodeBuff, UIViewId::PlayerPassUI, UIViewId::RollingOfferUI})
            UINavigator::Instance->Close(id);
        // The button becomes tappable only through the spotlight's callback, not while the
        // half-second wait is running.
        ShowSpotlight(m_ShopButton->GetTransform(), true,
                      {this, [this] { m_ShopButton->Button()->SetInteractable(true); }});
    } else {
        if (Overlay()) {
            Overlay()->UnBlockUIInteraction();
            Overlay()->PlayHide();
        }
        ShowHandAndAllowInteraction();
    }
}

void ShopChestTutorial::ShowSpotlight(Ref<Transform> target, bool followHand, Action onShown)
{
    // The overlay is looked up when the wait ends, since it may have gone by then.
    Tween::Delay(this, 0.5f, [target, followHand, onShown] {
        if (Overlay())
            Overlay()->RequestTutorialAt(target, onShown, {}, TargetSpace::ScreenOverlay, followHand, HandPosition::Up,
                                         false, true);
    }).Unscaled();
}

void ShopChestTutorial::HideSpotLight()
{
    if (_hand)
        _hand->InstantHideUI();
    if (m_ShopButton)
        m_ShopButton->Button()->OnClick.Unsubscribe(this, &ShopChestTutorial::HideSpotLight);
    if (Overlay())
        Overlay()->PlayHide();
}

void ShopChestTutorial::OnOpenShopUIAndFocusChest()
{
    // The tap only arms the next step: the card can be scrolled to once the shop has finished
    // opening.
    m_ShopUI->AfterPlayedShopUI.Unsubscribe(this, &ShopChestTutorial::UnlockAndFocus);
    m_ShopUI->AfterPlayedShopUI.Subscribe(this, &ShopChestTutorial::UnlockAndFocus);
}

void ShopChestTutorial::UnlockAndFocus()
{
    // Works once per tap; otherwise each later opening of the shop would scroll to the chest
    // again.
    m_ShopUI->AfterPlayedShopUI.Unsubscribe(this, &ShopChestTutorial::UnlockAndFocus);
    if (m_UIBlockerObj)
        m_UIBlockerObj->SetActive(true);
    // Kept until now so that a tap that did not get the shop open can be repeated.
    m_ShopButton->Button()->OnClick.Unsubscribe(this, &ShopChestTutorial::OnOpenShopUIAndFocusChest);
    StartRoutine(FocusRoutine());
}

Ref<SmallShopChestUI> ShopChestTutorial::CurrentCard() const { return m_ChestTier == 1 ? m_Tier1Chest : m_Tier2Chest; }

Routine ShopChestTutorial::FocusRoutine()
{
    co_await NextFrame();
    const Ref<SmallShopChestUI> card = CurrentCard();
    const Ref<RectTransform> target = card ? card->GetRectTransform() : nullptr;
    if (m_ScrollRect && target) {
        // Waiting a frame and rebuilding the layout gives the card its final position; scrolling
        // by an old one would stop at the wrong place.
        Layout::Flush();
        Layout::RebuildNow(m_ScrollRect->Content);
        Layout::Flush();
        co_await ScrollViewFocusFunctions::FocusOnItemRoutine(m_ScrollRect, target, m_ScrollAnimationSpeed);
    }
    // Also reached when there is nothing to scroll, because the blocker raised in UnlockAndFocus
    // still has to come off.
    OnChestFocusComplete();
}

void ShopChestTutorial::OnChestFocusComplete()
{
    const Ref<SmallShopChestUI> card = CurrentCard();
    // From here ReassignBinds no longer puts the chest handler back on the shop button.
    _startedTutorialByObjective = false;
    const Ref<Button> key = card ? card->GetKeyButton() : nullptr;
    // A card without keys hides its key button; a spotlight on it would leave the shop dimmed and blocked with
    // nothing to tap.
    if (!key || !key->GetSceneObject()->IsActiveInHierarchy())
        return EndGuidance();
    key->OnClick.Unsubscribe(this, &ShopChestTutorial::OnClickedKeyButton);
    key->OnClick.Subscribe(this, &ShopChestTutorial::OnClickedKeyButton);
    m_ShopButton->Button()->SetInteractable(true);
    // Scrolling would move the key button out from under the spotlight. OnClickedKeyButton turns
    // it on again.
    m_ShopUI->ScrollRect()->SetEnabled(false);
    // The blocker stays until the spotlight is up, so no tap slips through between the two.
    ShowSpotlight(key->GetTransform(), false, {this, [this] {
                                                   if (m_UIBlockerObj)
                                                       m_UIBlockerObj->SetActive(false);
                                               }});
}

// Runs beside the card's own handler, which spends the keys; this one only takes the guidance
// down. It removes itself, so later taps on the key button do not come here.
void ShopChestTutorial::OnClickedKeyButton()
{
    if (const Ref<SmallShopChestUI> card = CurrentCard())
        card->GetKeyButton()->OnClick.Unsubscribe(this, &ShopChestTutorial::OnClickedKeyButton);
    m_ShopUI->ScrollRect()->SetEnabled(true);
    HideSpotLight();
    m_ShopUI->SetPopupCloseOption(true);
}

// The way out when there is no key button to light up. No spotlight callback will follow, so the
// blocker and the input block are lifted here directly.
void ShopChestTutorial::EndGuidance()
{
    if (m_UIBlockerObj)
        m_UIBlockerObj->SetActive(false);
    m_ShopUI->ScrollRect()->SetEnabled(true);
    if (Overlay()) {
        Overlay()->UnBlockUIInteraction();
        Overlay()->PlayHide();
    }
    m_ShopUI->SetPopupCloseOption(true);
}

} // namespace Pelanor::UI::Shops
