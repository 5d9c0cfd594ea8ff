/*
 * Tracks which crab an enemy is after, and reshapes its trigger volumes to suit alert and flight.
 * Trigger events fill a list of detected crabs and set the target; Update() lets go of a dead
 * target and, while there is none, searches that list. A new target, damage, hostility or an
 * alerted state can widen the sphere, and other states can bring the first shape back. Start() has
 * to save the initial shapes before anything changes them.
 */
#include "game/enemies/senses/EnemyTargetDetector.h"

#include "engine/content/Register.h"
#include "framework/utilities/Helper.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/brains/EnemyBaseAttackBrain.h"
#include "game/enemies/culling/CullChecker.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/world/zones/EnemySpawnZone.h"

namespace Pelanor {

REGISTER(EnemyTargetDetector, m_TriggerEventLauncher, m_KeepTargetOnceDetected, m_UpdateDetectionColliderWhenAlerted,
         m_UpdatedColliderCenter, m_UpdatedColliderRadius, m_UpdateDetectionForWholeGroup, m_UseFlightGroundDetection,
         m_FlightGroundTriggerEventLauncher, m_MinHeightForFlightGroundDetection,
         m_DisableBodyColliderDuringFlightGroundDetection, m_AdditionalBodyTriggerEventLaunchers,
         m_ToggleDetectorObjectsWithFlightState, GetCurrentColliderInfo);

namespace {

// Events from a volume whose object is inactive are ignored, so an exit reported by a volume that
// was just switched off does not remove the crab from the list.
Ref<PlayerEntity> CrabOf(Ref<SceneObject> volume, Ref<Collider> other)
{
    return volume && volume->IsActiveInHierarchy() && other ? other->GetComponent<PlayerEntity>() : nullptr;
}

} // namespace

void EnemyTargetDetector::OnCreate() { _enemyEntity = GetComponentInParent<EnemyEntity>(); }

void EnemyTargetDetector::OnEnable()
{
    // Set directly rather than through SetTarget(), so a re-enabled enemy starts without a target
    // and without raising events.
    CurrentTarget = nullptr;
    _detectedTargets.clear();
}

void EnemyTargetDetector::Start()
{
    _spawnZone = GetComponentInParent<EnemySpawnZone>();
    _cullChecker = GetComponent<CullChecker>();
    _hasCullChecker = static_cast<bool>(_cullChecker);
    Listen(m_TriggerEventLauncher);
    if (m_UseFlightGroundDetection)
        ListenToFlightVolumes();

    _sphereCollider = m_TriggerEventLauncher->GetComponent<SphereCollider>();
    // Without a sphere, setup ends here: the volumes still report crabs, but there are no alert
    // listeners and no switching by flight height.
    if (!_sphereCollider)
        return;
    _initialColliderCenter = _sphereCollider->Center();
    _initialColliderRadius = _sphereCollider->Radius();
    if (m_UseFlightGroundDetection && m_FlightGroundTriggerEventLauncher)
        _flightGroundCollider = m_FlightGroundTriggerEventLauncher->GetComponent<Collider>();
    if (_flightGroundCollider) {
        _flightGroundInitialColliderCenter = _flightGroundCollider->Center();
        // Off until Update() finds the enemy high enough.
        SetFlightGroundDetectorActive(false);
    }
    ListenForAlerts();
}

// Takes the sphere's present shape as the one to use when alerted.
void EnemyTargetDetector::GetCurrentColliderInfo()
{
    if (const auto sphere = m_TriggerEventLauncher->GetComponent<SphereCollider>()) {
        m_UpdatedColliderCenter = sphere->Center();
        m_UpdatedColliderRadius = sphere->Radius();
    }
}

Ref<Collider> EnemyTargetDetector::Listen(Ref<Launcher> launcher)
{
    launcher->OnTriggerEnterEvent.Subscribe(this, &EnemyTargetDetector::OnVolumeEntered);
    launcher->OnTriggerExitEvent.Subscribe(this, &EnemyTargetDetector::OnVolumeLeft);
    return launcher->GetComponent<Collider>();
}

void EnemyTargetDetector::ListenToFlightVolumes()
{
    // A missing launcher leaves a null entry, which the code that uses these colliders has to
    // skip.
    for (const auto& launcher : m_AdditionalBodyTriggerEventLaunchers)
        _additionalBodyColliders.push_back(launcher ? Listen(launcher) : nullptr);
    if (m_FlightGroundTriggerEventLauncher)
        Listen(m_FlightGroundTriggerEventLauncher);
}

void EnemyTargetDetector::ListenForAlerts()
{
    // Damage alerts only enemies whose sphere widens when alerted.
    if (m_UpdateDetectionColliderWhenAlerted)
        _enemyEntity->m_Health->DamageEvent.Subscribe(this, [this] { UpdateColliderToAlertedState(true); });
    // The state listener is added even if the sphere does not widen, so the alerted mark still
    // follows the brain.
    _enemyBrain = GetComponent<EnemyBrain>();
    if (_enemyBrain)
        _enemyBrain->OnCurrentStateChange.Subscribe(this, &EnemyTargetDetector::OnStateChanged);
    if (!m_UpdateDetectionColliderWhenAlerted)
        return;
    if (const auto attacker = GetComponent<EnemyBaseAttackBrain>())
        attacker->OnGotHostile.Subscribe(this, [this] { UpdateColliderToAlertedState(false); });
}

// While the enemy is culled or dead, neither its volumes nor its target are updated. A dead target
// is cleared in one update and replaced in a later one.
void EnemyTargetDetector::Update()
{
    if ((_hasCullChecker && !_cullChecker->IsVisible) || _enemyEntity->IsDead)
        return;
    UpdateFlightGroundDetection();
    if (CurrentTarget && CurrentTarget->IsDead)
        SetTarget(nullptr);
    else if (!CurrentTarget)
        SetTarget(FallbackTarget());
}

// The latest crab to enter becomes the target even if another is held. Several volumes may report
// the same crab, hence the unique add.
void EnemyTargetDetector::OnVolumeEntered(Ref<SceneObject> volume, Ref<Collider> other)
{
    if (const Ref<PlayerEntity> crab = CrabOf(volume, other)) {
        AddUnique(_detectedTargets, crab);
        SetTarget(crab);
    }
}

void EnemyTargetDetector::OnVolumeLeft(Ref<SceneObject> volume, Ref<Collider> other)
{
    const Ref<PlayerEntity> crab = CrabOf(volume, other);
    if (!crab)
        return;
    RemoveFirst(_detectedTargets, crab);
    if (crab == CurrentTarget && !m_KeepTargetOnceDetected)
        SetTarget(FallbackTarget());
}

// Crabs are tried in the order they were added. Their position is tested again, as being in the
// list does not prove that they are still inside a volume.
Ref<PlayerEntity> EnemyTargetDetector::FallbackTarget() const
{
    for (const Ref<PlayerEntity>& crab : _detectedTargets)
        if (crab && !crab->IsDead && IsTargetInsideAnyDetector(crab))
            return crab;
    return nullptr;
}

bool EnemyTargetDetector::IsTargetInsideAnyDetector(Ref<PlayerEntity> target) const
{
    if (!target)
        return false;
    const Vec3 position = target->GetTransform()->Position();
    // The distance to the volume may be up to the crab's radius, but at least 0.1. With a radius
    // of 0.5, a crab 0.4 away still counts, as 0.16 <= 0.25; comparing squares saves a square
    // root.
    const float tolerance = std::max(target->EntityRadius, 0.1f);
    const auto holdsTarget = [&](Ref<Collider> volume) {
        return volume && volume->IsActiveAndEnabled() &&
               Math::SqrLength(volume->ClosestPoint(position) - position) <= tolerance * tolerance;
    };
    return holdsTarget(_sphereCollider) || holdsTarget(_flightGroundCollider) ||
           std::ranges::any_of(_additionalBodyColliders, holdsTarget);
}

void EnemyTargetDetector::SetTarget(Ref<PlayerEntity> target)
{
    TargetFoundEvent.Raise();
    if (target.GetObject() == CurrentTarget.GetObject())
        return;
    // The target is stored and the sphere alerted before OnTargetChanged, so its listeners see the
    // new state. Losing a target does not narrow the sphere; that is left to OnStateChanged().
    CurrentTarget = target;
    if (target)
        UpdateColliderToAlertedState(true);
    OnTargetChanged.Raise();
}

void EnemyTargetDetector::OnStateChanged(EnemyState* state)
{
    if (state->IsAlertedState())
        UpdateColliderToAlertedState(true);
    else
        ResetSphereCollider(dynamic_cast<EnemyBaseIdleState*>(state) != nullptr);
}

// The exchange lets only the first call through until a reset, so repeated hits do not restart the
// delay. Group members are called with false and do not spread the alert further; if this enemy is
// among them, its own call returns at once.
void EnemyTargetDetector::UpdateColliderToAlertedState(bool wholeGroup)
{
    if (std::exchange(_isAlreadyAlerted, true))
        return;
    _gotAlertedAt = Time::Now();
    if (!m_UpdateDetectionColliderWhenAlerted)
        return;
    // Looked up at each alert, not once: a pooled enemy may have been spawned by another zone since.
    if (wholeGroup && m_UpdateDetectionForWholeGroup)
        _spawnZone = GetComponentInParent<EnemySpawnZone>();
    if (wholeGroup && m_UpdateDetectionForWholeGroup && _spawnZone)
        for (const Ref<Entity>& member : _spawnZone->Entities())
            if (const auto detector = member ? member->GetComponent<EnemyTargetDetector>() : nullptr)
                detector->UpdateColliderToAlertedState(false);
    ShapeSphere(m_UpdatedColliderCenter, m_UpdatedColliderRadius);
}

// A reset that comes too early is dropped, not postponed: the sphere keeps its shape until a later
// state change asks again. An idle state forces the reset.
void EnemyTargetDetector::ResetSphereCollider(bool force)
{
    if (!force && Time::Now() - _gotAlertedAt < DELAY_FOR_RESETTING_COLLIDER)
        return;
    _isAlreadyAlerted = false;
    ShapeSphere(_initialColliderCenter, _initialColliderRadius);
}

// Leaves the alerted mark alone, so a reset or a fresh alert can replace this small shape.
void EnemyTargetDetector::ShortenSphereColliderToAvoidDetection() { ShapeSphere(Math::Zero, 0.5f); }

void EnemyTargetDetector::ShapeSphere(Vec3 center, float radius)
{
    if (!_sphereCollider)
        return;
    _sphereCollider->SetCenter(center);
    _sphereCollider->SetRadius(radius);
}

// Height is measured from the enemy's initial position. From y 2 to y 7 it is 5; with a minimum of
// 4 the enemy counts as flying, and the volume's centre is lowered by 5 to stay near the ground.
// The shift starts from the saved centre, so it does not add up over updates.
void EnemyTargetDetector::UpdateFlightGroundDetection()
{
    if (!_flightGroundCollider)
        return;
    const float height = _enemyEntity->GetTransform()->Position().y - _enemyEntity->InitialPosition.y;
    const bool flying = height >= m_MinHeightForFlightGroundDetection;
    SetFlightGroundDetectorActive(flying);
    if (m_DisableBodyColliderDuringFlightGroundDetection)
        SetBodyDetectorsActive(!flying);
    if (flying)
        _flightGroundCollider->SetCenter(Helper::AddY(_flightGroundInitialColliderCenter, -height));
}

void EnemyTargetDetector::SetFlightGroundDetectorActive(bool active) { SwitchVolume(_flightGroundCollider, active); }

void EnemyTargetDetector::SetBodyDetectorsActive(bool active)
{
    SwitchVolume(_sphereCollider, active);
    for (const Ref<Collider>& volume : _additionalBodyColliders)
        SwitchVolume(volume, active);
}

void EnemyTargetDetector::SwitchVolume(Ref<Collider> volume, bool on) const
{
    if (!volume)
        return;
    volume->SetEnabled(on);
    // Switching the object too makes CrabOf() ignore this volume's events while it is off.
    if (m_ToggleDetectorObjectsWithFlightState)
        volume->SetObjectActive(on);
}

} // namespace Pelanor
