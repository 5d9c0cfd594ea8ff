#pragma once

#include "game/Prelude.h"

#include <memory>
#include <variant>

namespace Pelanor {

class IRewardData;

/// Named events with typed parameters, each enriched with a snapshot of the player's progress.
class MeaningfulEvents {
public:
    enum class ExtraParameters { FUNNEL_EVENT_ID = 0, CURRENT_AREA = 1 };
    using Parameters = OrderedMap<std::string, std::variant<int64_t, double, std::string>>;

    static void SendEvent(const std::string& eventName, Parameters parameters = {},
                          const std::vector<ExtraParameters>& extraParametersList = {});
    static void SendGachaEvent(const std::string& typesOfGacha,
                               const std::vector<std::shared_ptr<IRewardData>>& rewardDataList);
};

} // namespace Pelanor
