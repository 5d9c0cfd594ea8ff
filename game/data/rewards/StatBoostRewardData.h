/*
 * Describes a reward that changes one stat by a set amount, either as a multiplier or as an
 * addition, and that may be handed out secretly.
 */
#pragma once

#include "game/data/rewards/IRewardData.h"
#include "game/data/stats/UpgradableStatFwd.h"

namespace Pelanor {

ENGINE_ENUM(StatBoostMode, Multiplier = 0, Addition = 1);

/// Raises a stat for good.
class StatBoostRewardData : public IRewardData {
    ENGINE_TYPE(StatBoostRewardData, IRewardData)

public:
    void GiveReward() override;
    Ref<Sprite> GetRewardIcon() const override;
    /// In percent for a multiplier.
    int64_t GetRewardAmount() const override;
    std::string GetRewardText() const override;
    std::string GetName() const override;
    std::string GetLocalizedName() const override;
    bool CanBeGivenSecretly() const override { return true; }

    Ref<UpgradableStatSo> m_TargetStat;
    StatBoostMode m_Mode = StatBoostMode::Multiplier;
    // Its meaning depends on the mode, so change the two together.
    float m_Value = 0.2f;
};

} // namespace Pelanor
