/*
 * Keeps the physics layers, layer masks and tags in one singleton asset, so that game code reads
 * them by name. The masks and layer numbers are private and read through accessors, while the tags
 * are plain public strings. A component that needs a configurable choice holds a `GameLayerMask`,
 * which stores just the choice and resolves it through the singleton when asked.
 */
#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "framework/utilities/LayerPicker.h"
#include "game/Prelude.h"

namespace Pelanor {

/// The physics layers and tags that the game's code asks for.
class GameLayerTag : public ScriptableSingletonBase<GameLayerTag> {
    ENGINE_TYPE(GameLayerTag, Asset)

public:
    ENGINE_NESTED_ENUM(LayerMaskType, Enemy = 0, Player = 1, PlayerEnemyBoth = 2);

    /// Which characters a hit may touch: `{LayerMask: Enemy}`.
    struct GameLayerMask {
        // Written with `Engine::` because the field below is also called `LayerMask` and hides the
        // type inside this struct.
        Engine::LayerMask GetChosenLayerMask() const;

        LayerMaskType LayerMask = LayerMaskType::Enemy;

        FIELDS(LayerMask)
    };

    LayerMask PlayerLayerMask() const { return m_PlayerLayerMask; }
    LayerMask GroundLayerMask() const { return m_GroundLayerMask; }
    LayerMask GroundWaterLayerMask() const { return m_GroundWaterLayerMask; }
    LayerMask ObstacleMask() const { return m_ObstacleMask; }
    LayerMask EnemyLayerMask() const { return m_EnemyLayerMask; }
    LayerMask BotLayerMask() const { return m_BotLayerMask; }

    int PlayerLayer() const { return m_PlayerLayer; }
    int WaterLayer() const { return m_WaterLayer; }
    int GroundLayer() const { return m_GroundLayer; }
    int UILayer() const { return m_UILayer; }
    int UIPreviewLayer() const { return m_UIPreviewLayer; }

private:
    LayerMask m_PlayerLayerMask, m_GroundLayerMask, m_GroundWaterLayerMask, m_ObstacleMask, m_EnemyLayerMask,
        m_BotLayerMask;
    LayerPicker m_PlayerLayer = 6, m_WaterLayer = 6, m_GroundLayer = 4, m_UILayer = 5, m_UIPreviewLayer = 18;

public:
    std::string PlayerTag, WaterTag, BotTag;
};

} // namespace Pelanor
