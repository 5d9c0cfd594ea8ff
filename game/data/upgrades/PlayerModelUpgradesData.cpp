/*
 * Tracks which of the crab's looks has been reached, as one index into the upgrades of all models
 * laid end to end. TrySetProperTier first derives the index from the black-market level; Upgrade
 * then moves it one step if the next look's level is reached. The model's scale is separate and
 * follows the player's XP level.
 */
#include "game/data/upgrades/PlayerModelUpgradesData.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/upgrades/BlackMarketUpgradeData.h"

namespace Pelanor {

REGISTER(PlayerModelUpgradesData, m_PlayerModelsData, m_BlackMarketUpgradeData);

void PlayerModelUpgradesData::OnEnable()
{
    Tier = -1;
    CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
}

std::vector<const PlayerModelUpgradeData*> PlayerModelUpgradesData::AllUpgrades() const
{
    // The pointers lead into m_PlayerModelsData and dangle once its vectors are resized.
    std::vector<const PlayerModelUpgradeData*> upgrades;
    for (const PlayerModelData& model : m_PlayerModelsData)
        for (const PlayerModelUpgradeData& upgrade : model.m_UpgradesData)
            upgrades.push_back(&upgrade);
    return upgrades;
}

int PlayerModelUpgradesData::CurrentBlackMarketLevel() const
{
    return std::min(m_BlackMarketUpgradeData->CurrentMarketLevel(), TotalUpgrade());
}

const PlayerModelUpgradeData* PlayerModelUpgradesData::GetPlayerModelUpgrades(int tier) const
{
    const auto upgrades = AllUpgrades();
    return tier >= 0 && tier < Count(upgrades) ? upgrades[tier] : nullptr;
}

float PlayerModelUpgradesData::GetCurrentPlayerModelScale() const
{
    // Starts at level 0 with scale 1, which remains when no entry qualifies; among equal levels
    // the first entry wins.
    PlayerModelScaleByLevel best;
    for (const PlayerModelData& model : m_PlayerModelsData)
        for (const PlayerModelScaleByLevel& entry : model.m_ScaleByLevelData)
            if (entry.XPLevel > best.XPLevel && entry.XPLevel <= PlayerLevelManager::Instance->CurrentPlayerXPLevel())
                best = entry;
    return best.Scale;
}

void PlayerModelUpgradesData::TrySetProperTier()
{
    if (Tier >= 0)
        return;
    const auto isEarned = [level = CurrentBlackMarketLevel()](auto* upgrade) { return upgrade->m_UnlockAt <= level; };
    // The count minus one is an index: with unlocks at 1, 2 and 4 and level 3, two are earned and
    // Tier becomes 1. This needs m_UnlockAt to rise through the list.
    Tier = static_cast<int>(std::ranges::count_if(AllUpgrades(), isEarned)) - 1;
}

bool PlayerModelUpgradesData::CanUpgrade() const
{
    const PlayerModelUpgradeData* next = GetPlayerModelUpgrades(Tier + 1);
    return next && CurrentBlackMarketLevel() >= next->m_UnlockAt;
}

void PlayerModelUpgradesData::Upgrade()
{
    if (CanUpgrade())
        ++Tier;
}

// Only the top is capped; a negative tier lets TrySetProperTier derive it again.
void PlayerModelUpgradesData::ForceSetTier(int tier) { Tier = std::min(tier, TotalUpgrade() - 1); }

} // namespace Pelanor
