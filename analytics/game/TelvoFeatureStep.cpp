#include "analytics/game/TelvoFeatureStep.h"

#include "framework/save/SaveSystem.h"
#include "game/data/time/GamePlayDataManager.h"

namespace Pelanor::Analytics::Telvo {

std::string TelvoFeatureStep::GetFailKey(std::string_view featureType, int featureStep)
{
    return fmt::format("telvo_{}_{}", featureType, featureStep);
}

// The name and level describe the step to a service that takes feature steps; none here does.
void TelvoFeatureStep::SendStartEvent(std::string_view featureType, int featureStep, std::string_view, int)
{
    const std::string key = GetFailKey(featureType, featureStep);
    if (SaveSystem::GetInt(key, -1) != -1)
        return;
    SaveSystem::SetInt(key, GamePlayDataManager::Instance ? GamePlayDataManager::Instance->TotalPlayerDeathCount : 0);
    SaveSystem::Save();
}

void TelvoFeatureStep::SendEndEvent(std::string_view featureType, int featureStep, std::string_view, int)
{
    SaveSystem::DeleteKey(GetFailKey(featureType, featureStep));
}

} // namespace Pelanor::Analytics::Telvo
