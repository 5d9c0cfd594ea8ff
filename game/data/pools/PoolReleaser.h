#pragma once

#include "engine/scene/ObjectPool.h"
#include "game/Prelude.h"

#include <memory>

namespace Pelanor {

using SceneObjectPool = ObjectPool<SceneObject>;

/// Returns a pooled object to its pool, by itself after a while or when asked.
class PoolReleaser : public Component {
    ENGINE_TYPE(PoolReleaser, Component)

public:
    void SetParentPool(std::weak_ptr<SceneObjectPool> pool) { _myPool = std::move(pool); }
    /// Without a pool the object is only deactivated.
    void Release();

    bool AutoRelease = true;
    float DisableTimer = 3;

private:
    void OnEnable() override;
    void OnDisable() override { _delay.Stop(); }

    std::weak_ptr<SceneObjectPool> _myPool;
    RoutineHandle _delay;
};

} // namespace Pelanor
