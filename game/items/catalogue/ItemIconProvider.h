/*
 * Looks up the sprites, labels and icon ids that the UI shows for item types, effects, damage
 * types, rarities and reward card tiers. Each kind has its own dictionary, filled as asset data,
 * and the getters only read it. The damage type getters all go through one style lookup, and the
 * perk lookup returns an active and inactive pair. The presence checks differ: for types and
 * effects they test the key, for the rest they test the sprite that was found.
 */
#pragma once

#include "framework/utilities/PersistedDictionary.h"
#include "game/characters/health/DamageType.h"
#include "game/data/currencies/Currency.h"
#include "game/items/ItemEffects.h"
#include "game/items/ItemTypes.h"
#include "game/items/Rarity.h"

namespace Pelanor {

struct DamageTypeUIStyle {
    // The localized text wins, and the plain label is the fallback handed to it.
    std::string GetLabel() const { return m_LocalizedLabel.GetOr(m_Label); }

    OptionalRef<Sprite> m_Icon;
    /// For the `<sprite=N>` tag.
    int m_IconId = 0;
    std::string m_Label;
    LocalizedString m_LocalizedLabel;

    FIELDS(m_Icon, m_IconId, m_Label, m_LocalizedLabel)
};

// Either sprite may be left empty, so callers check the one they need.
struct RarityPerkSprites {
    OptionalRef<Sprite> m_ActiveIcon;
    OptionalRef<Sprite> m_InactiveIcon;

    FIELDS(m_ActiveIcon, m_InactiveIcon)
};

using ItemTypesSpriteMap = PersistedDictionary<ItemTypes, OptionalRef<Sprite>>;
using ItemEffectsSpriteMap = PersistedDictionary<ItemEffects, OptionalRef<Sprite>>;
using DamageTypeUIStyleMap = PersistedDictionary<DamageType, DamageTypeUIStyle>;
using RarityPerkSpriteMap = PersistedDictionary<Rarity, RarityPerkSprites>;
using RewardCardTierSpriteMap = PersistedDictionary<RewardCardTier, OptionalRef<Sprite>>;

/// The pictures that describe items. A missing key gives none, or an empty style.
class ItemIconProvider : public Asset {
    ENGINE_TYPE(ItemIconProvider, Asset)

public:
    Ref<Sprite> GetTypeIcon(ItemTypes type) const { return m_ItemTypesSpriteMap.ValueOr(type); }
    Ref<Sprite> GetEffectIcon(ItemEffects effect) const { return m_ItemEffectsSpriteMap.ValueOr(effect); }
    // True for a listed key even if its sprite was left empty, in which case GetTypeIcon still
    // returns null.
    bool HasTypeIcon(ItemTypes type) const { return m_ItemTypesSpriteMap.contains(type); }
    bool HasEffectIcon(ItemEffects effect) const { return m_ItemEffectsSpriteMap.contains(effect); }

    // Returned by value, so changing the result does not touch the asset.
    DamageTypeUIStyle GetDamageTypeUIStyle(DamageType type) const { return m_DamageTypeUIStyleMap.ValueOr(type); }
    Ref<Sprite> GetDamageTypeIcon(DamageType type) const { return GetDamageTypeUIStyle(type).m_Icon; }
    // An unlisted type gives 0, the same as a style whose id was left at its default.
    int GetDamageTypeIconId(DamageType type) const { return GetDamageTypeUIStyle(type).m_IconId; }
    std::string GetDamageTypeLabel(DamageType type) const { return GetDamageTypeUIStyle(type).GetLabel(); }
    // Tests the sprite itself, so a style with a label but no icon counts as having none.
    bool HasDamageTypeIcon(DamageType type) const { return GetDamageTypeIcon(type) != nullptr; }

    RarityPerkSprites GetRarityPerkUIStyle(Rarity rarity) const { return m_RarityPerkSpriteMap.ValueOr(rarity); }

    Ref<Sprite> GetRewardCardTierSprite(RewardCardTier tier) const { return m_RewardCardTierSpriteMap.ValueOr(tier); }
    // Same tier keys as the front sprites but a separate map, so a tier can have one side without
    // the other.
    Ref<Sprite> GetBacksideRewardCardTierSprite(RewardCardTier tier) const
    {
        return m_BacksideRewardCardTierSpriteMap.ValueOr(tier);
    }
    bool HasRewardCardTierSprite(RewardCardTier tier) const { return GetRewardCardTierSprite(tier) != nullptr; }
    bool HasBacksideRewardCardTierSprite(RewardCardTier tier) const
    {
        return GetBacksideRewardCardTierSprite(tier) != nullptr;
    }

private:
    ItemTypesSpriteMap m_ItemTypesSpriteMap;
    ItemEffectsSpriteMap m_ItemEffectsSpriteMap;
    DamageTypeUIStyleMap m_DamageTypeUIStyleMap;
    RarityPerkSpriteMap m_RarityPerkSpriteMap;
    RewardCardTierSpriteMap m_RewardCardTierSpriteMap;
    RewardCardTierSpriteMap m_BacksideRewardCardTierSpriteMap;
};

} // namespace Pelanor
