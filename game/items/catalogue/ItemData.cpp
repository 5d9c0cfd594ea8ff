/*
 * Holds the behaviour of an item definition: its identity, unlock rule, display lookups and
 * design-time checks. Identity starts in OnEnable, which makes sure there is an id and passes it
 * through SetId, so the hash that saves rely on follows the text. Unlocking compares the XP in the
 * player's account with a threshold that ItemDataHelper works out from the level table. Icons,
 * labels and level data come from singletons, which must exist before those methods are called.
 * Validate runs the separate checks and reports each failure on its own.
 */
#include "game/items/catalogue/ItemData.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/ui/Sprite.h"
#include "game/characters/weapons/Weapon.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/items/balance/ItemDataImportExportHelper.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemIconProvider.h"
#include "game/items/catalogue/ItemUpgradeTierConfig.h"
#include "game/items/perks/BaseRarityPerk.h"
#include "game/items/perks/RarityPerksManager.h"

#include <algorithm>

namespace Pelanor {

namespace ItemInventorySystem {

REGISTER(ItemData, m_Id, m_Label, m_LocalizedLabel, m_Description, m_LocalizedDescription, m_DiscoveryRewardTier,
         m_Icon, m_UnlockAtPlayerLevel, m_ItemType, m_ItemEffect, m_StartingRarity, m_WeaponPrefab, m_DamageType,
         m_RequiresSeparateLeftHandWeapon, m_LeftWeaponPrefab, m_RarityPerks, m_UpgradeTierConfig);

namespace {

const ItemIconProvider& Icons() { return *ItemCollection::Instance->ItemCharacteristicsIconProvider; }

int RequiredXp(int level)
{
    return ItemDataHelper::GetRequiredXPForUnlocking(static_cast<float>(level),
                                                     *PlayerLevelManager::Instance->PlayerLevelsData);
}

} // namespace

// Two lanes start at 5381 and take turns with the units; each step multiplies by 33 and XORs the
// unit in. For "a", the first lane becomes 177573 ^ 97 = 177604 and the second stays at 5381. The
// lanes are unsigned, so overflow wraps in a defined way. Text after a null character is ignored.
int ItemData::HashOf(std::string_view id)
{
    uint32_t lanes[] = {5381, 5381};
    size_t index = 0;
    const auto mix = [&](uint32_t unit) {
        uint32_t& lane = lanes[index++ % 2];
        lane = (lane * 33) ^ unit;
    };
    // The hash is over UTF-16 units.
    for (const char32_t code : Strings::DecodeUtf8(id.substr(0, id.find('\0')))) {
        if (code < 0x10000) {
            mix(code);
        } else {
            // A code point above 0xFFFF counts as two units, its surrogate pair: 0x1F600 gives
            // 0xD83D and then 0xDE00.
            mix(0xD800 + ((code - 0x10000) >> 10));
            mix(0xDC00 + (code & 0x3FF));
        }
    }
    return static_cast<int>(lanes[0] + lanes[1] * 1566083941u);
}

void ItemData::SetId(std::string id)
{
    m_Id = std::move(id);
    m_HashCode = HashOf(m_Id);
}

// An asset named "Iron Claw" gets the id "iron_claw". Renaming an asset that relies on this
// changes its hash too, and saved items would no longer match it.
void ItemData::GenerateId()
{
    std::string id = Strings::ToLower(Name());
    std::ranges::replace(id, ' ', '_');
    SetId(std::move(id));
}

void ItemData::OnEnable()
{
    if (m_Id.empty())
        GenerateId();
    else
        SetId(m_Id);
    CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
}

void ItemData::ExportJson() { _json = ItemDataImportExportHelper::ExportItemDataToJson(*this); }

void ItemData::ImportJson() { ItemDataImportExportHelper::ImportItemDataFromJson(std::string_view(_json), *this); }

// Does nothing while no catalogue is loaded, or when the item is not listed in it, as the table
// would not change.
void ItemData::OnRarityChange()
{
    const Ref<ItemCollection>& catalogue = ItemCollection::Instance;
    if (catalogue && Contains(catalogue->AllItems, Ref<ItemData>(this)))
        catalogue->UpdateRarityTable();
}

Ref<Sprite> ItemData::DamageTypeIcon() const { return Icons().GetDamageTypeIcon(m_DamageType); }

int ItemData::DamageTypeIconId() const { return Icons().GetDamageTypeIconId(m_DamageType); }

std::string ItemData::DamageTypeLabel() const { return Icons().GetDamageTypeLabel(m_DamageType); }

std::string ItemData::GetItemEffectShortString(ItemEffects effect)
{
    const LocalizationItemFields& texts = LocalizationManager::Instance->ItemFields;
    switch (effect) {
    case ItemEffects::None: return texts.NoneShort.Get();
    case ItemEffects::BASE_ATTACK: return texts.BaseAttackShort.Get();
    case ItemEffects::WEAPON_ATTACK: return texts.WeaponAttackShort.Get();
    case ItemEffects::HEALTH: return texts.HealthShort.Get();
    case ItemEffects::ATTACK_SPEED: return texts.AttackSpeedShort.Get();
    case ItemEffects::MOVEMENT_SPEED: return texts.MovementSpeedShort.Get();
    case ItemEffects::HEALTH_REGEN: return texts.HealthRegenShort.Get();
    case ItemEffects::Storage: return texts.StorageShort.Get();
    }
    // Reached by a value that has no case above.
    return texts.UnknownShort.Get();
}

const ItemUpgradeTiers* ItemData::UpgradeTiers() const
{
    return m_UpgradeTierConfig ? m_UpgradeTierConfig->GetUpgradeTiers(m_ItemType) : nullptr;
}

// Goes by total XP, not by a stored player level. An item set to level 1 needs 0 XP and is open
// from the start.
bool ItemData::IsUnlocked() const
{
    return IsUnlocked(CurrencyManager::Instance->XpCurrency->CurrencyInAccount(), m_UnlockAtPlayerLevel);
}

bool ItemData::IsUnlocked(int64_t totalXp, int level) { return totalXp >= RequiredXp(level); }

std::string ItemData::GetRequiredXpForUnlockingInfoBox() const
{
    return fmt::format("Required XP: {}", RequiredXp(m_UnlockAtPlayerLevel));
}

Ref<Weapon> ItemData::GetWeapon(WeaponHand hand) const
{
    // Without the separate-hand flag both hands get the main model. With it, a missing left prefab
    // gives no weapon rather than the right one.
    const bool left = m_RequiresSeparateLeftHandWeapon && hand == WeaponHand::LeftHand;
    const Ref<SceneObject> model = (left ? m_LeftWeaponPrefab : m_WeaponPrefab).Get();
    return model ? model->GetComponent<Weapon>() : nullptr;
}

int ItemData::GetCurrentProgressValue() const
{
    // The cast only serves the lookup, whose key is not const; the item is not modified.
    if (const int* count = GameplayRecords::Instance->ItemReceivedCountRecords.Find(const_cast<ItemData*>(this)))
        return *count;
    Log::Error("Not Getting Recorded : {}", Name());
    return 0;
}

void ItemData::Validate(Problems& problems) const
{
    if (m_UnlockAtPlayerLevel < 1)
        problems.Error("m_UnlockAtPlayerLevel must be at least 1");
    std::string message;
    if (!ValidateItemEffect(m_ItemEffect, message))
        problems.Error("{}", message);
    if (!ValidateWeaponPrefab(m_WeaponPrefab, message))
        problems.Error("{}", message);
    if (!ValidateWeaponPrefab(m_LeftWeaponPrefab, message))
        problems.Error("{}", message);
    if (!ValidateRarityPerks(m_RarityPerks, message))
        problems.Error("{}", message);
}

// Weapons and WEAPON_ATTACK belong together in both directions: a weapon with HEALTH fails, and so
// does any other type with WEAPON_ATTACK. The message is written only on failure.
bool ItemData::ValidateItemEffect(ItemEffects effect, std::string& message) const
{
    const bool isWeapon = m_ItemType == ItemTypes::WEAPON;
    const bool hasWeaponEffect = effect == ItemEffects::WEAPON_ATTACK;
    if (isWeapon && !hasWeaponEffect)
        message = fmt::format("{} can only have {} as ItemEffect", EnumName(ItemTypes::WEAPON),
                              EnumName(ItemEffects::WEAPON_ATTACK));
    else if (!isWeapon && hasWeaponEffect)
        message = fmt::format("Only {} can have {} as ItemEffect", EnumName(ItemTypes::WEAPON),
                              EnumName(ItemEffects::WEAPON_ATTACK));
    else
        return true;
    return false;
}

bool ItemData::ValidateWeaponPrefab(const Prefab<>& prefab, std::string& message)
{
    const Ref<SceneObject> model = prefab.Get();
    // Both prefabs are optional, so an empty one passes.
    if (!model)
        return true;
    const int weapons = Count(model->GetComponents<Weapon>());
    if (weapons == 0)
        message = "Weapon prefab must have a Weapon component on its root GameObject.";
    else if (weapons > 1)
        message = "Weapon prefab root must have exactly one Weapon component.";
    else
        return true;
    return false;
}

bool ItemData::ValidateRarityPerks(const Pelanor::RarityPerksData& perks, std::string& message) const
{
    if (m_ItemType == ItemTypes::WEAPON)
        return true;
    for (const Ref<RarityPerksManager>& manager : Assets::LoadAll<RarityPerksManager>("Singletons")) {
        for (const Rarity rarity : EnumValues<Rarity>()) {
            // The cast gives null both for a missing perk and for one that is not a weapon perk,
            // so either passes. The first weapon perk found ends the search.
            if (dynamic_cast<const BaseWeaponPerk*>(manager->GetRarityPerk(perks.GetRarityPerk(rarity).RarityType))) {
                message = fmt::format("{}: Only weapon type should have weapon related perks.", EnumName(rarity));
                return false;
            }
        }
    }
    return true;
}

} // namespace ItemInventorySystem

// Levels count from 1 and table rows from 0, and level 1 is free, so level n reads row n - 2. For
// 2.5, passed is 1.5 and whole is 1; if rows 0 and 1 hold 100 and 300, the result is 100 + 0.5 *
// 200 = 200.
int ItemDataHelper::GetRequiredXPForUnlocking(float unlocksAt, const UserLevelsData& levels)
{
    const float passed = unlocksAt - 1;
    if (passed < 0)
        return 0;
    const int whole = Numbers::FloorToInt(passed);
    const int from = whole == 0 ? 0 : levels.GetDataAtTier(whole - 1).m_CumulativeXpAmount;
    const float fraction = passed - static_cast<float>(whole);
    // A whole level returns here, so it never reads the next row, which the last level may not
    // have, and its XP is not rounded through a float.
    if (fraction == 0)
        return from;
    const int to = levels.GetDataAtTier(whole).m_CumulativeXpAmount;
    return Numbers::FloorToInt(static_cast<float>(from) + fraction * static_cast<float>(to - from));
}

} // namespace Pelanor
