/*
 * Runs the overlap query for the component's colliders and chosen layers.
 */
#include "game/characters/hitboxes/InstantHitboxCollider.h"

#include "engine/content/Register.h"
#include "game/characters/hitboxes/HitboxUtil.h"

namespace Pelanor {

REGISTER(InstantHitboxCollider, m_Colliders, m_LayerMask);

const std::vector<Ref<Collider>>& InstantHitboxCollider::Overlapping() const
{
    // Copied because the shared list is refilled by the next query, whichever hitbox makes it.
    _collidersHit = HitboxUtil::CollectOverlap(m_Colliders, m_LayerMask.GetChosenLayerMask());
    return _collidersHit;
}

} // namespace Pelanor
