#pragma once

#include "game/world/hazards/HazardDefinition.h"

namespace Pelanor {

class PlayerEntity;
class ReviveHandler;

} // namespace Pelanor

namespace Pelanor::Hazards {

class HazardReliefSourceBase;

/// Builds up the crab's exposure in a hot or cold sub-area, and hurts it by the level reached. Nothing is saved.
class PlayerHazardController : public Component {
    ENGINE_TYPE(PlayerHazardController, Component)

public:
    void AddReliefSource(Ref<HazardReliefSourceBase> source);
    void RemoveReliefSource(Ref<HazardReliefSourceBase> source);

    /// That of the sub-area, or the last one while exposure wears off.
    Ref<HazardDefinitionBase> CurrentHazard() const { return _currentHazard; }
    float Exposure() const { return _exposure; }
    int CurrentLevel() const { return _currentLevel; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void TrySubscribeToAreaChanges();
    Ref<ReviveHandler> Revives() const;

    void OnAreaChanged(SubAreaId area);
    void OnPlayerRespawn(bool isRevive);
    void SetCurrentHazard(Ref<HazardDefinitionBase> hazard);
    void SetExposure(float exposure);
    void UpdateLevel();
    void UpdateExposure(float seconds);
    void UpdateDamageTick(float seconds);
    void ClearReliefSources();

    OptionalRef<AreaHazardProfile> m_AreaHazardProfile;
    OptionalRef<PlayerEntity> m_PlayerEntity;

    /// A set kept in the order of entry, so that the relief sums alike on every run.
    std::vector<Ref<HazardReliefSourceBase>> _reliefSources;
    Ref<HazardDefinitionBase> _activeAreaHazard, _currentHazard;
    float _exposure = 0;
    int _currentLevel = 0;
    float _damageTimer = 0;
    float _timeSinceHazardExit = std::numeric_limits<float>::infinity();
    bool _isSubscribedToAreaChanges = false;
    bool _isSubscribedToRespawn = false;

public:
    Event<Ref<HazardDefinitionBase>> OnHazardChanged;
    Event<float> OnExposureChanged;
    Event<int> OnHazardLevelChanged;
};

} // namespace Pelanor::Hazards

namespace Pelanor {
using Hazards::PlayerHazardController;
} // namespace Pelanor
