/*
 * Computes a dungeon's scene list and tier rewards, checks its content settings and hands entry
 * over to DungeonManager. Each reward is a base amount multiplied by the chosen tier's own factor
 * and rounded in ScaleBudget. Validate stops at a scene error; otherwise it collects the remaining
 * problems, including those of the rewards, in one pass.
 */
#include "game/dungeons/DungeonLevel.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Sprite.h"
#include "game/data/currencies/Currency.h"
#include "game/dungeons/DungeonManager.h"

namespace Pelanor::Data {

REGISTER(DungeonLevel, m_DungeonName, m_LocalizedDungeonName, m_TimeLimitSeconds, m_HomeArea, m_BossIcon,
         m_SceneGroupLabel, m_EssentialSceneRef, m_OtherSceneRefs, m_EnemyGroupLabel, m_TierSet,
         m_RegularRewardCurrency, m_RegularRewardBudget, m_PrimaryRewardCurrency, m_PrimaryRewardBudget,
         m_SpecialRewardCurrency, m_SpecialRewardAmount, m_TicketCurrency);

std::vector<SceneRef> DungeonLevel::GetAllSceneRefs() const
{
    std::vector<SceneRef> scenes = m_OtherSceneRefs;
    // Without an essential scene the list is just the other scenes, which may be empty.
    if (m_EssentialSceneRef)
        scenes.push_back(m_EssentialSceneRef);
    return scenes;
}

int64_t DungeonLevel::ScaleBudget(int64_t budget, float multiplier)
{
    // Widened to double before multiplying, as a float can't hold every large whole number: a
    // budget of 16777217 would lose its last unit.
    const double product = static_cast<double>(budget) * multiplier;
    // NaN, infinite, zero and negative products all give 0. A budget of 5 at multiplier 0.5 makes
    // 2.5, which rounds to 2.
    return std::isfinite(product) && product > 0 ? Numbers::RoundToLong(product) : 0;
}

int64_t DungeonLevel::GetRegularReward(int tierIndex) const
{
    return ScaleBudget(m_RegularRewardBudget, GetTier(tierIndex).RegularRewardMultiplier);
}

int64_t DungeonLevel::GetPrimaryReward(int tierIndex) const
{
    return ScaleBudget(m_PrimaryRewardBudget, GetTier(tierIndex).PrimaryRewardMultiplier);
}

int64_t DungeonLevel::GetSpecialReward(int tierIndex) const
{
    return ScaleBudget(m_SpecialRewardAmount, GetTier(tierIndex).SpecialRewardMultiplier);
}

bool DungeonLevel::ContainsReference(const std::vector<Ref<DungeonLevel>>& dungeons, Ref<DungeonLevel> dungeon)
{
    return Contains(dungeons, dungeon);
}

void DungeonLevel::Enter()
{
    // Before the manager is loaded no list holds the dungeon; reading through a missing manager would crash.
    if (DungeonManager::Instance && ContainsReference(DungeonManager::Instance->Dungeons(), this))
        DungeonManager::Instance->EnterDungeon(this, 0, false);
    else
        Log::Error("[DungeonLevel] '{}' is not registered in DungeonManager's dungeon list.", Name());
}

void DungeonLevel::Validate(Problems& problems) const
{
    // The two scene checks return at once, so the problems below are reported only when both have
    // passed.
    if (!m_EssentialSceneRef)
        return problems.Error("Essential scene is not set.");
    if (Contains(m_OtherSceneRefs, m_EssentialSceneRef))
        return problems.Error("The essential scene is also in the Other Scenes list. Remove it from Other Scenes.");

    if (!HasSceneGroupLabel())
        problems.Error("Scene group label is not set.");
    // Area numbers start at 1; GetHubState reports a dungeon with a lower one as locked.
    if (m_HomeArea.AreaNumber < 1)
        problems.Error("Home area is not set: the Dungeon Hub cannot place this dungeon.");
    ValidateRewards(problems);
    // The labels are compared only once the enemy label is set, so two empty ones are reported as
    // unset and not as equal.
    if (!HasEnemyGroupLabel())
        problems.Error("Enemy group label is not set.");
    else if (m_EnemyGroupLabel == m_SceneGroupLabel)
        problems.Error("Scene group label and enemy group label must differ: each label names its own group.");
}

void DungeonLevel::ValidateRewards(Problems& problems) const
{
    if (!m_TierSet)
        problems.Error("Tier set is not set.");
    else if (TierCount() == 0)
        problems.Error("Tier set '{}' has no tiers.", m_TierSet->Name());

    // A budget of 0 or less passes without a currency.
    if (m_RegularRewardBudget > 0 && !m_RegularRewardCurrency)
        problems.Error("Regular reward budget is set but its currency is not.");
    if (m_PrimaryRewardBudget > 0 && !m_PrimaryRewardCurrency)
        problems.Error("Primary reward budget is set but its currency is not.");
    if (m_SpecialRewardAmount > 0 && !m_SpecialRewardCurrency)
        problems.Error("Special reward amount is set but its currency is not.");

    // Two unset currencies are not one currency: a dungeon that pays no special reward and is free to enter is fine.
    if (m_TicketCurrency && m_SpecialRewardCurrency == m_TicketCurrency)
        problems.Error("The Special reward currency must not be the entry ticket.");
    // A warning only, since a dungeon without a ticket currency can still be entered.
    if (!m_TicketCurrency)
        problems.Warning("Ticket currency is not set; entering and sweeping will be free.");
}

} // namespace Pelanor::Data
