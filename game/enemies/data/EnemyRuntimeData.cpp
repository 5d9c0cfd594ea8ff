/*
 * Works out the health, damage and drops of one spawn by multiplying its kind's base numbers by a
 * tier. Initialize fills all three and may run again on the same object, because it empties the
 * old drops before adding new ones. The static functions do the sums without an instance, and the
 * area's meat bonus is a separate step that Initialize does not take.
 */
#include "game/enemies/data/EnemyRuntimeData.h"

#include "engine/core/Numbers.h"
#include "framework/utilities/Helper.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/items/drops/IContainersHolder.h"

namespace Pelanor {

void EnemyRuntimeData::Initialize(Ref<EnemyEntityData> data, const EntityTier& tier)
{
    MaxHealth = GetMaxHealth(data, tier);
    Damage = GetDamage(data, tier);
    DroppableItems.clear();
    AddRuntimeDrops(data->DroppableItemList, tier);
}

// Appends without clearing. Only one level is opened: an entry found inside a holder is scaled as
// it stands, even if it holds others itself.
void EnemyRuntimeData::AddRuntimeDrops(const std::vector<DroppableItemContainer>& source, const EntityTier& tier)
{
    for (const DroppableItemContainer& entry : source) {
        const auto holder = entry.GetCollectibleItemData().As<IContainersHolder>();
        if (!holder) {
            DroppableItems.push_back(CreateRuntimeDrop(entry, tier));
            continue;
        }
        for (const DroppableItemContainer& held : holder->GetContainers())
            DroppableItems.push_back(CreateRuntimeDrop(held, tier));
    }
}

int EnemyRuntimeData::GetMaxHealth(Ref<EnemyEntityData> data, const EntityTier& tier)
{
    // At least 1, so that a small multiplier cannot spawn an enemy with no health: 3 times 0.1
    // rounds to 0 and becomes 1.
    return std::max(1, Numbers::RoundToInt(tier.HealthMultiplier * static_cast<float>(data->m_Health)));
}

int EnemyRuntimeData::GetDamage(Ref<EnemyEntityData> data, const EntityTier& tier)
{
    // Zero is allowed here, for a harmless enemy; only negative results are raised.
    return std::max(0, Numbers::RoundToInt(tier.DamageMultiplier * static_cast<float>(data->m_Damage)));
}

DroppableItemContainer EnemyRuntimeData::CreateRuntimeDrop(const DroppableItemContainer& entry, const EntityTier& tier)
{
    return entry.CreateScaledClone(GetDropMultiplier(entry, tier));
}

// Both gem currencies share one multiplier. Other currencies, and entries without a currency, keep
// their amount.
float EnemyRuntimeData::GetDropMultiplier(const DroppableItemContainer& entry, const EntityTier& tier)
{
    const Ref<Currency> currency = entry.GetCurrency();
    if (!currency)
        return 1;
    const CurrencyManager& currencies = *CurrencyManager::Instance;
    if (currency == currencies.MeatCurrency)
        return tier.MeatMultiplier;
    if (currency == currencies.GemCurrency || currency == currencies.GemBlueCurrency)
        return tier.GemMultiplier;
    return 1;
}

void EnemyRuntimeData::ApplyAreaMeatMultiplier(std::vector<DroppableItemContainer>& drops, int areaNumber)
{
    if (drops.empty() || LevelManager::Instance->IsInDungeon())
        return;
    const CurrencyManager& currencies = *CurrencyManager::Instance;
    const auto meat = std::ranges::find_if(
        drops, [&](const DroppableItemContainer& entry) { return entry.GetCurrency() == currencies.MeatCurrency; });
    if (meat == drops.end())
        return;
    // Computed in double, since a float cannot hold every whole number above 16,777,216.
    const double multiplier = currencies.GetMeatMultiplierForArea(areaNumber);
    meat->Amount = Helper::RoundToNiceNumber(Numbers::ToLong(static_cast<double>(meat->Amount) * multiplier), false);
}

} // namespace Pelanor
