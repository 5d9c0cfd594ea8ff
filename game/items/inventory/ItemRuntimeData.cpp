#include "game/items/inventory/ItemRuntimeData.h"

#include "game/data/currencies/CurrencyManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/items/RarityHelper.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/perks/RarityPerksManager.h"

#include <algorithm>

namespace Pelanor {

namespace {

bool LevelsAreShared()
{
    return ItemInventory::Instance && ItemInventory::Instance->m_UseSameLevelForSameItemInstances;
}

bool IsEverythingFree() { return CurrencyManager::Instance->EnableBypassCurrency; }

int Combine(const std::vector<int>& values, bool takeMaxValue)
{
    int result = 0;
    for (const int value : values)
        result = takeMaxValue ? std::max(result, value) : result + value;
    return result;
}

} // namespace

namespace ItemInventorySystem {

ItemRuntimeData::ItemRuntimeData(Ref<ItemData> definition, int level, std::optional<Rarity> rarity)
    : ItemDataReference(definition), m_ItemDataId(definition->m_Id), m_Level(level),
      m_Rarity(rarity.value_or(definition->m_StartingRarity))
{}

int ItemRuntimeData::Level() const
{
    return LevelsAreShared() && ItemDataReference ? ItemDataReference->CurrentLevel : m_Level;
}

void ItemRuntimeData::SetLevel(int level)
{
    if (LevelsAreShared() && ItemDataReference)
        ItemDataReference->CurrentLevel = level;
    else
        m_Level = level;
}

void ItemRuntimeData::SetNewState(bool isNew, bool invokeEvent)
{
    IsNew = isNew;
    if (invokeEvent)
        ItemInventory::Instance->InvokeNewItemEvent();
}

void ItemRuntimeData::RefreshView() const
{
    if (View)
        View->UpdateView();
}

std::string ItemRuntimeData::ToString() const
{
    return fmt::format("{} - Lvl {} (ID: {})", ItemDataReference ? ItemDataReference->LocalizedLabel() : "Invalid",
                       m_Level, m_Id);
}

bool ItemRuntimeData::LoadItemDataReference(const std::vector<Ref<ItemData>>& allItems)
{
    if (!ItemDataReference) {
        const auto found = std::ranges::find(allItems, ItemData::HashOf(m_ItemDataId), &ItemData::GetHashCode);
        if (found == allItems.end())
            return false;
        ItemDataReference = *found;
    }
    DetermineNextUpgradeTier();
    return true;
}

void ItemRuntimeData::EnsureDataIntegrity() { m_Level = std::min(m_Level, RarityHelper::GetMaxUpgradeLevel(m_Rarity)); }

std::span<const ItemUpgradeTier> ItemRuntimeData::Tiers() const
{
    const ItemUpgradeTiers* tiers = ItemDataReference ? ItemDataReference->UpgradeTiers() : nullptr;
    return tiers ? std::span(tiers->m_Upgrades) : std::span<const ItemUpgradeTier>();
}

int ItemRuntimeData::GetMaxUpgradeLevel() const
{
    return std::min(RarityHelper::GetMaxUpgradeLevel(m_Rarity), Count(Tiers()));
}

bool ItemRuntimeData::IsUpgradable(bool* maxLevelReached) const
{
    if (maxLevelReached)
        *maxLevelReached = false;
    const ItemUpgradeTiers* tiers = ItemDataReference ? ItemDataReference->UpgradeTiers() : nullptr;
    if (!tiers)
        return false;
    if (Level() < GetMaxUpgradeLevel())
        return !tiers->m_Upgrades.empty();
    if (maxLevelReached)
        *maxLevelReached = true;
    return false;
}

const std::vector<PriceInfo>* ItemRuntimeData::GetNextUpgradeCost() const
{
    // Taken again also when the level or rarity moved since: merges, resets and another copy's shared level change
    // them from outside, and the old tier would charge the wrong price.
    if (!m_NextUpgradeTier || _nextTierTakenAt != std::pair(Level(), m_Rarity))
        DetermineNextUpgradeTier();
    return m_NextUpgradeTier ? &m_NextUpgradeTier->m_Prices : nullptr;
}

void ItemRuntimeData::DetermineNextUpgradeTier() const
{
    _nextTierTakenAt = {Level(), m_Rarity};
    m_NextUpgradeTier.reset();
    // A negative level from a damaged save must not index before the list.
    if (IsUpgradable())
        m_NextUpgradeTier = Tiers()[std::max(Level(), 0)];
}

bool ItemRuntimeData::CanAffordToUpgrade() const
{
    if (!IsUpgradable())
        return false;
    const std::vector<PriceInfo>* cost = GetNextUpgradeCost();
    if (!cost || cost->empty())
        return false;
    const auto isCovered = [](const PriceInfo& price) { return price.Currency->CurrencyInAccount() >= price.Price; };
    return IsEverythingFree() || std::ranges::all_of(*cost, isCovered);
}

bool ItemRuntimeData::Upgrade()
{
    if (!CanAffordToUpgrade())
        return false;
    const std::vector<PriceInfo> prices = *GetNextUpgradeCost();
    for (const PriceInfo& price : prices)
        price.Currency->DeductFromAccount(price.Price);
    FinishUpgrade(1);
    UpdateRecord(1);
    return true;
}

bool ItemRuntimeData::UpgradeMax()
{
    if (!CanAffordToUpgrade())
        return false;

    const auto isCovered = [](const auto& total) { return total.first->CurrencyInAccount() >= total.second; };
    CurrencyToAmount cost;
    int levels = 0;
    // As above: no tier before the first for a damaged negative level.
    for (int tier = std::max(Level(), 0); tier < GetMaxUpgradeLevel(); ++tier) {
        CurrencyToAmount withTier = cost;
        for (const PriceInfo& price : Tiers()[tier].m_Prices)
            withTier[price.Currency] += price.Price;
        if (!IsEverythingFree() && !std::ranges::all_of(withTier, isCovered))
            break;
        cost = std::move(withTier);
        ++levels;
    }

    UpdateRecord(levels);
    for (const auto& [currency, amount] : cost)
        currency->DeductFromAccount(amount);
    FinishUpgrade(levels);
    return true;
}

void ItemRuntimeData::FinishUpgrade(int levels)
{
    SetLevel(Level() + levels);
    ItemInventory::Instance->SaveAvailableItems();
    ItemInventory::Instance->SaveLevelOfSameItemInstances();
    DetermineNextUpgradeTier();
    ItemInventory::Instance->FireItemUpgradedEvent(shared_from_this());
}

void ItemRuntimeData::UpdateRecord(int count)
{
    GameplayRecords::Instance->UpdateRecord(RecordType::UpgradeItem, count);
}

void ItemRuntimeData::Ascend() { m_Rarity = RarityHelper::GetNextRarity(m_Rarity).value_or(m_Rarity); }

float ItemRuntimeData::GetValue(int level, Rarity rarity) const
{
    const std::span<const ItemUpgradeTier> tiers = Tiers();
    const float base = tiers.empty() ? 0 : tiers[std::clamp(level, 1, Count(tiers)) - 1].m_Value;
    return base + GetRarityBonus(rarity);
}

float ItemRuntimeData::GetRarityBonus(Rarity target) const
{
    float bonus = 0;
    for (const Rarity rarity : EnumValues<Rarity>())
        if (rarity > ItemDataReference->m_StartingRarity && rarity <= target)
            bonus += PerRarityBonus;
    return bonus;
}

std::vector<Rarity> ItemRuntimeData::GetAllRaritiesTillCurrent() const
{
    std::vector<Rarity> rarities = EnumValues<Rarity>();
    std::erase_if(rarities, [this](Rarity rarity) { return rarity > m_Rarity; });
    return rarities;
}

std::vector<int> ItemRuntimeData::PerkValues(RarityPerkType type) const
{
    std::vector<int> values;
    for (const Rarity rarity : GetAllRaritiesTillCurrent()) {
        const RarityPerkInfo& perk = ItemDataReference->m_RarityPerks.GetRarityPerk(rarity);
        if (perk.RarityType == type)
            values.push_back(perk.SingleValue());
    }
    return values;
}

std::vector<int> ItemRuntimeData::PerkValues(StatsType stat) const
{
    std::vector<int> values;
    for (const Rarity rarity : GetAllRaritiesTillCurrent()) {
        const RarityPerkInfo& perk = ItemDataReference->m_RarityPerks.GetRarityPerk(rarity);
        if (RarityPerksManager::IsRarityPerkTypeAndStatTypeSame(perk.RarityType, stat))
            values.push_back(perk.SingleValue());
    }
    return values;
}

int ItemRuntimeData::GetRarityPerkSingleValue(RarityPerkType type, bool takeMaxValue) const
{
    return Combine(PerkValues(type), takeMaxValue);
}

bool ItemRuntimeData::HasRarityPerk(RarityPerkType type) const { return !PerkValues(type).empty(); }

float ItemRuntimeData::GetStatBonusFromRarity(StatsType stat, bool takeMaxValue) const
{
    return static_cast<float>(Combine(PerkValues(stat), takeMaxValue));
}

bool ItemRuntimeData::HasStatBonusFromRarity(StatsType stat) const { return !PerkValues(stat).empty(); }

} // namespace ItemInventorySystem

OwnedItem ItemFactory::CreateItemRuntimeData(Ref<ItemData> definition, int level, std::optional<Rarity> rarity)
{
    if (!definition) {
        Log::Error("Cannot create item - ItemData is null");
        return nullptr;
    }
    return std::make_shared<ItemRuntimeData>(definition, LevelsAreShared() ? definition->CurrentLevel : level, rarity);
}

} // namespace Pelanor
