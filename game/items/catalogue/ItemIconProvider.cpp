/*
 * Registers the icon asset with the engine, naming the six lookup maps as its fields.
 */
#include "game/items/catalogue/ItemIconProvider.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"

namespace Pelanor {

REGISTER(ItemIconProvider, m_ItemTypesSpriteMap, m_ItemEffectsSpriteMap, m_DamageTypeUIStyleMap, m_RarityPerkSpriteMap,
         m_RewardCardTierSpriteMap, m_BacksideRewardCardTierSpriteMap);

} // namespace Pelanor
