#pragma once

#include "game/Prelude.h"

namespace Engine {
class Camera;
}

namespace Pelanor {

/// Stops drawing the world while a screen covers all of it.
class InventoryQualitySettingHandler : public Component {
    ENGINE_TYPE(InventoryQualitySettingHandler, Component)

public:
    static inline Ref<InventoryQualitySettingHandler> Instance;

    /// Five frames later.
    void ChangeQualitySettingsForUI();
    void ChangeQualitySettingsForGame();
    /// Notes the quality levels for play and for screens; the two switches leave the level alone.
    void InitializeQualitySettings();

private:
    void OnCreate() override { Instance = this; }
    static int GetMainMenuQualityLevelIndex();

    Ref<Camera> m_Camera;
    LayerMask m_GameplayLayerMask, m_UILayerMask;

    RoutineHandle _pendingSwitch;
    int _gameplayQualitySettings = 0, _uiQualitySettings = 0;
    bool _initialized = false;
};

} // namespace Pelanor
