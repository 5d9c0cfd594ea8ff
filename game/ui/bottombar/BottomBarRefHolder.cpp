/*
 * Registers the holder with the button transforms that its getters hand out.
 */
#include "game/ui/bottombar/BottomBarRefHolder.h"

#include "engine/content/Register.h"
#include "engine/ui/RectTransform.h"

namespace Pelanor {

REGISTER(BottomBarRefHolder, m_ShopButton, m_InventoryButton, m_PlayerUpgradeButton, m_ResearchButton,
         m_DungeonHubButton);

} // namespace Pelanor
