#include "game/characters/hitboxes/HitboxUtil.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Pelanor {

const std::vector<Ref<Collider>>& HitboxUtil::CollectOverlap(std::span<const Ref<Collider>> hitboxColliders,
                                                             LayerMask layerMask)
{
    static std::vector<Ref<Collider>> buffer, results;

    results.clear();
    for (const Ref<Collider>& part : hitboxColliders) {
        if (!part)
            continue;
        Physics::Overlap(buffer, *part, layerMask);
        for (const Ref<Collider>& other : buffer)
            AddUnique(results, other);
    }
    return results;
}

} // namespace Pelanor
