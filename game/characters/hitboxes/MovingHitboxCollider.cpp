/*
 * Brings two sources of contact together, trigger events and one overlap query at the start of
 * tracking. Both go through OnEntered, which finds the entity and hands it to OnTouched, where the
 * derived class filters repeats and raises its event. The launcher objects are active just while
 * tracking is on.
 */
#include "game/characters/hitboxes/MovingHitboxCollider.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/characters/hitboxes/HitboxUtil.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

REGISTER(MovingHitboxBase);

void MovingHitboxBase::OnCreate()
{
    Prepare();
    // Passes the flag instead of false, so that tracking begun before creation is not switched off
    // here.
    SetTracking(_hasStartedTracking);
}

/// When the trigger shares the hitbox's object, and that starts inactive, tracking begins before creation.
void MovingHitboxBase::Prepare()
{
    // Creation and StartTracking both come here; a second pass would subscribe again and handle
    // each touch twice.
    if (std::exchange(_isPrepared, true))
        return;
    _selfColliders = GetComponentsInChildren<Collider>(Inactive::Include);
    for (const Ref<TriggerEventLauncher>& launcher : Launchers())
        launcher->OnTriggerEnterEvent.Subscribe(this,
                                                [this](Ref<SceneObject>, Ref<Collider> other) { OnEntered(other); });
}

void MovingHitboxBase::StartTracking()
{
    Prepare();
    // Cleared before the launchers go live, so that no hit of the new run is forgotten.
    ForgetHits();
    SetTracking(true);

    // A copy, since whoever hears of a hit may run a query of their own.
    _alreadyOverlappedColliders = HitboxUtil::CollectOverlap(_selfColliders, StartLayers());
    // Goes by index and reads the count each time, since a listener may restart tracking and so
    // replace this list.
    for (int i = 0; i < Count(_alreadyOverlappedColliders); ++i)
        OnEntered(_alreadyOverlappedColliders[i]);
}

void MovingHitboxBase::StopTracking() { SetTracking(false); }

void MovingHitboxBase::SetTracking(bool tracking)
{
    _hasStartedTracking = tracking;
    for (const Ref<TriggerEventLauncher>& launcher : Launchers())
        launcher->SetObjectActive(tracking);
}

void MovingHitboxBase::OnEntered(Ref<Collider> other)
{
    // Also silences the rest of the starting overlaps when a listener stops tracking at an early
    // hit.
    if (!_hasStartedTracking)
        return;
    if (const Ref<Entity> entity = other->GetComponent<Entity>())
        OnTouched(entity, other->Layer());
}

REGISTER(MovingHitboxCollider, m_TriggerEventLauncher, m_LayerMask);

void MovingHitboxCollider::OnTouched(Ref<Entity> entity, int layer)
{
    // The layer is tested first, so touching a collider on another layer does not mark the entity
    // as hit, and it can still be reported later.
    if (m_LayerMask.GetChosenLayerMask().Contains(layer) && AddUnique(AlreadyHitEntities, entity))
        OnEntityCollided.Raise(entity);
}

REGISTER(MovingHitboxColliders, m_TriggerEventLaunchers);

void MovingHitboxColliders::OnTouched(Ref<Entity> entity, int)
{
    const Ref<EnemyEntity> enemy = entity.As<EnemyEntity>();
    // Anything but an enemy skips the list, and so is reported on each touch.
    if (!enemy || AddUnique(AlreadyHitEnemies, enemy))
        OnEnemyCollided.Raise(entity);
}

} // namespace Pelanor
