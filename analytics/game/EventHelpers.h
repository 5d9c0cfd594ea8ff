#pragma once

#include "game/Prelude.h"

namespace Pelanor::Analytics {

/// The onboarding funnel. Each of its seven steps is sent once, and only straight after the one before.
class FunnelEventHelper {
public:
    static void SendFirstAppOpenEvent() { CheckAndSendFunnelEvent(1, "first_app_open"); }
    static void SendFirstTitleEvent() { CheckAndSendFunnelEvent(2, "first_title"); }
    static void SendFirstLoadingEndEvent() { CheckAndSendFunnelEvent(3, "first_loading_end"); }
    static void SendStoryStartEvent() { CheckAndSendFunnelEvent(4, "first_story_start"); }
    static void SendFirstGameStartEvent() { CheckAndSendFunnelEvent(5, "first_game_start"); }
    static void SendAllTutorialSnailsKilledEvent() { CheckAndSendFunnelEvent(6, "snail_kill"); }
    static void SendObjectiveStartEvent() { CheckAndSendFunnelEvent(7, "quest_start"); }
    /// Levels carry the funnel on, in any order and without being saved.
    static void SendXPLevelCompletedEvent(int currentXPLevel);

    static std::string GetFunnelStepName();

    /// Sends and saves the step only when it comes straight after the saved one.
    static void CheckAndSendFunnelEvent(int step, const std::string& eventName);
    static void SendFunnelEvent(int step, const std::string& eventName);
};

class StageEventHelper {
public:
    static void SendStageEvent(int stage);
    static void SendAreaClearedEvent(int areaNumber) { SendStageEvent(areaNumber); }
};

class UserLevelEventHelper {
public:
    static void SendUserLevel(int level);
    static void SendXPLevelStartedEvent(int currentXpLevel) { SendUserLevel(currentXpLevel); }
};

} // namespace Pelanor::Analytics

namespace Pelanor {
using Analytics::FunnelEventHelper;
using Analytics::StageEventHelper;
using Analytics::UserLevelEventHelper;
} // namespace Pelanor
