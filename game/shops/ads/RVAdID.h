#pragma once

#include "engine/core/Enum.h"

namespace Pelanor {

/// Where a rewarded ad is offered. The name is what the ad service is told.
ENGINE_ENUM(RVAdID, None = 0, RV_Offer_Meat = 10, RV_Offer_Pearl_Cyan = 20, RV_Offer_Pearl_Green = 21,
            RV_Offer_Pearl_Purple = 22, RV_Offer_Pearl_Black = 23, RV_Offer_Gem = 30, RV_Offer_Gem_Blue = 35,
            RV_Offer_Diamond = 40, RV_Offer_Scroll_Group = 45, Shop_Deal_Pack_Meat = 50, Shop_Deal_Pack_Pearl = 51,
            Shop_Deal_Pack_Gem = 52, Shop_Deal_Pack_Diamond = 53, Shop_Deal_Pack_Scroll = 54, Stat_Boost_Damage = 60,
            Stat_Boost_Movement = 70, Stat_Boost_Cargo = 80, MULTI_RV_REWARD_OFFER = 90, SHOP_CHEST_T1 = 100,
            SHOP_CHEST_T2 = 101, RV_TREASURE_CHEST_OPEN = 110, RV_TREASURE_CHEST_BONUS = 111, RV_FORAGE_BONUS = 112,
            CLAIM_5X_LEVEL_UP_REWARD = 120, OPEN_ITEM_AGAIN_FREE = 130, MULTIPLY_RARE_ITEM = 140,
            ZODE_BUFF_DAMAGE = 150, ZODE_BUFF_STORAGE = 160, ZODE_BUFF_MOVEMENT = 170, RV_PLAYER_REVIVE = 180,
            RV_WEAPON_TRYOUT = 190, RV_STAT_UPGRADE = 200, ROLLING_REWARD = 210, RV_RESEARCH_TIME_SKIP = 220,
            RV_DUNGEON_CLEAR_BONUS = 230);

} // namespace Pelanor
