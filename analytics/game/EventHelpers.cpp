/*
 * Sends funnel, stage and user-level events through the SDK's AnalyticsManager. Onboarding steps
 * are checked against the progress kept in the save, while level steps skip that check. Each
 * funnel step also goes out as a funnel_complete event.
 */
#include "analytics/game/EventHelpers.h"

#include "analytics/game/MeaningfulEvents.h"
#include "analytics/sdk/AnalyticsManager.h"
#include "framework/save/SaveSystem.h"

namespace Pelanor::Analytics {
namespace {

// Stored in the player's save, so renaming either key would lose the progress of existing players.
constexpr std::string_view StepKey = "funnel_step";
constexpr std::string_view StepNameKey = "funnel_step_name";
/// Reaching level 2 is the step after the seven of onboarding.
constexpr int LevelStepOffset = 6;

} // namespace

void FunnelEventHelper::SendXPLevelCompletedEvent(int currentXPLevel)
{
    // Reaching level 2 sends step 8 under the name level_1, the level just finished.
    SendFunnelEvent(currentXPLevel + LevelStepOffset, fmt::format("level_{}", currentXPLevel - 1));
}

std::string FunnelEventHelper::GetFunnelStepName() { return SaveSystem::GetString(StepNameKey); }

void FunnelEventHelper::CheckAndSendFunnelEvent(int step, const std::string& eventName)
{
    // With step 3 saved only step 4 passes; a repeat of 3 or a jump to 5 is dropped.
    if (step - 1 != SaveSystem::GetInt(StepKey))
        return;
    SendFunnelEvent(step, eventName);
    // Number and name are saved together, as GetFunnelStepName must describe the last step
    // accepted.
    SaveSystem::SetInt(StepKey, step);
    SaveSystem::SetString(StepNameKey, eventName);
    SaveSystem::Save();
}

void FunnelEventHelper::SendFunnelEvent(int step, const std::string& eventName)
{
    Orvanta::AnalyticsManager::Instance().FunnelEvent().Send("funnel", fmt::format("step_{}", step), eventName);
    MeaningfulEvents::SendEvent("funnel_complete", {{"detail", eventName}},
                                {MeaningfulEvents::ExtraParameters::FUNNEL_EVENT_ID});
}

void StageEventHelper::SendStageEvent(int stage)
{
    Orvanta::AnalyticsManager::Instance().StageEvent().End(stage, true, 0);
}

void UserLevelEventHelper::SendUserLevel(int level)
{
    Orvanta::AnalyticsManager::Instance().UserLevelEvent().Start(level);
}

} // namespace Pelanor::Analytics
