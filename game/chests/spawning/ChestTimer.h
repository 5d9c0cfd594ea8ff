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
    bool IsTimerExpired() const { return Remaining().ticks == 0; }
    bool CanSpawnChestNow() const { return IsTimerExpired(); }
    void UpdateTimerDisplay();

    std::string SaveKey() const;
    std::string KeyToFastForward() const override { return SaveKey(); }
    void UpdateLastClaimTick(int64_t ticks) override { _targetRespawnTicks = ticks; }

    Event<> OnChestRespawnTimeReached;

private:
    void OnCreate() override;
    void OnEnable() override { RegisterForFastForwardCallback(); }
    void Update() override;
    void LoadTimerState();
    void SetRunning(bool running);
    TimeSpan Remaining() const;

    float m_RespawnInterval = 300;
    OptionalRef<ChestSpawner> m_ChestSpawner;
    OptionalRef<Text> m_TimerText;
    Ref<SceneObject> m_UI_NextChest;

    bool _isTimerRunning = false;
    int64_t _targetRespawnTicks = 0;
};

} // namespace Pelanor
