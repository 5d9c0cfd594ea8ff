/*
 * Rebuilds the pickups of a loaded level from each bottle's saved status, and lets tools force
 * undelivered bottles onto the ground. Start waits for the gameplay scene, then Initialize walks
 * the collection. Both the restore and the forced path go through DropMainQuestItem, which reads
 * the position from the save.
 */
#include "game/objectives/mainquest/MainQuestItemManager.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/pickups/MainQuestItemCollectible.h"
#include "game/objectives/mainquest/MainQuestItem.h"

namespace Pelanor::Controllers {

using Status = MainQuestItem::Status;

REGISTER(MainQuestItemManager, m_MainQuestItemsCollection);

namespace {

void KeepSavedState(const Ref<BaseCollectible>& pickup)
{
    if (const Ref<MainQuestItemCollectible> bottle = pickup.As<MainQuestItemCollectible>())
        bottle->KeepSavedState();
}

} // namespace

void MainQuestItemManager::Start()
{
    LevelController::WhenGameplaySceneLoaded({this, &MainQuestItemManager::Initialize});
}

void MainQuestItemManager::Initialize()
{
    // Bottles with status None or Collected get no pickup here.
    for (const Ref<MainQuestItem>& item : m_MainQuestItemsCollection->MainQuestItems()) {
        if (item->CurrentStatus() == Status::Dropped) {
            DropMainQuestItem(item);
        } else if (item->CurrentStatus() == Status::OnPlayersBack) {
            const Ref<BaseCollectible> pickup = item->GetCollectible();
            KeepSavedState(pickup);
            pickup->SetObjectActive(true);
            pickup->Release();
        }
    }
}

void MainQuestItemManager::DropMainQuestItem(Ref<MainQuestItem> item)
{
    // Read from the save, so any new position has to be stored with SetDropPosition before this is
    // called.
    const Vec3 position = item->GetDropPosition();
    const Ref<BaseCollectible> pickup = item->GetCollectible();
    KeepSavedState(pickup);
    pickup->SetObjectActive(true);
    pickup->GetTransform()->SetPosition(position);
    pickup->SetValue(1, nullptr);
    pickup->PrepareToCollect();
}

void MainQuestItemManager::ForceDropAllCollectedMainQuestItem()
{
    for (const Ref<MainQuestItem>& item : m_MainQuestItemsCollection->MainQuestItems())
        ForceDrop(item);
}

void MainQuestItemManager::ForceDropCollectedMainQuestItemByArea(int areaNumber)
{
    // Stops at the first bottle of the area that is actually dropped. If the area's first bottle
    // is delivered, ForceDrop returns false and the search goes on to the next.
    for (const Ref<MainQuestItem>& item : m_MainQuestItemsCollection->MainQuestItems())
        if (static_cast<int>(item->UnlocksOnArea()) == areaNumber && ForceDrop(item))
            return;
}

bool MainQuestItemManager::ForceDrop(Ref<MainQuestItem> item)
{
    if (item->CurrentStatus() == Status::Collected)
        return false;
    // Applies to status None as well as to a carried bottle. No position is written here, so the
    // bottle appears at its stored one, or at zero if there is none.
    item->SetStatus(Status::Dropped);
    DropMainQuestItem(item);
    return true;
}

} // namespace Pelanor::Controllers
