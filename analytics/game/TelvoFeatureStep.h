#pragma once

#include "game/Prelude.h"

namespace Pelanor::Analytics::Telvo {

/// Keeps, for each running objective, tutorial or quest step, how often the player had died when it began.
class TelvoFeatureStep {
public:
    static std::string GetFailKey(std::string_view featureType, int featureStep);
    /// A step that is running already keeps its first start.
    static void SendStartEvent(std::string_view featureType, int featureStep, std::string_view featureName,
                               int playerLevel);
    static void SendEndEvent(std::string_view featureType, int featureStep, std::string_view featureName,
                             int playerLevel);
};

} // namespace Pelanor::Analytics::Telvo

namespace Pelanor {
using Analytics::Telvo::TelvoFeatureStep;
} // namespace Pelanor
