#include "analytics/game/TelvoFeatureStep.h"

#include "framework/save/SaveSystem.h"
#include "game/data/time/GamePlayDataManager.h"

namespace Pelanor {

std::string TelvoFeatureStep::GetFailKey(std::string_view featureType, int featureStep)
{
    return fmt::format("telvo_{}_{}", featureType, featureStep);
}

void TelvoFeatureStep::SendStartEvent(std::string_view featureType, int featureStep)
{
    const std::string key = GetFailKey(featureType, featureStep);
    if (SaveSystem::GetInt(key, -1) != -1)
        return;
    SaveSystem::SetInt(key, GamePlayDataManager::Instance ? GamePlayDataManager::Instance->TotalPlayerDeathCount : 0);
    SaveSystem::Save();
}

void TelvoFeatureStep::SendEndEvent(std::string_view featureType, int featureStep)
{
    SaveSystem::DeleteKey(GetFailKey(featureType, featureStep));
}

} // namespace Pelanor
