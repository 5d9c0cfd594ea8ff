/*
 * Declares the ad-removal reward, which joins the validity check to the usual reward interface so
 * that list filtering can leave it out.
 */
#pragma once

#include "game/data/rewards/IRewardData.h"

namespace Pelanor {

class NoAdsData;

/// Removes ads; offered only while that can still be bought.
class NoAdRewardData : public IRewardData, public IValidationChecker {
    ENGINE_TYPE(NoAdRewardData, IRewardData)

public:
    void GiveReward() override;
    Ref<Sprite> GetRewardIcon() const override;
    // Overrides the base's 1, as there is no quantity to count.
    int64_t GetRewardAmount() const override { return 0; }
    std::string GetName() const override;
    bool CanBeGivenSecretly() const override { return true; }
    void RewardGrantEffect(Ref<RewardClaimCardView> card) override;
    bool IsValid() const override;

    Ref<NoAdsData> m_NoAdsData;
};

} // namespace Pelanor
