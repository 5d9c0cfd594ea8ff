/*
 * Turns the sub-area the crab stands in into a rising or falling exposure, and the exposure into
 * levels and damage. An area change picks the hazard; Update then moves the exposure by the
 * hazard's rate less the registered relief, refreshes the level and runs the damage timer. The
 * hazard of the area and the current hazard are held apart, so that exposure can wear off under
 * the old hazard's rates after the crab has left it. A respawn resets the exposure, and disabling
 * the component drops its subscriptions and relief sources.
 */
#include "game/world/hazards/PlayerHazardController.h"

#include "engine/content/Register.h"
#include "framework/ui/UIPanel.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/world/areas/AreaDetectorManager.h"
#include "game/world/hazards/HazardReliefSources.h"

namespace Pelanor::Hazards {

REGISTER(PlayerHazardController, m_AreaHazardProfile, m_PlayerEntity);

void PlayerHazardController::OnCreate()
{
    if (!m_PlayerEntity)
        m_PlayerEntity = GetComponentInParent<PlayerEntity>();
}

void PlayerHazardController::OnEnable() { TrySubscribeToAreaChanges(); }

void PlayerHazardController::Start()
{
    // Tried in OnEnable and again here, because the area manager may not exist yet at the first
    // try. The flag keeps the second try from subscribing twice.
    TrySubscribeToAreaChanges();
    if (const Ref<ReviveHandler> revives = Revives()) {
        revives->OnPlayerRespawn.Subscribe(this, &PlayerHazardController::OnPlayerRespawn);
        _isSubscribedToRespawn = true;
    }
    // An area entered before the subscription raised no call here, so the current one is fed in by
    // hand.
    if (const Ref<AreaDetectorManager> areas = AreaDetectorManager::Instance)
        OnAreaChanged(areas->CurrentArea);
}

void PlayerHazardController::OnDisable()
{
    if (AreaDetectorManager::Instance && _isSubscribedToAreaChanges)
        AreaDetectorManager::Instance->OnAreaChanged.Unsubscribe(this, &PlayerHazardController::OnAreaChanged);
    _isSubscribedToAreaChanges = false;
    if (const Ref<ReviveHandler> revives = Revives(); revives && _isSubscribedToRespawn)
        revives->OnPlayerRespawn.Unsubscribe(this, &PlayerHazardController::OnPlayerRespawn);
    _isSubscribedToRespawn = false;
    ClearReliefSources();
}

void PlayerHazardController::TrySubscribeToAreaChanges()
{
    if (_isSubscribedToAreaChanges || !AreaDetectorManager::Instance)
        return;
    AreaDetectorManager::Instance->OnAreaChanged.Subscribe(this, &PlayerHazardController::OnAreaChanged);
    _isSubscribedToAreaChanges = true;
}

Ref<ReviveHandler> PlayerHazardController::Revives() const
{
    return m_PlayerEntity ? m_PlayerEntity->ReviveHandler() : nullptr;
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
    // The list is emptied before the callbacks run, so a source that removes itself in
    // ClearRegistration cannot change the vector being walked.
    for (const Ref<HazardReliefSourceBase>& source : std::exchange(_reliefSources, {}))
        if (source)
            source->ClearRegistration(this);
}

void PlayerHazardController::OnAreaChanged(SubAreaId area)
{
    // Read before the overwrite below. Only the step out of a hazard starts the grace time; going
    // from one harmless area to another must not start it again.
    const bool wasInHazard = _activeAreaHazard != nullptr;
    _activeAreaHazard = m_AreaHazardProfile ? m_AreaHazardProfile->GetHazardForArea(area) : nullptr;
    if (_activeAreaHazard)
        _timeSinceHazardExit = 0;
    else if (wasInHazard)
        _damageTimer = _timeSinceHazardExit = 0;
    // Outside a hazard the last one stays while its exposure wears off.
    SetCurrentHazard(_activeAreaHazard ? _activeAreaHazard : _exposure > 0 ? _currentHazard : nullptr);
}

void PlayerHazardController::OnPlayerRespawn(bool isRevive)
{
    // A revive keeps the relief sources registered.
    if (!isRevive)
        ClearReliefSources();
    const float before = std::exchange(_exposure, 0.0f);
    _damageTimer = 0;
    // After a death there is no grace: the crab is somewhere else now.
    _timeSinceHazardExit = _activeAreaHazard ? 0 : std::numeric_limits<float>::infinity();
    if (!Math::Approximately(before, 0))
        OnExposureChanged.Raise(0.0f);
    // With the same hazard as before, SetCurrentHazard returns before it looks at the level, so
    // the level for zero exposure is worked out again below.
    SetCurrentHazard(_activeAreaHazard);
    const int level = _currentHazard ? _currentHazard->GetLevel(_exposure) : 0;
    if (std::exchange(_currentLevel, level) != level)
        OnHazardLevelChanged.Raise(level);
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
    // The new value is stored even when the change is too small to raise the event.
    if (!Math::Approximately(std::exchange(_exposure, exposure), exposure))
        OnExposureChanged.Raise(exposure);
}

void PlayerHazardController::UpdateLevel()
{
    const int level = _currentHazard ? _currentHazard->GetLevel(_exposure) : 0;
    if (std::exchange(_currentLevel, level) == level)
        return;
    // A change of level, up or down, restarts the wait, so the next hit comes a full interval
    // later.
    _damageTimer = 0;
    OnHazardLevelChanged.Raise(level);
}

void PlayerHazardController::Update()
{
    if (!_currentHazard)
        return;
    // A screen or popup that holds the thumb keeps the crab from walking out of the cold, so the hazard waits with
    // it instead of killing it under the menu.
    if (UIPanel::IsAnyBlockingPanelShown())
        return;
    if (!_activeAreaHazard)
        _timeSinceHazardExit += Time::Delta();
    // Exposure goes first, so that the damage below is judged by this frame's value.
    UpdateExposure(Time::Delta());
    UpdateDamageTick(Time::Delta());
}

void PlayerHazardController::UpdateExposure(float seconds)
{
    const float baseRate =
        _activeAreaHazard ? _currentHazard->BuildUpPerSecond() : -_currentHazard->ExitRecoveryPerSecond();
    // The loop below calls through each reference without a check, so the null ones have to go
    // first.
    std::erase_if(_reliefSources, [](const auto& source) { return !source; });
    float reliefRate = 0;
    for (const Ref<HazardReliefSourceBase>& source : _reliefSources)
        if (source->CanRelieve(_currentHazard))
            reliefRate += source->GetReliefPerSecond(m_PlayerEntity, _currentHazard);

    // With a build-up of 5, relief of 8 and an exposure of 10, half a second gives 10 + (5 - 8) *
    // 0.5 = 8.5. Outside the hazard the base rate is negative, so relief speeds the recovery.
    SetExposure(Math::Clamp(_exposure + (baseRate - reliefRate) * seconds, 0, _currentHazard->MaxExposure()));
    UpdateLevel();
    if (_exposure <= 0 && !_activeAreaHazard)
        SetCurrentHazard(nullptr);
}

void PlayerHazardController::UpdateDamageTick(float seconds)
{
    // UpdateExposure may just have cleared the hazard, hence the null check. After the exit,
    // damage goes on until the grace time has passed.
    const bool canHurt =
        _currentHazard && (_activeAreaHazard || _timeSinceHazardExit < _currentHazard->DamageGraceAfterExit());
    const int damage = canHurt ? _currentHazard->GetDamagePerTick(_exposure) : 0;
    if (damage <= 0 || !m_PlayerEntity) {
        _damageTimer = 0;
        return;
    }
    _damageTimer += seconds;
    if (_damageTimer < _currentHazard->DamageTickInterval())
        return;
    // The excess is dropped: with an interval of 1 and frames of 0.4 seconds, the hit lands at 1.2
    // and the count starts again from 0.
    _damageTimer = 0;
    Ref<Entity>(m_PlayerEntity)->TakeDamage(damage, _currentHazard->DamageType(), false);
}

} // namespace Pelanor::Hazards
