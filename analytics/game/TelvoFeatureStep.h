#pragma once

#include "game/Prelude.h"

/// Keeps, for each running objective, tutorial or quest step, how often the player had died when it began.
namespace Pelanor::TelvoFeatureStep {

std::string GetFailKey(std::string_view featureType, int featureStep);
/// A step that is running already keeps its first start.
void SendStartEvent(std::string_view featureType, int featureStep);
void SendEndEvent(std::string_view featureType, int featureStep);

} // namespace Pelanor::TelvoFeatureStep
