#pragma once

#include "engine/physics/Collider.h"
#include "game/boot/layers/GameLayerTag.h"

namespace Pelanor {

/// Tells who stands inside its colliders at one moment. They need not be enabled.
class InstantHitboxCollider : public Component {
    ENGINE_TYPE(InstantHitboxCollider, Component)

public:
    /// Replaces what the list holds.
    template<class T>
    void GetOverlappingEntities(std::vector<Ref<T>>& entities) const
    {
        entities.clear();
        for (const Ref<Collider>& collider : Overlapping())
            if (const Ref<T> entity = collider->GetComponent<T>())
                AddUnique(entities, entity);
    }

    template<class T>
    Ref<T> GetOverlappingEntity() const
    {
        for (const Ref<Collider>& collider : Overlapping())
            if (const Ref<T> entity = collider->GetComponent<T>())
                return entity;
        return {};
    }

private:
    const std::vector<Ref<Collider>>& Overlapping() const;

    /// Kept between queries so that filling it allocates nothing.
    mutable std::vector<Ref<Collider>> _collidersHit;
    std::vector<Ref<Collider>> m_Colliders;
    GameLayerTag::GameLayerMask m_LayerMask;
};

} // namespace Pelanor
