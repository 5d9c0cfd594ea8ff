/*
 * Runs a one-time guided tour from the unlock of the chest station to the first chest slot, as a
 * chain of event handlers in which a finished step subscribes the next. Entering the base triggers
 * the unlock check, which sets the station key; the key's change event starts a camera tour, and
 * after it a guide line leads to the spawner and then to the station, where the opener UI takes
 * over. A saved flag keeps the chain from starting again. The steps are linked by their
 * subscriptions alone, so dropping one too early halts the tour.
 */
#include "game/chests/station/TreasureChestTutorialController.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/chests/slots/ChestManager.h"
#include "game/chests/spawning/ChestPickupHandler.h"
#include "game/chests/spawning/ChestSpawner.h"
#include "game/chests/station/ChestOpenerUI.h"
#include "game/chests/station/TreasureChestStation.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/tutorials/ScriptableInteger.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/ui/camera/FocusCameraController.h"
#include "game/ui/guide/LineIndicatorController.h"
#include "game/world/bases/PlayerBackpackSystem.h"
#include "game/world/bases/PlayerBaseOperations.h"

namespace Pelanor {

REGISTER(TreasureChestTutorialController, m_TreasureChestStationKey, m_RequiredXp, m_RequiredSideQuest,
         m_RequiredMinObjective, m_TreasureChestStation, m_ChestSpawner);

// Both the pointer's target and the source of the click, so the tutorial subscribes to and
// unsubscribes from the same button.
static Ref<Button> FirstSlotButton() { return ChestOpenerUI::Instance->TreasureChestSlots().at(0)->Button(); }

bool TreasureChestTutorialController::WasTutorialShown() { return SaveSystem::GetBool(ShowedChestOpenerTutorialKey); }

void TreasureChestTutorialController::OnCreate()
{
    _chestPickupHandler = m_ChestSpawner->GetComponent<ChestPickupHandler>();
    // An unset station is looked up among inactive objects too, so one that is switched off is
    // still found.
    if (!m_TreasureChestStation)
        m_TreasureChestStation = FindComponent<TreasureChestStation>(Inactive::Include);
}

void TreasureChestTutorialController::Start()
{
    // Once the flag is saved nothing is subscribed, so the timer is left as it is and base entries
    // trigger no check.
    if (WasTutorialShown())
        return;
    m_TreasureChestStation->ToggleTimerVisibility(false);
    LevelController::WhenGameplaySceneLoaded({this, &Self::RegisterPlayerEnterBaseEvent});
    m_TreasureChestStationKey->OnValueChanged.Subscribe(this, &Self::OnTreasureChestVisibilityToggle);
}

void TreasureChestTutorialController::RegisterPlayerEnterBaseEvent()
{
    // The scene event has done its work; without this a later scene load would subscribe the
    // unlock check again.
    LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
    LevelController::Instance->PlayerEntity->PlayerBaseOperations->PlayerEnterBaseEvent.Subscribe(
        this, &Self::CheckTreasureChestUnlock);
}

void TreasureChestTutorialController::OnDestroy()
{
    LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
    // Each link is tested, because the level, the player or the base operations may be gone before
    // this component.
    if (LevelController::Instance && LevelController::Instance->PlayerEntity &&
        LevelController::Instance->PlayerEntity->PlayerBaseOperations)
        LevelController::Instance->PlayerEntity->PlayerBaseOperations->PlayerEnterBaseEvent.UnsubscribeAll(this);
    if (_chestPickupHandler)
        _chestPickupHandler->OnPlayerEnterTrigger.UnsubscribeAll(this);
    if (m_TreasureChestStationKey)
        m_TreasureChestStationKey->OnValueChanged.UnsubscribeAll(this);
}

void TreasureChestTutorialController::CheckTreasureChestUnlock()
{
    // An unset side quest counts as met.
    if (m_RequiredSideQuest && !m_RequiredSideQuest->IsCompleted())
        return;
    // 0 stands for no objective set and switches the next check off.
    const int objective = m_RequiredMinObjective ? m_RequiredMinObjective->ObjectiveNumber() : 0;
    if (objective > 0 && objective <= ObjectiveManager::Instance->CurrentObjectiveNumber())
        return;
    if (CurrencyManager::Instance->XpCurrency->CurrencyInAccount() <= ScriptableInteger::ValueOf(m_RequiredXp))
        return;
    // The unlock needs no more checks. Setting the key leads on to OnTreasureChestVisibilityToggle
    // through its change event.
    LevelController::Instance->PlayerEntity->PlayerBaseOperations->PlayerEnterBaseEvent.UnsubscribeAll(this);
    m_TreasureChestStationKey->SetValue(true);
}

void TreasureChestTutorialController::OnTreasureChestVisibilityToggle()
{
    // The key may change to false, or change again after the tour began; neither may start the
    // tour.
    if (!m_TreasureChestStationKey->GetValue() || WasTutorialShown())
        return;
    // Set before the camera moves, so another change of the key during the tour returns at the
    // check above.
    SaveSystem::SetBool(ShowedChestOpenerTutorialKey, true);
    ChestSpawner::SetTutorialStateAsCompleted();
    const std::vector places{m_TreasureChestStation->GetFocusCameraTransform(),
                             m_ChestSpawner->GetFocusCameraTransform()};
    // The actions are listed in the order of the places, the station's body first and the free
    // chest second. The guide line waits for the completion callback.
    FocusCameraController::Focus(places, 2, {this, &Self::OnCompleteFocusOnChestSpawner},
                                 {Action(m_TreasureChestStation, &TreasureChestStation::SpawnBody),
                                  Action(m_ChestSpawner, &ChestSpawner::DropFreeChest)});
}

void TreasureChestTutorialController::OnCompleteFocusOnChestSpawner()
{
    _chestPickupHandler->OnPlayerEnterTrigger.Subscribe(this, &Self::OnEnterChestSpawnerArea);
    LineIndicatorController::Instance->SetTarget(m_ChestSpawner->GetTransform());
}

void TreasureChestTutorialController::OnEnterChestSpawnerArea()
{
    // With something already on the back the entry does not count; the subscription stays, so a
    // later entry with a free back goes on with the tour.
    if (LevelController::Instance->PlayerEntity->PlayerBackpack()->HasItemOnBack)
        return;
    _chestPickupHandler->OnPlayerEnterTrigger.UnsubscribeAll(this);
    PickedUpChestFromSpawner();
}

void TreasureChestTutorialController::PickedUpChestFromSpawner()
{
    // Stays subscribed until the click on the first slot ends the tour, so a visit that
    // OnReachedStation turns down can be repeated.
    m_TreasureChestStation->OnReachedStation.Subscribe(this, &Self::OnReachedStation);
    LineIndicatorController::Instance->Hide();
    // The line rests between its two targets; unscaled time keeps the delay the same when game
    // time is slowed or stopped.
    CallAfter(
        1, [this] { LineIndicatorController::Instance->SetTarget(m_TreasureChestStation->GetTriggerTransform()); },
        TimeMode::Unscaled);
}

void TreasureChestTutorialController::OnReachedStation()
{
    if (UINavigator::Instance->IsAnyFullFocusUIOpen())
        return;
    m_TreasureChestStation->DisplayChestOpenerUI();
    LineIndicatorController::Instance->Hide();
    ChestOpenerUI::Instance->OnOpenUI.Subscribe(this, &Self::StartChestUITutorial);
}

void TreasureChestTutorialController::StartChestUITutorial()
{
    UINavigator::Instance->CloseAllFullFocusUI(UIViewId::ChestOpenerUI);
    // Dropped here, so a further opening reruns this step only after OnReachedStation has
    // subscribed it again.
    ChestOpenerUI::Instance->OnOpenUI.UnsubscribeAll(this);
    // The slot popup stays deactivated until HideUITutorialOnFirstSlot turns it back on, so the
    // two calls must stay paired.
    TreasureChestSlotPopupUI::Instance->SetDeactivate(true);
    FirstSlotButton()->OnClick.Subscribe(this, &Self::HideUITutorialOnFirstSlot);
    WorldUITutorialHandler::Instance->RequestTutorialAt(FirstSlotButton()->GetTransform(), {}, {},
                                                        TargetSpace::ScreenOverlay, true, HandPosition::Down);
}

void TreasureChestTutorialController::HideUITutorialOnFirstSlot()
{
    // Its chest is opened by the same click, which the slot hears first.
    if (!ChestManager::Instance->TreasureChestSlots().at(0).IsAvailable())
        return;
    // A click that finds the slot not available has returned above with the subscription kept, so
    // the next click is tested again. From here on the tour's changes are put back: the popup, the
    // pointer and the timer hidden in Start.
    FirstSlotButton()->OnClick.UnsubscribeAll(this);
    TreasureChestSlotPopupUI::Instance->SetDeactivate(false);
    WorldUITutorialHandler::Instance->PlayHide();
    m_TreasureChestStation->OnReachedStation.UnsubscribeAll(this);
    m_TreasureChestStation->ToggleTimerVisibility(true);
}

} // namespace Pelanor
