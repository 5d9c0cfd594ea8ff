/*
 * Turns the granting of a reward into an object dropped in the world. The base class works out
 * where to drop and asks the subclass for the collectible, and the quest item subclass fills that
 * collectible with the reward amount before handing it back.
 */
#include "game/data/rewards/WorldCollectibleRewardData.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/movement/PlayerLocomotion.h"
#include "game/characters/pickups/MainQuestItemCollectible.h"
#include "game/chests/drops/WorldRewardItemDropPosition.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/objectives/mainquest/MainQuestItem.h"

namespace Pelanor {

REGISTER(WorldCollectibleRewardData);
REGISTER(MainQuestItemRewardData, m_MainQuestItem);

void WorldCollectibleRewardData::GiveReward()
{
    const Vec3 ground = LevelController::Instance->PlayerLocomotion->GetPlayerSurfacePos();
    // An origin shorter than 0.00001 counts as not set, and the player's ground position is used
    // in its place.
    if (glm::dot(_dropOrigin, _dropOrigin) < 1e-10f) {
        _dropOrigin = ground;
        Log::Error("Drop Position is not set");
    }
    const Vec3 target = _dropOrigin + 4.0f * Math::Forward + 2.0f * Math::Up;
    const Ref<WorldRewardItemDropPositionManager> points = WorldRewardItemDropPositionManager::Instance;
    Vec3 point;
    // The manager may be absent, and the point holds a usable position only when this is true.
    const bool found = points && points->GetClosestDropPosition(target, 30, point);
    const Ref<BaseCollectible> collectible = GetCollectible();
    // A quest item without a bottle to throw would otherwise crash the grant.
    if (!collectible) {
        Log::Error("The reward {} has nothing to drop.", GetName());
        return;
    }
    // Without a drop point, the player's ground height is passed instead of a position.
    if (found)
        collectible->Drop(target, point, 2);
    else
        collectible->Drop(target, ground.y, 30, {3, 4}, 2);
}

Ref<BaseCollectible> MainQuestItemRewardData::GetCollectible()
{
    // The cast gives none for any other kind of collectible, which GiveReward then logs and skips.
    const Ref<BaseCollectible> bottle = m_MainQuestItem->GetCollectible().As<MainQuestItemCollectible>();
    if (bottle)
        bottle->SetValue(GetRewardAmount(), {});
    return bottle;
}

Ref<Sprite> MainQuestItemRewardData::GetRewardIcon() const { return m_MainQuestItem->GetIcon(); }

std::string MainQuestItemRewardData::GetName() const { return m_MainQuestItem->GetName(); }

std::string MainQuestItemRewardData::GetLocalizedName() const
{
    return LocalizationManager::Instance->CommonFields.Bottle.Get();
}

} // namespace Pelanor
