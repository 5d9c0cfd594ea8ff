/*
 * Turns keys set on an objective into something the camera can look at, and asks the focus
 * controller for a timed look at it. One kind of target resolves a single object, the other a prey
 * zone and the creatures around it. Both turn to the ship when the key belongs to another chapter,
 * and yield null when nothing can be resolved, in which case no focus starts.
 */
#include "game/objectives/targets/FocusTargets.h"

#include "engine/content/Register.h"
#include "game/characters/Entity.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"
#include "game/world/zones/PreyZone.h"

#include <limits>

namespace Pelanor {

namespace {

void FocusFor(Ref<Transform> target, float seconds)
{
    // The controller may be absent, and a null target would still run through the timed wait and
    // its completion event.
    if (target && FocusObjectController::Instance)
        FocusObjectController::Instance->FocusObjectAndGetBack(target, seconds);
}

// Goes one step along the connections, not on to the neighbours of neighbours. The list is a copy,
// so removing null entries leaves the zone's own list untouched, and callers may use each entry
// unchecked.
std::vector<Ref<Entity>> EntitiesAround(const PreyZone& zone)
{
    std::vector<Ref<Entity>> entities = zone.Entities();
    for (const Ref<PreyZone>& connected : zone.ConnectedPreyZones())
        entities.insert(entities.end(), connected->Entities().begin(), connected->Entities().end());
    std::erase(entities, nullptr);
    return entities;
}

} // namespace

REGISTER(ObjectiveFocusOnTransform, m_FocusTransformKey, m_Delay);
REGISTER(ObjectiveFocusOnEntity, m_FocusPreyZoneKey, m_Delay);

void ObjectiveFocusOnTransform::Focus() { FocusFor(GetFocusTransform(), m_Delay); }

Ref<Transform> ObjectiveFocusOnTransform::GetFocusTransform() const
{
    return m_FocusTransformKey ? m_FocusTransformKey->GetTransformOrCurrentChapterShip() : nullptr;
}

void ObjectiveFocusOnEntity::Focus() { FocusFor(GetFocusTransform(), m_Delay); }

Ref<Transform> ObjectiveFocusOnEntity::GetFocusTransform() const
{
    // Null for a missing key, for a key of another chapter, and for a zone that is not found in
    // this one; ShipIfElsewhere tells these apart.
    const Ref<PreyZone> zone = Zone();
    if (!zone)
        return ShipIfElsewhere();
    const std::vector<Ref<Entity>> entities = EntitiesAround(*zone);
    return entities.empty() ? zone->GetTransform() : entities.front()->GetTransform();
}

Ref<Transform> ObjectiveFocusOnEntity::GetClosestFocusTransform(Vec3 position) const
{
    const Ref<PreyZone> zone = Zone();
    if (!zone)
        return ShipIfElsewhere();

    // The zone is the answer until a living creature beats the maximum distance. With a dead one
    // at 3 and living ones at 8 and 5, the result moves from the zone to 8 and then to 5. On a tie
    // the earlier one stays.
    Ref<Transform> closest = zone->GetTransform();
    float shortest = std::numeric_limits<float>::max();
    for (const Ref<Entity>& entity : EntitiesAround(*zone)) {
        const float distance = Math::Distance(entity->GetTransform()->Position(), position);
        if (!entity->IsDead && distance < shortest) {
            shortest = distance;
            closest = entity->GetTransform();
        }
    }
    return closest;
}

Ref<PreyZone> ObjectiveFocusOnEntity::Zone() const
{
    return m_FocusPreyZoneKey ? m_FocusPreyZoneKey->GetComponentForCurrentChapter<PreyZone>() : nullptr;
}

Ref<Transform> ObjectiveFocusOnEntity::ShipIfElsewhere() const
{
    // A zone that should be in this chapter but was not found gives null, so the camera is not
    // sent to the ship by mistake.
    if (!m_FocusPreyZoneKey || m_FocusPreyZoneKey->BelongsToCurrentChapter())
        return {};
    return ObjectiveGameObjectKey::GetCurrentChapterShipTransform();
}

} // namespace Pelanor
