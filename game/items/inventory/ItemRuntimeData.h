#pragma once

#include "game/data/stats/StatsType.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/catalogue/ItemUpgradeTierConfig.h"

namespace Pelanor {

/// The card that shows an owned item.
class IItemDataView {
public:
    virtual ~IItemDataView() = default;

    virtual void UpdateView() = 0;
    virtual Ref<SceneObject> GetSceneObject() const = 0;
    virtual void UnlockView() = 0;
};

namespace ItemInventorySystem {

/// One copy of an item that the player owns. Always held as an `OwnedItem`.
class ItemRuntimeData : public std::enable_shared_from_this<ItemRuntimeData> {
public:
    /// Added to the value by each rarity above the starting one.
    static constexpr float PerRarityBonus = 5;

    ItemRuntimeData() = default;
    ItemRuntimeData(Ref<ItemData> definition, int level, std::optional<Rarity> rarity = {});

    // State

    /// Its own level, or its kind's while the inventory shares levels.
    int Level() const;
    void SetLevel(int level);
    int Tier() const { return Level() - 1; }
    void SetNewState(bool isNew, bool invokeEvent);
    void SetEquipped(bool equipped) { Equipped = equipped; }
    /// Redraws its card, if it has one.
    void RefreshView() const;
    std::string ToString() const;

    // Loading

    /// False when the catalogue no longer has its kind.
    bool LoadItemDataReference(const std::vector<Ref<ItemData>>& allItems);
    void EnsureDataIntegrity();

    // Upgrades

    int GetMaxUpgradeLevel() const;
    bool IsUpgradable(bool* maxLevelReached = nullptr) const;
    /// Null when there is no next level.
    const std::vector<PriceInfo>* GetNextUpgradeCost() const;
    bool CanAffordToUpgrade() const;
    bool Upgrade();
    /// Buys as many levels as the player can pay for.
    bool UpgradeMax();
    /// Takes the tier the next level costs again.
    void DetermineNextUpgradeTier() const;
    /// To the next rarity, if there is one. The caller saves.
    void Ascend();
    /// Counts upgrades in the gameplay records.
    static void UpdateRecord(int count);

    // Values

    float GetValue(int level, Rarity rarity) const;
    float GetCurrentValue() const { return GetValue(Level(), m_Rarity); }
    float GetRarityBonus(Rarity target) const;

    // Perks. They count from Common, whatever the starting rarity.

    std::vector<Rarity> GetAllRaritiesTillCurrent() const;
    /// The sum of the values, or the largest.
    int GetRarityPerkSingleValue(RarityPerkType type, bool takeMaxValue) const;
    int GetCombinedSingleValuePerkForRarityTypePark(RarityPerkType type) const
    {
        return GetRarityPerkSingleValue(type, false);
    }
    bool HasRarityPerk(RarityPerkType type) const;
    float GetStatBonusFromRarity(StatsType stat, bool takeMaxValue) const;
    bool HasStatBonusFromRarity(StatsType stat) const;

    /// 0 until the inventory adds it.
    int m_Id = 0;
    Ref<ItemData> ItemDataReference;
    std::string m_ItemDataId;
    int m_Level = 1;
    Rarity m_Rarity = Rarity::Common;
    Ref<IItemDataView> View;
    bool IsNew = false;
    /// The tier the next level costs; empty at the top.
    mutable std::optional<ItemUpgradeTier> m_NextUpgradeTier;
    bool Equipped = false;

private:
    std::span<const ItemUpgradeTier> Tiers() const;
    std::vector<int> PerkValues(RarityPerkType type) const;
    std::vector<int> PerkValues(StatsType stat) const;
    void FinishUpgrade(int levels);

    /// The level and rarity the cached tier was taken at.
    mutable std::pair<int, Rarity> _nextTierTakenAt{};
};

} // namespace ItemInventorySystem

using ItemInventorySystem::ItemRuntimeData;

using OwnedItem = std::shared_ptr<ItemRuntimeData>;

namespace ItemFactory {
/// The item has no id until the inventory adds it. Null, with an error, without a definition.
OwnedItem CreateItemRuntimeData(Ref<ItemData> definition, int level, std::optional<Rarity> rarity = {});
} // namespace ItemFactory

} // namespace Pelanor
