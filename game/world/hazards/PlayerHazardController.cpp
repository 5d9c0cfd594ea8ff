#include "game/world/hazards/PlayerHazardController.h"

#include "engine/content/Register.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/world/areas/AreaDetectorManager.h"
#include "game/world/hazards/HazardReliefSources.h"

namespace Pelanor {

REGISTER(PlayerHazardController, m_AreaHazardProfile, m_PlayerEntity);

void PlayerHazardController::Start()
{
    if (const Ref<ReviveHandler> revives = m_PlayerEntity->GetComponent<ReviveHandler>())
        revives->OnPlayerRespawn.Subscribe(this, &PlayerHazardController::OnPlayerRespawn);
    if (const Ref<AreaDetectorManager> areas = AreaDetectorManager::Instance) {
        areas->OnAreaChanged.Subscribe(this, &PlayerHazardController::OnAreaChanged);
        OnAreaChanged(areas->CurrentArea);
    }
}

void PlayerHazardController::AddReliefSource(Ref<HazardReliefSourceBase> source)
{
    if (source && std::ranges::find(_reliefSources, source) == _reliefSources.end())
        _reliefSources.push_back(source);
}

void PlayerHazardController::RemoveReliefSource(Ref<HazardReliefSourceBase> source)
{
    std::erase(_reliefSources, source);
}

void PlayerHazardController::ClearReliefSources()
{
    for (const Ref<HazardReliefSourceBase>& source : std::exchange(_reliefSources, {}))
        if (source)
            source->ClearRegistration(this);
}

void PlayerHazardController::OnAreaChanged(SubAreaId area)
{
    const bool wasInHazard = _activeAreaHazard != nullptr;
    _activeAreaHazard = m_AreaHazardProfile ? m_AreaHazardProfile->GetHazardForArea(area) : nullptr;
    if (wasInHazard && !_activeAreaHazard)
        _damageTimer = _timeSinceHazardExit = 0;
    if (_activeAreaHazard || _exposure <= 0)
        SetCurrentHazard(_activeAreaHazard);
}

void PlayerHazardController::OnPlayerRespawn(bool isRevive)
{
    if (!isRevive)
        ClearReliefSources();
    _damageTimer = 0;
    SetExposure(0);
    SetCurrentHazard(_activeAreaHazard);
    UpdateLevel();
}

void PlayerHazardController::SetCurrentHazard(Ref<HazardDefinitionBase> hazard)
{
    if (std::exchange(_currentHazard, hazard) == hazard)
        return;
    _damageTimer = 0;
    OnHazardChanged.Raise(hazard);
    UpdateLevel();
}

void PlayerHazardController::SetExposure(float exposure)
{
    if (!Math::Approximately(std::exchange(_exposure, exposure), exposure))
        OnExposureChanged.Raise(exposure);
}

void PlayerHazardController::UpdateLevel()
{
    const int level = _currentHazard ? _currentHazard->GetLevel(_exposure) : 0;
    if (std::exchange(_currentLevel, level) == level)
        return;
    _damageTimer = 0;
    OnHazardLevelChanged.Raise(level);
}

void PlayerHazardController::Update()
{
    if (!_currentHazard)
        return;
    if (!_activeAreaHazard)
        _timeSinceHazardExit += Time::Delta();
    UpdateExposure(Time::Delta());
    UpdateDamageTick(Time::Delta());
}

void PlayerHazardController::UpdateExposure(float seconds)
{
    float rate = _activeAreaHazard ? _currentHazard->BuildUpPerSecond() : -_currentHazard->ExitRecoveryPerSecond();
    std::erase_if(_reliefSources, [](const auto& source) { return !source; });
    for (const Ref<HazardReliefSourceBase>& source : _reliefSources)
        if (source->CanRelieve(_currentHazard))
            rate -= source->GetReliefPerSecond(*_currentHazard);

    SetExposure(Math::Clamp(_exposure + rate * seconds, 0, _currentHazard->MaxExposure()));
    UpdateLevel();
    if (_exposure <= 0 && !_activeAreaHazard)
        SetCurrentHazard(nullptr);
}

void PlayerHazardController::UpdateDamageTick(float seconds)
{
    const bool canHurt =
        _currentHazard && (_activeAreaHazard || _timeSinceHazardExit < _currentHazard->DamageGraceAfterExit());
    const int damage = canHurt ? _currentHazard->GetDamagePerTick(_exposure) : 0;
    _damageTimer = damage > 0 ? _damageTimer + seconds : 0;
    if (damage <= 0 || _damageTimer < _currentHazard->DamageTickInterval())
        return;
    _damageTimer = 0;
    Ref<Entity>(m_PlayerEntity)->TakeDamage(damage, _currentHazard->DamageType());
}

} // namespace Pelanor
