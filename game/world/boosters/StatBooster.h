#pragma once

#include "game/data/upgrades/BoosterData.h"
#include "game/world/structures/PlayerTriggerBase.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pelanor {
class CullChecker;
} // namespace Pelanor

namespace Pelanor::StatBoosters::SpawnManagers {

/// A request to put a booster into the world.
struct BaseStatBoostSpawnData {
    StatBoostType BoostType = StatBoostType::Damage;
    /// Seconds that it waits there.
    int Duration = 180;
    Ref<Transform> SpawnPoint;
    FIELDS(BoostType, Duration, SpawnPoint)
};

} // namespace Pelanor::StatBoosters::SpawnManagers

namespace Pelanor::StatBoosters {

using SpawnManagers::BaseStatBoostSpawnData;

/// Stands in the world for a while; once activated it leaves, and multiplies its stat for three minutes.
class StatBooster : public PlayerTriggerBase {
    ENGINE_TYPE(StatBooster, PlayerTriggerBase)

public:
    using Type = StatBoostType;

    void Initialization(int countDownTimer, int getWithCurrencyAmount);
    void SpawnBooster(const BaseStatBoostSpawnData& spawnData);
    virtual void Activate();
    void DeActivate();
    void DeSpawnBooster();
    /// Driven by the manager, since a booster is hidden while it is active.
    void ProcessUpdateTick();
    void OnButtonClick();

    /// The name of the spot it was put on, while it lies out; and the seconds left of its wait or of its boost.
    std::string SpawnPointName() const;
    float SecondsLeft() const;
    /// Goes on with a wait or a boost that a scene before this one began.
    void ResumeCountdown(float secondsLeft);
    void ResumeActivated(float secondsLeft);

    float GetCurrentBoostMultiplier() { return Data.SpawnedWithBoostMultiplier(); }
    float GetActivationDuration() const { return ACTIVATE_DURATION; }
    float ActivationDuration() const { return ACTIVATE_DURATION; }

    bool IsTesting = false;
    BoosterData Data;

private:
    void Start() override;

protected:
    OptionalRef<Text> m_Text;
    OptionalRef<Image> m_ButtonIcon;
    OptionalRef<Text> m_ButtonText;
    OptionalRef<Text> m_TimerText;
    OptionalRef<Button> m_Button;

public:
    /// The multiplier in force.
    float CurrentValue = 1;
    int CountdownTimer = 0;
    int GetWithCurrencyAmount = 0;

private:
    void TickSpawned();
    void RefreshCountdown();

    float _timer = 0;
    int _timerUpdatedAtSeconds = -1;

public:
    bool IsSpawned = false;
    bool IsActivated = false;

private:
    float _activatedAt = 0;

public:
    static constexpr float ACTIVATE_DURATION = 180;

private:
    Ref<CullChecker> _cullChecker;
    bool _hasCullChecker = false;
    std::optional<BaseStatBoostSpawnData> _spawnData;
};

} // namespace Pelanor::StatBoosters

namespace Pelanor {
using StatBoosters::StatBooster;
using StatBoosters::SpawnManagers::BaseStatBoostSpawnData;
} // namespace Pelanor
