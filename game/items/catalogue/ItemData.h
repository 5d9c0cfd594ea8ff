#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/singletons/ResetTasks.h"
#include "game/characters/health/DamageType.h"
#include "game/items/ItemEffects.h"
#include "game/items/ItemTypes.h"
#include "game/items/perks/RarityPerksData.h"
#include "game/progression/diary/IDiarySubject.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

class ItemUpgradeTierConfig;
struct ItemUpgradeTiers;
class UserLevelsData;
namespace Weapons {
class Weapon;
}
using Weapons::Weapon;

namespace ItemInventorySystem {

/// One kind of equipment. The copies that the player owns are `ItemRuntimeData`.
class ItemData : public Asset, public IDiarySubject, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(ItemData, Asset)

public:
    ENGINE_NESTED_ENUM(WeaponHand, RightHand = 0, LeftHand = 1);

    // Display

    std::string LocalizedLabel() const { return m_LocalizedLabel.Get(); }
    Pelanor::DamageType DamageType() const { return m_DamageType; }
    Ref<Sprite> DamageTypeIcon() const;
    int DamageTypeIconId() const;
    std::string DamageTypeLabel() const;

    // Rules

    const Pelanor::RarityPerksData& RarityPerksData() const { return m_RarityPerks; }
    /// Null without a tier config.
    const ItemUpgradeTiers* UpgradeTiers() const;
    bool IsUnlocked() const;
    static bool IsUnlocked(int64_t totalXp, int level);
    std::string GetRequiredXpForUnlockingInfoBox() const;
    static std::string GetItemEffectShortString(ItemEffects effect);
    /// The component on the model's prefab, to be instantiated; none without a model.
    Ref<Weapon> GetWeapon(WeaponHand hand) const;

    // The diary

    std::string GetDataName() const override { return Name(); }
    int GetCurrentProgressValue() const override;
    std::string GetLocalizedDescription() const override { return m_LocalizedDescription.Get(); }
    DiscoveryRewardTier GetDiscoveryRewardTier() const override { return m_DiscoveryRewardTier; }

    // Identity

    /// Saved items are matched by this hash, so it must never change.
    static int HashOf(std::string_view id);
    int GetHashCode() const { return m_HashCode; }
    void SetId(std::string id);
    /// From the asset's name.
    void GenerateId();

    /// Fill, or read back, the JSON text below.
    void ExportJson();
    void ImportJson();

private:
    void OnEnable() override;

public:
    /// Forgets the shared level, which only a save may set.
    void Cleanup() override { CurrentLevel = 1; }
    void Validate(Problems& problems) const override;

    // Design-time checks: false, with the reason, when the value does not fit this item.
    bool ValidateItemEffect(ItemEffects effect, std::string& message) const;
    static bool ValidateWeaponPrefab(const Prefab<>& prefab, std::string& message);
    bool ValidateRarityPerks(const Pelanor::RarityPerksData& perks, std::string& message) const;
    /// A new starting rarity moves the item in the catalogue's rarity table.
    void OnRarityChange();

    /// Generated when content leaves it out.
    std::string m_Id;

private:
    // Kept in step with the id by SetId.
    int m_HashCode = 0;

public:
    std::string m_Label;
    LocalizedString m_LocalizedLabel;
    std::string m_Description;
    LocalizedString m_LocalizedDescription;
    DiscoveryRewardTier m_DiscoveryRewardTier = DiscoveryRewardTier::ItemTier1;
    OptionalRef<Sprite> m_Icon;
    int m_UnlockAtPlayerLevel = 1;
    ItemTypes m_ItemType = ItemTypes::None;
    ItemEffects m_ItemEffect = ItemEffects::None;
    Rarity m_StartingRarity = Rarity::Common;
    OptionalPrefab<> m_WeaponPrefab;
    Pelanor::DamageType m_DamageType = Pelanor::DamageType::None;
    bool m_RequiresSeparateLeftHandWeapon = false;
    OptionalPrefab<> m_LeftWeaponPrefab;
    Pelanor::RarityPerksData m_RarityPerks;
    OptionalRef<ItemUpgradeTierConfig> m_UpgradeTierConfig;

    /// The level of every owned copy, while the inventory shares levels.
    int CurrentLevel = 1;

private:
    std::string _json;
};

} // namespace ItemInventorySystem

using ItemInventorySystem::ItemData;

namespace ItemDataHelper {
/// A fractional level lies that far between its two neighbours.
int GetRequiredXPForUnlocking(float unlocksAt, const UserLevelsData& levels);
} // namespace ItemDataHelper

} // namespace Pelanor
