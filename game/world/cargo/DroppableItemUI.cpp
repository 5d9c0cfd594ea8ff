/*
 * Previews an enemy's certain drops in the row of icons inherited from the base. Each enabling
 * refills the row from the reward component, and the enemy's death empties it through the base's
 * hiding step. Drops that depend on chance are left out.
 */
#include "game/world/cargo/DroppableItemUI.h"

#include "engine/content/Register.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/rewards/EnemyKillRewardBehaviour.h"

namespace Pelanor {

REGISTER(DroppableItemUI);

void DroppableItemUI::OnCreate()
{
    // The enemy is looked up through the parents, the rewards on this same object; either may be
    // absent, hence the null tests before subscribing and filling.
    _enemyEntity = GetComponentInParent<EnemyEntity>();
    _enemyKillRewardBehaviour = GetComponent<EnemyKillRewardBehaviour>();
    if (_enemyEntity)
        _enemyEntity->DeathEvent.Subscribe(this, &DroppableItemUI::OnOwnerDied);
}

void DroppableItemUI::OnEnable()
{
    Base::OnEnable();
    if (_enemyKillRewardBehaviour)
        UpdateDroppableUI();
}

void DroppableItemUI::OnDestroy()
{
    if (_enemyEntity)
        _enemyEntity->DeathEvent.Unsubscribe(this, &DroppableItemUI::OnOwnerDied);
    Base::OnDestroy();
}

// The loot lies on the sand now; its preview would float on beside the pop-ups until the body goes back to the pool.
// The next spawn fills it again.
void DroppableItemUI::OnOwnerDied() { OverHeadStatItemUI::UpdateDroppableUI(); }

void DroppableItemUI::UpdateDroppableUI()
{
    OverHeadStatItemUI::UpdateDroppableUI();
    if (!_enemyKillRewardBehaviour)
        return;

    // Advances just for entries that are shown, so the row has no gaps: sure, chance, sure fills
    // slots 0 and 1, and leaves 2 for the extra drop.
    int slot = 0;
    for (const DroppableItemContainer& entry : _enemyKillRewardBehaviour->DroppableItemList())
        if (slot < Count(m_UIItems) && entry.CanDrop() && !entry.UseProbability())
            InitializeDroppableItem(slot++, entry);

    const DroppableItemContainer& extra = _enemyKillRewardBehaviour->ExtraDroppableItemContainer;
    if (extra.GetCollectibleItemData()) {
        if (slot >= Count(m_UIItems))
            return Log::Error("{} does not have enough UI items to display all droppable items.",
                              _enemyEntity->EntityName);
        if (!extra.UseProbability())
            InitializeDroppableItem(slot, extra);
    }
    RebuildLayout();
}

void DroppableItemUI::InitializeDroppableItem(int index, const DroppableItemContainer& entry)
{
    OverHeadStatItemUI::InitializeDroppableItem(index, entry.GetCollectibleItemData(), entry.Amount);
}

} // namespace Pelanor
