#include "game/objectives/mainquest/MainQuestItem.h"

#include "engine/content/Register.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/pickups/MainQuestItemCollectible.h"
#include "game/data/collectibles/CollectibleItemDataManager.h"

#include <algorithm>

namespace Pelanor::Data {

REGISTER(MainQuestItem, m_Icon, m_Mesh, m_MainQuestItemCollectible, m_UnlocksOnArea, m_questItemReward);
REGISTER(MainQuestItemsCollection, m_MainQuestItems);

// Read from the store on every use rather than cached: a cached status would outlive an imported or deleted save.
MainQuestItem::Status MainQuestItem::CurrentStatus() const
{
    return static_cast<Status>(SaveSystem::GetInt(GetSaveKey()));
}

void MainQuestItem::SetStatus(Status status)
{
    SaveSystem::SetInt(GetSaveKey(), static_cast<int>(status));
    SaveSystem::Save();
    // Reaches the file with the next save.
    if (status == Status::OnPlayersBack)
        SaveSystem::DeleteKey(PositionKey());
}

Vec3 MainQuestItem::GetDropPosition() const { return SaveSystem::GetVector3(PositionKey(), Vec3(0)); }

void MainQuestItem::SetDropPosition(Vec3 position)
{
    SaveSystem::SetVector3(PositionKey(), position);
    SaveSystem::Save();
}

std::string MainQuestItem::GetFileNameWithoutSuffix() const
{
    const std::size_t suffix = Name().find(" -");
    return suffix == 0 ? Name() : Name().substr(0, suffix);
}

Ref<BaseCollectible> MainQuestItem::GetCollectible()
{
    if (!m_MainQuestItemCollectible)
        return {};
    const Ref<MainQuestItemCollectible> pickup = Instantiate(m_MainQuestItemCollectible);
    // New objects land in the scene that outlives levels; a bottle belongs to its level and goes with it, and the next
    // level puts it back from what it saved.
    if (LevelController::Instance)
        Scenes::MoveTo(pickup->GetSceneObject(), LevelController::Instance->GetSceneObject()->GetScene());
    pickup->Init(this);
    return pickup;
}

void MainQuestItem::Validate(Problems& problems) const
{
    if (!CollectibleItemDataManager::IsRegistered(*this))
        problems.Error("MainQuestItem {} is not registered in CollectibleItemDataManager", Name());
}

bool MainQuestItemsCollection::IsMainQuestCompleted() const
{
    return std::ranges::all_of(m_MainQuestItems, [](const Ref<MainQuestItem>& item) { return item->IsDelivered(); });
}

} // namespace Pelanor::Data
