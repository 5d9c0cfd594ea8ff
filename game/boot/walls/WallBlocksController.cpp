/*
 * Compares the player's level with the level of each child wall and opens those that are reached.
 * Start does so silently for walls earned before the scene loaded, while StartAction does it with
 * the full opening after a level-up. Either outcome of StartAction leads to
 * OnLevelUpActionCompleted.
 */
#include "game/boot/walls/WallBlocksController.h"

#include "engine/content/Register.h"
#include "game/boot/walls/WallBlock.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/levels/UserLevelsData.h"

#include <algorithm>

namespace Pelanor {

REGISTER(WallBlocksController, m_Xp, m_LevelsData);

// Tiers count from 0 and levels from 1, so tier 4 is level 5.
int WallBlocksController::PlayerLevel() const { return m_LevelsData->GetCurrentTier(m_Xp->CurrencyInAccount()) + 1; }

std::vector<Ref<WallBlock>> WallBlocksController::WallsToOpen() const
{
    std::vector<Ref<WallBlock>> walls = m_WallBlocks;
    // Filters a copy, so m_WallBlocks stays whole. At level 5, a closed wall of level 5 stays in
    // the result and one of level 6 drops out.
    std::erase_if(walls, [level = PlayerLevel()](auto& wall) { return wall->IsUnlocked || wall->LevelNo() > level; });
    return walls;
}

void WallBlocksController::Start()
{
    m_WallBlocks = GetComponentsInChildren<WallBlock>();
    const auto isReached = [this](const AreaManager::AreaData& area) {
        return area.UnlockLevelNumber <= PlayerLevel();
    };
    if (std::ranges::none_of(AreaManager::Instance->CurrentAreas(), isReached))
        return;
    for (const Ref<WallBlock>& wall : WallsToOpen())
        wall->UnlockImmediate();
}

void WallBlocksController::StartAction()
{
    if (!UnlockNewArea())
        OnLevelUpActionCompleted.Raise();
}

bool WallBlocksController::UnlockNewArea()
{
    // The first call compares with 0. At level 3 it stores 3 and goes on; a second call at level 3
    // returns false.
    if (std::exchange(_lastLevel, PlayerLevel()) == PlayerLevel())
        return false;

    const Action report(this, [this] { OnLevelUpActionCompleted.Raise(); });
    const std::vector<Ref<WallBlock>> walls = WallsToOpen();
    for (const Ref<WallBlock>& wall : walls)
        wall->Unlock(report);
    // With no wall to report, the completion must be raised here.
    if (walls.empty())
        report();
    return true;
}

} // namespace Pelanor
