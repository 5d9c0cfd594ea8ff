/*
 * Swaps one camera's culling mask between a gameplay set of layers and a UI set. Both switches
 * share one pending routine, so the latest request wins.
 */
#include "game/ui/camera/InventoryQualitySettingHandler.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"

#include <algorithm>
#include <cctype>

namespace Pelanor {

REGISTER(InventoryQualitySettingHandler, m_Camera, m_GameplayLayerMask, m_UILayerMask);

void InventoryQualitySettingHandler::ChangeQualitySettingsForUI()
{
    // A repeated request starts the five-frame wait again instead of queuing a second switch.
    _pendingSwitch.Stop();
    _pendingSwitch = CallAfterFrames(5, [this] { m_Camera->CullingMask = m_UILayerMask; });
}

void InventoryQualitySettingHandler::ChangeQualitySettingsForGame()
{
    // Without this, a UI switch asked for a moment ago would still fire and replace the gameplay
    // mask.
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
    for (const QualityLevel level : EnumValues<QualityLevel>()) {
        std::string name = EnumName(level);
        // A level named "In Ventory" or "INVENTORY" matches; with no match the current level is
        // returned.
        std::erase(name, ' ');
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == "inventory")
            return static_cast<int>(level);
    }
    return static_cast<int>(Rendering::Quality);
}

} // namespace Pelanor
