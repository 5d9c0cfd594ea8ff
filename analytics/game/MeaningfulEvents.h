#pragma once

#include "game/Prelude.h"

#include <memory>
#include <variant>

namespace Pelanor {

namespace RewardData {
class IRewardData;
}
using RewardData::IRewardData;
namespace ItemInventorySystem {
class ItemData;
}
using ItemInventorySystem::ItemData;
class ItemRewardData;
namespace ItemInventorySystem {
class ItemRuntimeData;
}
using ItemInventorySystem::ItemRuntimeData;
enum class Rarity;

namespace Analytics {

/// Named events with typed parameters, each enriched with a snapshot of the player's progress.
class MeaningfulEvents {
public:
    enum class ExtraParameters { FUNNEL_EVENT_ID = 0, CURRENT_AREA = 1 };
    using Parameters = OrderedMap<std::string, std::variant<int64_t, double, std::string>>;

    static void SendEvent(const std::string& eventName, Parameters parameters = {},
                          const std::vector<ExtraParameters>& extraParametersList = {});
    static void SendGachaEvent(const std::string& typesOfGacha,
                               const std::vector<std::shared_ptr<IRewardData>>& rewardDataList);

    /// "id,r,level" with the rarity's first letter in lower case, or "null" without an item or its definition.
    static std::string GetItemValues(const std::shared_ptr<ItemRuntimeData>& item);
    static std::string GetItemValues(const Ref<ItemData>& item, Rarity rarity, int level);
    /// The same, after the item type's name in lower case.
    static std::string GetItemValues(const ItemRewardData& reward);
};

} // namespace Analytics

using Analytics::MeaningfulEvents;

} // namespace Pelanor
