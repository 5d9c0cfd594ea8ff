/*
 * Throws a pooled pickup in an arc to a target and releases it on landing. A currency without a
 * pool key, or a pool that yields nothing, means no throw.
 */
#include "game/world/bases/PlayerResourceDrop.h"

#include "engine/content/Register.h"
#include "engine/tween/Tween.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/data/currencies/Currency.h"
#include "game/data/pools/ObjectPoolLibrary.h"

namespace Pelanor {

REGISTER(PlayerResourceDrop, m_DropDuration);

void PlayerResourceDrop::DropResource(Ref<Currency> currency, Ref<Transform> targetTransform)
{
    constexpr float Height = 4;
    if (!currency->DropItemPoolKey)
        return;
    const Ref<BaseCollectible> pickup =
        ObjectPoolLibrary::Instance->GetPooledItem<BaseCollectible>(currency->DropItemPoolKey);
    if (!pickup)
        return;
    // So that the crab cannot catch it on the way.
    pickup->SetAsCollected();

    const Ref<Transform> thrown = pickup->GetTransform();
    const Vec3 from = GetTransform()->Position();
    // Read once, so a target that moves during the flight is not followed.
    const Vec3 to = targetTransform->Position();
    // The rise takes the first half and the fall the second: at 0.5 s that is 0.25 s each, with
    // the peak 4 units above the start, however high the target lies.
    const float half = m_DropDuration / 2;
    thrown->SetPosition(from);
    Sequence::Create(pickup)
        .Insert(0, Tween::MoveX(thrown, to.x, m_DropDuration).SetEase(Ease::Linear))
        .Insert(0, Tween::MoveZ(thrown, to.z, m_DropDuration).SetEase(Ease::Linear))
        .Insert(0, Tween::MoveY(thrown, from.y + Height, half).SetEase(Ease::OutSine))
        .Insert(half, Tween::MoveY(thrown, to.y, half).SetEase(Ease::InSine))
        .OnComplete(pickup, &BaseCollectible::Release);
}

} // namespace Pelanor
