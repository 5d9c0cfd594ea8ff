/*
 * Takes a quest item from the ground to the crab's back and on to its handover, recording each
 * stage in the MainQuestItem. The back holds one item at a time: Collect either claims it or waits
 * for the backpack's drop callback, and Release completes the move by passing the pickup to the
 * holder.
 */
#include "game/characters/pickups/MainQuestItemCollectible.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/player/PlayerMainQuestItemHolder.h"
#include "game/objectives/mainquest/MainQuestItem.h"
#include "game/world/bases/PlayerBackpackSystem.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor {

namespace {

PlayerEntity& Player() { return *LevelController::Instance->PlayerEntity; }

} // namespace

void MainQuestCollectibleDataSetter::Setup(BaseCollectible& collectible) const
{
    if (m_MainQuestItem)
        collectible.SetCollectibleData(m_MainQuestItem);
}

REGISTER(MainQuestItemCollectible, m_AutoCollectionTime, m_MainQuestDataSetter);

void MainQuestItemCollectible::OnCreate()
{
    BaseCollectible::OnCreate();
    _mainQuestItem = CollectibleItemData().As<MainQuestItem>();
}

void MainQuestItemCollectible::Start()
{
    // A fresh drop starts where the crab stands; one put back by a load, or already on the crab, keeps its place.
    if (!_mainQuestItem || IsCollected || _keepsSavedState)
        return;
    _mainQuestItem->SetStatus(MainQuestItem::Status::Dropped);
    _mainQuestItem->SetDropPosition(Player().GetTransform()->Position());
}

void MainQuestItemCollectible::SetCollectibleData(Ref<ICollectibleItemData> data)
{
    BaseCollectible::SetCollectibleData(data);
    // Keeps the typed reference in step with the data, as the other methods use it without a cast.
    _mainQuestItem = data.As<MainQuestItem>();
}

void MainQuestItemCollectible::PrepareToCollect()
{
    BaseCollectible::PrepareToCollect();
    // Replaces the crab's position stored by Start with the place where the item really lies.
    _mainQuestItem->SetDropPosition(GetTransform()->Position());
    CollectIfLeftFor(m_AutoCollectionTime);
}

void MainQuestItemCollectible::Collect()
{
    const Ref<PlayerBackpackSystem> backpack = Player().PlayerBackpack();
    if (!backpack->HasItemOnBack) {
        BaseCollectible::Collect();
        // Claimed now rather than on Release, so a second pickup collected in between has to wait.
        backpack->SetHasItemBack(true);
    } else if (!std::exchange(_addedToOnDropCallback, true)) {
        // Update calls Collect each frame while the crab is near; the flag limits that to one
        // subscription.
        backpack->OnDropCallback.Subscribe(this, &Self::OnBackpackDropped);
    }
}

void MainQuestItemCollectible::OnBackpackDropped()
{
    Player().PlayerBackpack()->OnDropCallback.UnsubscribeAll(this);
    // Another waiting pickup may take the back first; this one must then be able to wait for the next drop.
    _addedToOnDropCallback = false;
    Collect();
}

// The base part ends the timers and gives up the ground object before the holder takes the pickup.
void MainQuestItemCollectible::Release()
{
    BaseCollectible::Release();
    Player().GetComponent<PlayerMainQuestItemHolder>()->AddMainQuestItem(this);
    Player().PlayerBackpack()->SetHasItemBack(true);
    _mainQuestItem->SetStatus(MainQuestItem::Status::OnPlayersBack);
    SetAsCollected();
}

void MainQuestItemCollectible::ReceivedOnMainQuest()
{
    _addedToOnDropCallback = false;
    SetObjectActive(false);
    _mainQuestItem->SetStatus(MainQuestItem::Status::Collected);
    LevelController::Instance->PlayerStorage->RemoveCollectible(this);
}

} // namespace Pelanor
