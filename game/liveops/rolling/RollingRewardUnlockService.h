#pragma once

#include "game/liveops/rolling/RollingRewardData.h"

namespace Pelanor {

namespace LiveOpsFeatures::RollingRewardOffer::Services {

/// Unlocks the rolling offer's current entry in the way it asks: at once, by ads, or by a purchase.
class RollingRewardUnlockService : public Lifetime {
public:
    void UnlockFreeReward(RollingRewardData* reward);
    /// `onComplete` hears true once the entry is unlocked; the close of the ad always follows with false.
    void UnlockWithRV(std::shared_ptr<RollingRewardData> reward, Callback<bool> onComplete);
    void UnlockWithIAP(std::shared_ptr<RollingRewardData> reward, Callback<bool> onComplete);
    void UnlockedSuccessful();
    void CleanupPendingUnlock();

private:
    std::shared_ptr<RollingRewardData> _unlockableReward;
    Callback<bool> _onComplete;
};

} // namespace LiveOpsFeatures::RollingRewardOffer::Services

using LiveOpsFeatures::RollingRewardOffer::Services::RollingRewardUnlockService;

} // namespace Pelanor
