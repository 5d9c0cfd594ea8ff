/*
 * Offers each entry of the enemy's run-time list, and then the extra one, for dropping where the
 * enemy dies. Every spawn passes that list through the area's meat multiplier and then refreshes
 * the preview. On death the entries roll and drop one by one, with the enemy as their provider.
 */
#include "game/enemies/rewards/EnemyKillRewardBehaviour.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "game/data/currencies/Currency.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/world/cargo/DroppableItemUI.h"

namespace Pelanor {

REGISTER(EnemyKillRewardBehaviour, AngleRange, Distance, m_MeatDropYOffset, ExtraDroppableItemContainer);

void EnemyKillRewardBehaviour::OnCreate()
{
    _enemyEntity = GetComponentInParent<EnemyEntity>();
    _droppableItemUI = GetComponent<DroppableItemUI>();
}

void EnemyKillRewardBehaviour::Start() { _enemyEntity->DeathEvent.Subscribe(this, &EnemyKillRewardBehaviour::OnDeath); }

// Only the spawn listener follows the enabled state; the death listener is added in Start().
void EnemyKillRewardBehaviour::OnEnable()
{
    _enemyEntity->OnSpawned.Subscribe(this, &EnemyKillRewardBehaviour::OnSpawned);
}

void EnemyKillRewardBehaviour::OnDisable()
{
    _enemyEntity->OnSpawned.Unsubscribe(this, &EnemyKillRewardBehaviour::OnSpawned);
}

std::vector<DroppableItemContainer>& EnemyKillRewardBehaviour::DroppableItemList() const
{
    return _enemyEntity->RuntimeData.DroppableItems;
}

void EnemyKillRewardBehaviour::OnSpawned()
{
    HandleMeatMultiplier();
    UpdatePreview();
}

// Hands over the list itself, not a copy, so OnDeath() drops whatever this leaves in it.
void EnemyKillRewardBehaviour::HandleMeatMultiplier()
{
    EnemyRuntimeData::ApplyAreaMeatMultiplier(DroppableItemList(), _enemyEntity->AreaNumber);
}

void EnemyKillRewardBehaviour::SetExtraDroppableItem(DroppableItemContainer entry)
{
    ExtraDroppableItemContainer = std::move(entry);
    UpdatePreview();
}

void EnemyKillRewardBehaviour::UpdatePreview()
{
    if (_droppableItemUI)
        _droppableItemUI->UpdateDroppableUI();
}

// GetCurrency() is null for an entry without a currency, so the argument is tested first to keep a
// null currency from matching such an entry.
bool EnemyKillRewardBehaviour::WillDropThisCurrency(Ref<Currency> currency) const
{
    const auto dropsIt = [&](const DroppableItemContainer& entry) { return entry.GetCurrency() == currency; };
    return currency && (std::ranges::any_of(DroppableItemList(), dropsIt) || dropsIt(ExtraDroppableItemContainer));
}

void EnemyKillRewardBehaviour::OnDeath(Ref<Entity> /*entity*/)
{
    // An entry's place in the list is part of its pity key.
    std::vector<DroppableItemContainer>& entries = DroppableItemList();
    for (int i = 0; i < Count(entries); ++i)
        ProcessDroppableItem(entries[i], _enemyEntity, Numbers::ToString(i));
    // A fixed id keeps the extra entry's pity apart from the numbered ones, however long the list
    // is.
    ProcessDroppableItem(ExtraDroppableItemContainer, _enemyEntity, "extra");
}

void EnemyKillRewardBehaviour::ProcessDroppableItem(DroppableItemContainer& entry,
                                                    Ref<ICollectibleProvider> /*provider*/, std::string_view uniqueId)
{
    // An entry without an item stops here, before a roll could advance its pity counter.
    if (entry.GetCollectibleItemData())
        entry.ProcessDroppableItem(_enemyEntity, uniqueId, GetTransform()->Position(), AngleRange, Distance,
                                   m_MeatDropYOffset);
}

} // namespace Pelanor
