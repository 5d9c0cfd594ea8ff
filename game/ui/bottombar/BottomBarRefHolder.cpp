#include "game/ui/bottombar/BottomBarRefHolder.h"

#include "engine/content/Register.h"
#include "engine/ui/RectTransform.h"

namespace Pelanor {

REGISTER(BottomBarRefHolder, ShopButton, InventoryButton, PlayerUpgradeButton, ResearchButton, DungeonHubButton);

} // namespace Pelanor
