/*
 * Declares two rewards that each wrap one data object and forward to it for granting and for the
 * icon. Neither may be given secretly, and one also supplies its own effect for the claim card.
 */
#pragma once

#include "game/data/rewards/IRewardData.h"

namespace Pelanor {

namespace Data {
class HealingPadData;
class LeftClawData;
} // namespace Data
using Data::HealingPadData;
using Data::LeftClawData;

/// The artificial left claw, and with it the second weapon slot.
class ClawRewardData : public IRewardData {
    ENGINE_TYPE(ClawRewardData, IRewardData)

public:
    void GiveReward() override;
    Ref<Sprite> GetRewardIcon() const override;
    std::string GetName() const override;
    bool CanBeGivenSecretly() const override { return false; }

    // Must be set before the reward is granted or its icon is read, since both go straight to it.
    Ref<LeftClawData> m_leftClawData;
};

class HealingPadRewardData : public IRewardData {
    ENGINE_TYPE(HealingPadRewardData, IRewardData)

public:
    void GiveReward() override;
    Ref<Sprite> GetRewardIcon() const override;
    std::string GetName() const override;
    bool CanBeGivenSecretly() const override { return false; }
    void RewardGrantEffect(Ref<RewardClaimCardView> card) override;

    Ref<HealingPadData> m_HealingPadData;
};

} // namespace Pelanor
