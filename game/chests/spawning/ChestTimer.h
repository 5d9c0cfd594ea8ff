/*
 * Declares a countdown whose running flag and target moment together give the time left. The
 * target is held in ticks, with a DateTime copy cached for the reads made every frame. Whoever
 * changes the ticks must refresh or invalidate that copy.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"
#include "game/data/time/ITimeFastForward.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Pelanor {

class ChestSpawner;

/// Counts down to a spawner's next chest, on the device's local clock.
class ChestTimer : public Component, public ITimeFastForward {
    ENGINE_TYPE(ChestTimer, Component)

public:
    void StartTimer();
    void StopTimer();
    void ResetTimer() { StopTimer(); }
    /// In seconds; 0 while it is not running.
    float GetRemainingTime() const { return static_cast<float>(Remaining().TotalSeconds()); }
    // Also true for a timer that was never started or has been stopped.
    bool IsTimerExpired() const { return Remaining().ticks == 0; }
    bool CanSpawnChestNow() const { return IsTimerExpired(); }
    void UpdateTimerDisplay() { UpdateTimerText(); }
    void RefreshCache();
    void InvalidateCache() { _isCacheValid = false; }

    std::string SaveKey() const;
    std::string KeyToFastForward() const override { return SaveKey(); }
    /// The fast-forward has saved the key already.
    void UpdateLastClaimTick(int64_t ticks) override
    {
        // Moves only the target. The running flag stays as it is, so a stopped timer is not
        // started by this.
        _targetRespawnTicks = ticks;
        RefreshCache();
    }

    Event<> OnChestRespawnTimeReached;

private:
    void OnCreate() override;
    void OnEnable() override { RegisterForFastForwardCallback(); }
    void Update() override;
    void LoadTimerState();
    void SetRunning(bool running);
    void UpdateTimerText();
    void CheckForRespawn();
    TimeSpan Remaining() const;
    DateTime TargetDateTime() const;

    float m_RespawnInterval = 300;
    OptionalRef<ChestSpawner> m_ChestSpawner;
    OptionalRef<Text> m_TimerText;
    Ref<SceneObject> m_UI_NextChest;

    bool _isTimerRunning = false;
    // Has a meaning only while the timer runs; StopTimer leaves the old value here.
    int64_t _targetRespawnTicks = 0;
    mutable DateTime _cachedTargetDateTime;
    mutable bool _isCacheValid = false;
};

} // namespace Pelanor
