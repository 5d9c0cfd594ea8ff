/*
 * Registers the pool assets and checks that a key's prefab carries the component that returns its
 * items.
 */
#include "game/data/pools/ObjectPoolKey.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/pools/PoolReleaser.h"

namespace Pelanor {

REGISTER(ObjectPoolKey, Prefab, m_PreWarmCount, m_DefaultCapacity, m_MaxCapacity);
REGISTER(ObjectPoolItemSO, m_ObjectPoolItems);
REGISTER(ObjectPoolChapterSet, m_ObjectPoolItems);
REGISTER(PreloadAssetsContainer, m_PreloadAssets);

void ObjectPoolKey::Validate(Problems& problems) const
{
    // A key without a prefab is passed over here; ObjectPoolLibrary logs it and skips the pool.
    if (Prefab && !Prefab->GetComponent<PoolReleaser>())
        problems.Error("the pooled prefab '{}' has no PoolReleaser", Prefab.path);
}

} // namespace Pelanor
