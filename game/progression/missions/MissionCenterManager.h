#pragma once

#include "framework/singletons/ResetTasks.h"
#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/DailyBonusCollection.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

namespace Tutorials {
class ScriptableInteger;
}
using Tutorials::ScriptableInteger;

namespace Achievements {

/// Holds the two seasons and the attendance bonus, which lie dormant until the player has enough experience.
class MissionCenterManager : public ScriptableSingletonBase<MissionCenterManager>, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(MissionCenterManager, Asset)

public:
    void Initialize();
    void InitializeRuntime();
    void UpdateCanShow();
    bool TryUnlock();
    void ForceUnlock() { OnUnlockedMissionCenter.Raise(); }
    void RefreshValues() const;
    void Cleanup() override;
    void ResetAllData();
    int CountCollectableRewards() const;

protected:
    void OnSingletonEnabled() override;

public:
    Ref<Sprite> Icon;
    /// False after every start of the game until `UpdateCanShow`.
    bool IsUnlocked = false;

private:
    OptionalRef<ScriptableInteger> m_UnlocksAtXp;

public:
    Ref<SaveSystemBoolKey> MissionCenterBoolKey;
    Ref<AchievementTitlesData> TitlesData;
    Ref<DailyBonusCollection> AttendanceBonusCollection;
    Ref<AchievementCollection> DailyAchievements, WeeklyAchievements;
    Event<> OnUnlockedMissionCenter;
};

} // namespace Achievements

using Achievements::MissionCenterManager;

} // namespace Pelanor
