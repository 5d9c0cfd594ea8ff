#pragma once

#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

/// Names a pool, by the asset's name, and says what it holds.
class ObjectPoolKey : public Asset {
    ENGINE_TYPE(ObjectPoolKey, Asset)

public:
    void Validate(Problems& problems) const override;

    Engine::Prefab<> Prefab;
    /// Taken when the pool is made; their own releasers bring them back.
    int m_PreWarmCount = 0;
    int m_DefaultCapacity = 10;
    int m_MaxCapacity = 100;
};

/// The keys that are pooled for the whole game.
class ObjectPoolItemSO : public Asset {
    ENGINE_TYPE(ObjectPoolItemSO, Asset)

public:
    std::vector<Ref<ObjectPoolKey>> m_ObjectPoolItems;
};

/// The keys that are pooled while one chapter or dungeon is loaded.
class ObjectPoolChapterSet : public Asset {
    ENGINE_TYPE(ObjectPoolChapterSet, Asset)

public:
    const std::vector<Ref<ObjectPoolKey>>& ObjectPoolItems() const { return m_ObjectPoolItems; }

private:
    std::vector<Ref<ObjectPoolKey>> m_ObjectPoolItems;
};

/// Effects that the level's warm-up plays once, out of sight.
class PreloadAssetsContainer : public Asset {
    ENGINE_TYPE(PreloadAssetsContainer, Asset)

public:
    std::vector<Prefab<ParticleSystem>> m_PreloadAssets;
};

} // namespace Pelanor
