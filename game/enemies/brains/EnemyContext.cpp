/*
 * Gathers the components that an enemy's states work with, looking them up from the brain's object
 * when the brain initializes.
 */
#include "game/enemies/brains/EnemyContext.h"

#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/movement/EnemyRotation.h"
#include "game/enemies/senses/EnemyTargetDetector.h"
#include "game/world/zones/EnemySpawnZone.h"

namespace Pelanor {

void EnemyContext::Initialize(EnemyBrain& brain)
{
    EnemyMovement = brain.GetComponent<Pelanor::EnemyMovement>();
    EnemyRotation = brain.GetComponent<Pelanor::EnemyRotation>();
    // Only the rotation is created when absent; the other lookups are stored as they come.
    if (!EnemyRotation) {
        EnemyRotation = brain.GetSceneObject()->AddComponent<Pelanor::EnemyRotation>();
        Log::Warning("{}: EnemyRotation was missing and has been added at run time. It belongs on the prefab.",
                     brain.Path());
    }
    SelfEntity = brain.GetComponent<EnemyEntity>();
    // Needs SelfEntity, so it must follow that lookup.
    FindZone();
    EnemyTargetDetector = brain.GetComponent<Pelanor::EnemyTargetDetector>();
}

void EnemyContext::FindZone() { PreyZone = SelfEntity->GetComponentInParent<EnemySpawnZone>(); }

} // namespace Pelanor
