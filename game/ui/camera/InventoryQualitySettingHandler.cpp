#include "game/ui/camera/InventoryQualitySettingHandler.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"

namespace Pelanor {

REGISTER(InventoryQualitySettingHandler, m_Camera, m_GameplayLayerMask, m_UILayerMask);

void InventoryQualitySettingHandler::ChangeQualitySettingsForUI()
{
    _pendingSwitch.Stop();
    _pendingSwitch = CallAfterFrames(5, [this] { m_Camera->CullingMask = m_UILayerMask; });
}

void InventoryQualitySettingHandler::ChangeQualitySettingsForGame()
{
    _pendingSwitch.Stop();
    m_Camera->CullingMask = m_GameplayLayerMask;
}

void InventoryQualitySettingHandler::InitializeQualitySettings()
{
    if (std::exchange(_initialized, true))
        return;
    _gameplayQualitySettings = static_cast<int>(Rendering::Quality);
    _uiQualitySettings = GetMainMenuQualityLevelIndex();
}

int InventoryQualitySettingHandler::GetMainMenuQualityLevelIndex()
{
    // The renderer has no level of its own for the inventory.
    return static_cast<int>(Rendering::Quality);
}

} // namespace Pelanor
