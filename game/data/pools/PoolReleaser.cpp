/*
 * Returns its object to the parent pool, on request or after a delay begun on enabling; the pool
 * is held weakly and may be gone by then.
 */
#include "game/data/pools/PoolReleaser.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(PoolReleaser, AutoRelease, DisableTimer, Release);

void PoolReleaser::OnEnable()
{
    if (AutoRelease)
        _delay = CallAfter(DisableTimer, &PoolReleaser::Release);
}

void PoolReleaser::Release()
{
    if (const std::shared_ptr<SceneObjectPool> pool = _myPool.lock())
        pool->Release(GetSceneObject());
    else
        SetObjectActive(false);
}

} // namespace Pelanor
