/*
 * Holds what rewards share: sending a claim card to the inventory button, and filtering a reward
 * list by validity.
 */
#include "game/data/rewards/IRewardData.h"

#include "engine/content/Register.h"
#include "engine/ui/RectTransform.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/ui/bottombar/BottomBarRefHolder.h"

namespace Pelanor {
namespace RewardData {

REGISTER(IRewardData);

void IRewardData::SendToInventory(Ref<RewardClaimCardView> card)
{
    if (card && BottomBarRefHolder::Instance)
        card->SendRewardCard(BottomBarRefHolder::Instance->InventoryButton());
}

} // namespace RewardData

RewardList RewardDataHelper::GetValidRewards(const RewardList& rewards)
{
    RewardList valid = rewards;
    // Only a reward that also implements IValidationChecker can drop out. For others, and for null
    // entries, the cast gives null and they stay.
    std::erase_if(valid, [](const std::shared_ptr<IRewardData>& reward) {
        const auto* checker = dynamic_cast<const IValidationChecker*>(reward.get());
        return checker && !checker->IsValid();
    });
    return valid;
}

} // namespace Pelanor
