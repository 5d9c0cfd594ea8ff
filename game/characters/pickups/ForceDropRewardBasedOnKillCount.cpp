/*
 * Counts deaths in the zone on the same object until a randomly chosen target is reached, then has
 * the last victim's reward behaviour process the extra containers. The save then holds Spent, and
 * later creations stop before subscribing.
 */
#include "game/characters/pickups/ForceDropRewardBasedOnKillCount.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "framework/utilities/RandomNumber.h"
#include "game/characters/Entity.h"
#include "game/data/currencies/Currency.h"
#include "game/enemies/rewards/EnemyKillRewardBehaviour.h"
#include "game/world/zones/EnemySpawnZone.h"

namespace Pelanor {

REGISTER(ForceDropRewardBasedOnKillCount, m_DroppableItemContainers, m_KillRange);

void ForceDropRewardBasedOnKillCount::OnCreate()
{
    _currentKillCount = SaveSystem::GetInt(SaveKey());
    if (_currentKillCount == Spent)
        return;
    GetComponent<EnemySpawnZone>()->EntitiesDeathEvent.Subscribe(this, &Self::OnEntityDied);
    _targetKillCount = RandomNumber::GetNextRandomNumber(m_KillRange);
}

void ForceDropRewardBasedOnKillCount::OnEntityDied(Ref<Entity> entity)
{
    // With a target of 3, the first two deaths return here and the third goes on.
    if (++_currentKillCount < _targetKillCount)
        return;

    // Unsubscribing first keeps later deaths from paying out again.
    GetComponent<EnemySpawnZone>()->EntitiesDeathEvent.UnsubscribeAll(this);
    const Ref<EnemyKillRewardBehaviour> rewards = entity->GetComponentInParent<EnemyKillRewardBehaviour>();
    for (DroppableItemContainer& container : m_DroppableItemContainers)
        rewards->ProcessDroppableItem(container, nullptr, "forced");
    SaveSystem::SetInt(SaveKey(), Spent);
}

} // namespace Pelanor
