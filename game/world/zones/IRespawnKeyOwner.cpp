/*
 * Finds respawn keys that would collide by comparing the sibling indices of the key owners inside
 * one area, an area being a direct child of the object that holds the `AreaManagerHelper`.
 */
#include "game/world/zones/IRespawnKeyOwner.h"

#include "engine/content/Register.h"
#include "game/world/areas/Area.h"

namespace Pelanor {

void ValidateRespawnKey(const Component& owner, Problems& problems)
{
    const Ref<AreaManagerHelper> registry = owner.GetComponentInParent<AreaManagerHelper>();
    if (!registry)
        return;
    const Ref<Transform> own = owner.GetTransform();
    for (const Ref<Transform>& area : registry->GetTransform()->Children()) {
        if (!own->IsChildOf(area))
            continue;
        for (const Ref<IRespawnKeyOwner>& other : area->GetComponentsInChildren<IRespawnKeyOwner>(Inactive::Include)) {
            const Ref<Transform> theirs = other.As<Component>()->GetTransform();
            // The parents are not compared: child 2 of one parent clashes with child 2 of another
            // in the same area.
            if (theirs != own && other->HasRespawnKey() && theirs->SiblingIndex() == own->SiblingIndex())
                problems.Error("shares its respawn key with {}: both are child {}", theirs->Path(),
                               own->SiblingIndex());
        }
    }
}

} // namespace Pelanor
