/*
 * Sends named events whose parameters may be whole numbers, reals or strings. SendEvent adds a
 * snapshot of currencies, stats, equipment and upgrades, then the extras the caller asked for,
 * sorts all of it into the SDK's three typed lists and sends them. The GetItemValues overloads
 * write items as short comma-separated text, used for both the equipment snapshot and gacha
 * results.
 */
#include "analytics/game/MeaningfulEvents.h"

#include "analytics/game/EventHelpers.h"
#include "analytics/sdk/AnalyticsManager.h"
#include "engine/core/Strings.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/data/upgrades/AllUpgradeStatDataHolder.h"
#include "game/data/upgrades/BlackMarketUpgradeData.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/world/farms/MeatFarmUpgradeData.h"

namespace Pelanor::Analytics {
namespace {

using Parameters = MeaningfulEvents::Parameters;

// Describes the slots in the order asked for. A position outside the list gives null just as an
// empty slot does, so the others keep their order.
std::string DescribeSlots(std::initializer_list<int> positions)
{
    const std::vector<EquipSlotConfig>& slots = ItemInventory::Instance->m_EquipmentSystem.EquipSlots;
    std::vector<std::string> texts;
    for (const int position : positions) {
        const OwnedItem item = InRange(slots, position) ? slots[position].EquippedItemRuntimeData : nullptr;
        texts.push_back(MeaningfulEvents::GetItemValues(item));
    }
    // An item's text contains commas of its own: a filled slot followed by an empty one reads
    // sword_1,r,5,null, so a filled slot takes three fields and an empty one takes one.
    return Strings::Join(texts, ",");
}

// Missing upgrade data counts as 0 levels, so the parameter is still sent.
int CombinedLevels(const Ref<BaseUpgradeData>& data) { return data ? data->GetCombinedLevelCountForAllStats() : 0; }

// Needs the game's managers and data to be loaded, which is why SendEvent calls it only once the
// hub is up. It assigns by name, so a caller's parameter with one of these names is overwritten.
void AddCommonParameters(Parameters& parameters)
{
    const CurrencyManager& currencies = *CurrencyManager::Instance;
    const AllUpgradeStatDataHolder& upgrades = *AllUpgradeStatDataHolder::Instance;

    parameters["first_version"] = GamePlayDataManager::Instance->FirstInstallVersion();
    parameters["current_diamond"] = currencies.DiamondCurrency->CurrencyInAccount();
    parameters["current_meat"] = currencies.MeatCurrency->CurrencyInAccount();
    parameters["current_pearl"] = currencies.PearlCurrencyCyan->CurrencyInAccount();
    parameters["current_gem"] = currencies.GemCurrency->CurrencyInAccount();
    // Only stats marked for it are included, each under its lowercased short name and one tier
    // higher than stored: CurrentTier 0 is sent as 1.
    for (const Ref<UpgradableStatSo>& stat : upgrades.PlayerUpgradeData->UpgradableStats)
        if (stat->SendInMeaningfulAnalytics)
            parameters["stat_lv_" + Strings::ToLower(stat->AnalyticsShortName)] = stat->CurrentTier + 1;
    parameters["weapon_info"] =
        DescribeSlots({ItemEquipmentSystem::RIGHT_WEAPON_SLOT_INDEX, ItemEquipmentSystem::LEFT_WEAPON_SLOT_INDEX});
    parameters["equipment_info"] = DescribeSlots({1, 2, 4, 5});
    // A game without a meat farm sends no farm level rather than reading a missing one.
    if (const auto farm = upgrades.MeatFarm1UpgradeData.As<MeatFarmUpgradeData>())
        parameters["farm_lv"] = farm->GetCurrentFarmLevel();
    parameters["farm_stat_lv_all"] = CombinedLevels(upgrades.MeatFarm1UpgradeData);
    parameters["alter_lv"] = upgrades.BlackMarketUpgradeData->CurrentTier;
    parameters["alter_stat_lv_all"] = CombinedLevels(upgrades.BlackMarketUpgradeData);
    parameters["cub_shop_lv_all"] = CombinedLevels(upgrades.CubShopUpgradeData);
}

} // namespace

std::string MeaningfulEvents::GetItemValues(const OwnedItem& item)
{
    return item ? GetItemValues(item->ItemDataReference, item->m_Rarity, item->Level()) : "null";
}

// Rarity shrinks to its first letter in lower case, so an item sword_1 of rarity Rare at level 5
// reads sword_1,r,5. Without item data the whole text is null.
std::string MeaningfulEvents::GetItemValues(const Ref<ItemData>& item, Rarity rarity, int level)
{
    return item ? fmt::format("{},{},{}", item->m_Id, Strings::ToLower(EnumName(rarity).substr(0, 1)), level) : "null";
}

// Puts the item type in front, as in weapon,sword_1,r,5, or weapon,null when the reward has no
// item data.
std::string MeaningfulEvents::GetItemValues(const ItemRewardData& reward)
{
    return fmt::format("{},{}", Strings::ToLower(EnumName(reward.ItemTypes())),
                       GetItemValues(reward.ItemData(), reward.Rarity(), reward.Level()));
}

// Takes the parameters by value, since the snapshot is added to this copy and the caller's own map
// stays as it was.
void MeaningfulEvents::SendEvent(const std::string& eventName, Parameters parameters,
                                 const std::vector<ExtraParameters>& extraParametersList)
{
    // Before the hub is up it refuses the event and says why; the game's data may not be loaded by then, so the
    // snapshot is left out rather than read.
    if (Orvanta::AnalyticsManager::Instance().IsInited) {
        AddCommonParameters(parameters);
        for (const ExtraParameters extra : extraParametersList) {
            // Whatever is not FUNNEL_EVENT_ID is treated as the current area, so a new kind of
            // extra needs a branch of its own here.
            if (extra == ExtraParameters::FUNNEL_EVENT_ID)
                parameters["step"] = FunnelEventHelper::GetFunnelStepName();
            else
                parameters["current_area"] = AreaManager::Instance->GetLatestUnlockedAreaNumber();
        }
    }

    // The SDK takes one list for each type, so the values are sorted by what they hold. The last
    // branch expects a string; std::get would throw for any further type added to the parameters.
    Orvanta::AnalyticsParamSet typed;
    for (const auto& [name, value] : parameters) {
        if (const int64_t* whole = std::get_if<int64_t>(&value))
            typed.LongParamList.Add(name, *whole);
        else if (const double* real = std::get_if<double>(&value))
            typed.DoubleParamList.Add(name, *real);
        else
            typed.StringParamList.Add(name, std::get<std::string>(value));
    }
    // The lists are locals passed by address, so the pointers hold only until this function
    // returns.
    Orvanta::AnalyticsManager::Instance().MeaningfulEvent().Send(eventName, &typed.StringParamList,
                                                                 &typed.LongParamList, &typed.DoubleParamList);
}

void MeaningfulEvents::SendGachaEvent(const std::string& typesOfGacha, const RewardList& rewardDataList)
{
    std::string result;
    for (size_t i = 0; i < rewardDataList.size(); ++i) {
        // The cast gives null for rewards that are not items, and those are left out of the text.
        const auto* reward = dynamic_cast<const ItemRewardData*>(rewardDataList[i].get());
        if (!reward)
            continue;
        // The comma goes by the place in the list, so the text may begin with one.
        result += fmt::format("{}{}", i == 0 ? "" : ",", GetItemValues(*reward));
    }
    // Sent even when no reward was an item, in which case the result text is empty.
    SendEvent("gacha", {{"gacha_result", result}, {"gacha_type", typesOfGacha}});
}

} // namespace Pelanor::Analytics
