#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/Prelude.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/DailyBonusCollection.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

class AchievementCollection;
class DailyBonusCollection;
class SaveSystemBoolKey;
class ScriptableInteger;

/// Holds the two seasons and the attendance bonus, which lie dormant until the player has enough experience.
class MissionCenterManager : public ScriptableSingletonBase<MissionCenterManager> {
    ENGINE_TYPE(MissionCenterManager, Asset)

public:
    bool TryUnlock();
    void ForceUnlock() { OnUnlockedMissionCenter.Raise(); }
    void InitializeRuntime();
    void RefreshValues() const;
    int CountCollectableRewards() const;

    Ref<Sprite> Icon;
    Ref<SaveSystemBoolKey> MissionCenterBoolKey;
    Ref<DailyBonusCollection> AttendanceBonusCollection;
    Ref<AchievementCollection> DailyAchievements, WeeklyAchievements;
    bool IsUnlocked = false;
    Event<> OnUnlockedMissionCenter;

private:
    void OnSingletonEnabled() override;

    Ref<ScriptableInteger> m_UnlocksAtXp;
    bool _isRunning = false;
};

} // namespace Pelanor
