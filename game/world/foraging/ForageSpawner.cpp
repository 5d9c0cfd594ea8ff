/*
 * Runs a single forage spot on top of a PreyZone component, created at the first spawn and reused
 * for later ones. SpawnForageItem marks the spot active; when the zone reports its entities dead,
 * the spot becomes empty again and tells the owner through the stored callback. Separately, Update
 * raises a hint event now and then while an item waits in view at a middle distance from the
 * player.
 */
#include "game/world/foraging/ForageSpawner.h"

#include "engine/content/Register.h"
#include "framework/utilities/Helper.h"
#include "framework/utilities/RandomNumber.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/world/areas/Area.h"
#include "game/world/foraging/ForageManager.h"
#include "game/world/zones/PreyZone.h"

namespace Pelanor::Forage {

REGISTER(ForageSpawner, m_SelectedType, m_Probability, m_HasDifferentVisualState, m_ActiveVisual, m_DeActiveVisual,
         OnForageActiveAnimationPlayed);

bool ForageSpawner::CheckForSpawning() const { return !IsActive && RandomNumber::CheckProbability(m_Probability); }

bool ForageSpawner::CreateZone()
{
    // Looked up before the component is added, so a type without a pool leaves no half-built zone
    // and the spot stays inactive.
    const Ref<ObjectPoolKey> pool = ForageManager::Instance->GetObjectPoolKey(m_SelectedType);
    if (!pool) {
        Log::Error("[ForageSpawner] There is no pool for the {} at {}.", EnumName(m_SelectedType), Path());
        return false;
    }
    _preyZone = GetSceneObject()->AddComponent<PreyZone>();
    _preyZone->SetParentArea(_parentArea);
    _preyZone->SetEntityUsesZonePositionAndRotation(true);
    _preyZone->ReplaceTimedUnit(pool, 1);
    _preyZone->ResetDefaultPreyZone();
    _preyZone->ResetPreyZoneTime();
    // So long an interval leaves the timing of the next item to SpawnForageItem, which resets the
    // zone's time instead.
    _preyZone->SetTimedUnitSpawnInterval(99999);
    _preyZone->AllEntitiesDeathEvent.Subscribe(this, &ForageSpawner::OnAllEntitiesDied);
    return true;
}

void ForageSpawner::SpawnForageItem(Callback<Ref<ForageSpawner>> onCollected)
{
    if (!_preyZone) {
        if (!CreateZone())
            return;
    } else {
        // The existing zone keeps its death subscription. Subscribing again here would report one
        // collection twice.
        _preyZone->ResetPreyZoneTime();
    }
    _onForageEntityKilled = onCollected;
    IsActive = true;
    _nextCheckTime = Time::UnscaledNow() + NEXT_CHECK_DELAY;
    UpdateVisualStates();
}

void ForageSpawner::OnAllEntitiesDied()
{
    // Cleared before the visuals and the callback, so both see the spot as empty.
    IsActive = false;
    Log::Info("Collected forage item {}", Helper::FullObjectPath(GetSceneObject()));
    UpdateVisualStates();
    _onForageEntityKilled(this);
}

void ForageSpawner::RemoveForageItem()
{
    if (!_preyZone)
        return;
    IsActive = false;
    // Handed back to their pool rather than destroyed, which would leave the pool holding dead objects.
    for (const Ref<Entity>& entity : std::vector(_preyZone->Entities()))
        entity.As<EnemyEntity>()->DespawnWithoutDeath();
    // Clearing the pointer makes the next SpawnForageItem build a new zone.
    Destroy(std::exchange(_preyZone, nullptr));
    UpdateVisualStates();
}

void ForageSpawner::UpdateVisualStates()
{
    if (m_HasDifferentVisualState && m_ActiveVisual)
        m_ActiveVisual->SetObjectActive(IsActive);
    if (m_HasDifferentVisualState && m_DeActiveVisual)
        m_DeActiveVisual->SetObjectActive(!IsActive);
}

void ForageSpawner::Update()
{
    // With nobody listening for the hint, the view and distance work is skipped.
    if (!OnForageActiveAnimationPlayed.HasSubscribers() || Time::UnscaledNow() < _nextCheckTime)
        return;
    // Set before the tests below, so a failed one also waits the full 10 seconds. A hint that is
    // raised replaces this with 15.
    _nextCheckTime = Time::UnscaledNow() + NEXT_CHECK_DELAY;
    if (!IsActive || !ForageManager::IsInView(*this))
        return;
    const float distance =
        glm::distance(LevelController::Instance->PlayerEntity->GetTransform()->Position(), GetTransform()->Position());
    // Both ends count as in range: 5 and 50 pass, 3 is too close and 60 too far.
    if (distance < 5 || distance > 50)
        return;
    OnForageActiveAnimationPlayed.Raise();
    _nextCheckTime = Time::UnscaledNow() + NEXT_ACTIVE_ANIMATION_DELAY;
}

} // namespace Pelanor::Forage
