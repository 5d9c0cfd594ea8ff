/*
 * Checks that an entry can be unlocked in the way asked for and then unlocks it by that way. A
 * free entry unlocks at once, an ad entry in the ad's success callback, and a purchase entry is
 * awaited through its own OnUnlocked event. Refused ad and purchase requests are answered with
 * false right away. Only the purchase way keeps state, a single pending entry with its callback,
 * and a newer request replaces the older one.
 */
#include "game/liveops/rolling/RollingRewardUnlockService.h"

#include "game/shops/ads/AdManager.h"
#include "game/shops/purchases/PurchaseManager.h"

namespace Pelanor {

using UnlockType = RollingRewardData::UnlockType;

void RollingRewardUnlockService::UnlockFreeReward(RollingRewardData* reward)
{
    if (!reward || !reward->CanUnlock() || reward->Type() != UnlockType::Free)
        return Log::Warning("Cannot unlock free reward - invalid reward or unlock type");
    reward->UnlockReward();
    Log::Info("Free reward unlocked: {}", reward->RewardIndex());
}

void RollingRewardUnlockService::UnlockWithRV(std::shared_ptr<RollingRewardData> reward, Callback<bool> onComplete)
{
    // Without an ad layer the request would never answer, so it is refused like a wrong entry.
    if (!reward || !reward->CanUnlock() || reward->Type() != UnlockType::RV || !AdManager::Instance) {
        Log::Warning("Cannot unlock reward with RV - invalid reward or unlock type");
        return onComplete(false);
    }
    // The lambda shares ownership of the entry, so it stays alive through the ad even if the list
    // is rebuilt meanwhile.
    const auto onSuccess = [reward, onComplete] {
        if (reward->HasAdCountRequirement()) {
            const bool reached = reward->IncrementAdCount();
            Log::Info("Ad watched for reward {}: {}/{}", reward->RewardIndex(), reward->WatchedAdCount,
                      reward->RequiredAdCount());
            // The entry needs more ads. With three required, the first two answer false and the
            // third goes on to unlock.
            if (!reached)
                return onComplete(false);
            Log::Info("Reward {} unlocked via RV (target reached)", reward->RewardIndex());
        } else {
            Log::Info("Reward {} unlocked via RV", reward->RewardIndex());
        }
        // Must come before the answer, because the card claims the entry as soon as it hears true.
        reward->UnlockReward();
        onComplete(true);
    };
    AdManager::Instance->ShowRewardedAd(reward->RVAdID(), {this, onSuccess},
                                        {this, [onComplete] { onComplete(false); }});
}

void RollingRewardUnlockService::UnlockWithIAP(std::shared_ptr<RollingRewardData> reward, Callback<bool> onComplete)
{
    if (!reward) {
        Log::Warning("Cannot unlock reward with IAP - no reward given");
        return onComplete(false);
    }
    if (!reward->CanUnlock() || reward->Type() != UnlockType::IAP) {
        // An entry of another type may have no item, so the name is read only if there is one.
        const std::string item = reward->IAPItem() ? reward->IAPItem()->Name() + " (IAPItem)" : "";
        Log::Warning("Cannot unlock reward with IAP - invalid reward or unlock type, {} {}", item,
                     reward->CanUnlock() ? "False" : "True");
        return onComplete(false);
    }
    // There is one slot for a pending purchase. If the earlier entry stayed subscribed, its late
    // unlock would answer the new request.
    if (_unlockableReward)
        _unlockableReward->OnUnlocked.Unsubscribe(this, &RollingRewardUnlockService::UnlockedSuccessful);
    _unlockableReward = reward;
    _onComplete = onComplete;
    // Subscribed before the purchase begins, so an unlock that arrives during the call is not
    // missed. The callback given to the purchase below only handles the false answer.
    reward->OnUnlocked.Subscribe(this, &RollingRewardUnlockService::UnlockedSuccessful);
    PurchaseManager::Instance->InitiatePurchase(reward->IAPItem(), {this, [this, onComplete] {
                                                                        onComplete(false);
                                                                        CleanupPendingUnlock();
                                                                    }});
}

void RollingRewardUnlockService::UnlockedSuccessful()
{
    // A copy: a callback that replaces the slot must not free itself while it runs.
    const Callback<bool> onComplete = _onComplete;
    onComplete(true);
    CleanupPendingUnlock();
}

void RollingRewardUnlockService::CleanupPendingUnlock()
{
    // The entry is needed to unsubscribe, so the pointer is cleared only afterwards.
    if (_unlockableReward)
        _unlockableReward->OnUnlocked.Unsubscribe(this, &RollingRewardUnlockService::UnlockedSuccessful);
    _unlockableReward.reset();
    _onComplete = {};
}

} // namespace Pelanor
