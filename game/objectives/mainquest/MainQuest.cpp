/*
 * Takes one carried bottle per visit and reports when the quest is complete. When the player
 * enters the trigger, an item is popped from the holder and Deliver moves it to the collection
 * point, redraws the bottles and asks for the treasure map. Completion is tested when that map has
 * finished hiding, so the event follows the map and not the delivery.
 */
#include "game/objectives/mainquest/MainQuest.h"

#include "engine/content/Register.h"
#include "framework/ui/UINavigator.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/pickups/MainQuestItemCollectible.h"
#include "game/characters/player/PlayerMainQuestItemHolder.h"
#include "game/items/drops/ShipBottleModel.h"
#include "game/objectives/mainquest/MainQuestItem.h"
#include "game/objectives/mainquest/TreasureMapUI.h"
#include "game/objectives/targets/PlayerPosition.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"

namespace Pelanor {

namespace Items {

REGISTER(ShipBottlesProgress, m_ShipBottleModels);

void ShipBottlesProgress::RefreshBottleStates()
{
    for (const Ref<ShipBottleModel>& bottle : m_ShipBottleModels)
        bottle->ShowProperState();
}

} // namespace Items

REGISTER(MainQuest, m_MainQuestItemsCollection, m_ItemCollectionPoint);

void MainQuest::OnCreate()
{
    Base::OnCreate();
    Instance = this;
    PlayerMainQuestItemHolder::QuestGiver = GetTransform();
    _shipBottlesProgress = GetComponentInChildren<ShipBottlesProgress>(Inactive::Include);
    // Inactive children are searched too, as the map may be hidden at this point.
    _treasureMapUI = GetComponentInChildren<TreasureMapUI>(Inactive::Include);
    _treasureMapUI->OnHideCompletedEvent.Subscribe(this, &MainQuest::CheckCompletion);
    LevelController::WhenGameplaySceneLoaded({this, &MainQuest::FindItemHolder});
}

void MainQuest::FindItemHolder()
{
    if (PlayerTransform())
        _playerMainQuestItemHolder = PlayerTransform()->GetComponentInChildren<PlayerMainQuestItemHolder>();
}

void MainQuest::OnDestroy()
{
    // A newer MainQuest may have taken the place already, and must not be cleared.
    if (Instance == this)
        Instance = nullptr;
    if (_treasureMapUI)
        _treasureMapUI->OnHideCompletedEvent.Unsubscribe(this, &MainQuest::CheckCompletion);
    Base::OnDestroy();
}

bool MainQuest::IsMainQuestCompleted() const { return m_MainQuestItemsCollection->IsMainQuestCompleted(); }

void MainQuest::ForceRefresh()
{
    if (_shipBottlesProgress)
        _shipBottlesProgress->RefreshBottleStates();
}

void MainQuest::OnPlayerEnteredTrigger()
{
    // Tested before popping, so the item stays with the player while a full focus UI is open.
    if (UINavigator::Instance->IsAnyFullFocusUIOpen())
        return;
    // A crab made anew after the scene loaded brings a holder of its own.
    if (!_playerMainQuestItemHolder)
        FindItemHolder();
    if (!_playerMainQuestItemHolder)
        return;
    if (const Ref<MainQuestItemCollectible> item = _playerMainQuestItemHolder->PopMainQuestItem())
        StartBound(Deliver(item));
}

void MainQuest::OnInteractButtonClick()
{
    if (!_allowInteraction)
        return;
    _treasureMapUI->ForceRefreshUI(true);
    Base::OnInteractButtonClick();
}

Routine MainQuest::Deliver(Ref<MainQuestItemCollectible> item)
{
    // Detached so that the player's movement no longer carries it along during the tween.
    item->GetTransform()->SetParent(nullptr);
    // Stays off when the routine ends, until SetAllowInteraction turns it on again.
    _allowInteraction = false;
    WorldUITutorialHandler::Instance->BlockUIInteractionTillNextTutorial();
    co_await Tween::Move(item->GetTransform(), m_ItemCollectionPoint->Position(), 1);
    item->ReceivedOnMainQuest();
    ForceRefresh();
    co_await Seconds(1.1f);
    _treasureMapUI->TryShowTreasureMap();
}

// Runs each time the map has hidden, so a completed quest raises the event again and listeners
// must bear repeats.
void MainQuest::CheckCompletion()
{
    if (IsMainQuestCompleted())
        OnMainQuestGotCompleted.Raise();
}

} // namespace Pelanor
