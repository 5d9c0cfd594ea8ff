/*
 * Raises a stat by a flat addition or a multiplier, then has all stats recalculated. The mode also
 * decides how the value is shown, as a plain number or as a percentage.
 */
#include "game/data/rewards/StatBoostRewardData.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/stats/UpgradableStatSo.h"

namespace Pelanor {

REGISTER(StatBoostRewardData, m_TargetStat, m_Mode, m_Value);

void StatBoostRewardData::GiveReward()
{
    if (!m_TargetStat) {
        Log::Error("StatBoostRewardData: no target stat assigned; reward skipped.");
        return;
    }
    if (m_Mode == StatBoostMode::Addition)
        m_TargetStat->AddExtraAddition(m_Value);
    else
        m_TargetStat->AddExtraMultiplier(m_Value);
    // Must follow the change above, so that the recalculation takes the new boost into account.
    StatsManager::Instance->CalculateStats();
}

Ref<Sprite> StatBoostRewardData::GetRewardIcon() const
{
    if (!m_TargetStat)
        return {};
    // The stat's dedicated icon wins; its general one is the fallback.
    return m_TargetStat->StatIcon ? m_TargetStat->StatIcon : m_TargetStat->Icon;
}

int64_t StatBoostRewardData::GetRewardAmount() const
{
    // A multiplier counts in percent, so 0.25 gives 25; an addition of 2.6 rounds to 3.
    return Numbers::RoundToLong(m_Mode == StatBoostMode::Addition ? m_Value : m_Value * 100);
}

std::string StatBoostRewardData::GetRewardText() const
{
    // An addition prints the unrounded value, so its text can differ from GetRewardAmount.
    if (m_Mode == StatBoostMode::Addition)
        return Format::Composite("+{0} {1}", m_Value, GetLocalizedName());
    return Format::Composite("+{0}% {1}", GetRewardAmount(), GetLocalizedName());
}

std::string StatBoostRewardData::GetName() const { return m_TargetStat ? m_TargetStat->Label : "StatBoostRewardData"; }

std::string StatBoostRewardData::GetLocalizedName() const
{
    return m_TargetStat ? m_TargetStat->LocalizedLabel.GetOr(GetName()) : GetName();
}

} // namespace Pelanor
