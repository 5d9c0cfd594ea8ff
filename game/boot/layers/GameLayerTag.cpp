/*
 * Turns a `LayerMaskType` choice into the mask held by the shared `GameLayerTag` asset, looked up
 * at each call, so the asset must exist before the first one.
 */
#include "game/boot/layers/GameLayerTag.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(GameLayerTag, m_PlayerLayerMask, m_GroundLayerMask, m_GroundWaterLayerMask, m_ObstacleMask, m_EnemyLayerMask,
         m_BotLayerMask, m_PlayerLayer, m_WaterLayer, m_GroundLayer, m_UILayer, m_UIPreviewLayer, PlayerTag, WaterTag,
         BotTag);

LayerMask GameLayerTag::GameLayerMask::GetChosenLayerMask() const
{
    switch (LayerMask) {
    case LayerMaskType::Enemy: return Instance->EnemyLayerMask();
    case LayerMaskType::Player: return Instance->PlayerLayerMask();
    case LayerMaskType::PlayerEnemyBoth: return Instance->PlayerLayerMask() | Instance->EnemyLayerMask();
    }
    // Reached when the stored number matches none of the enumerators; the caller then gets a
    // default-built mask.
    return {};
}

} // namespace Pelanor
