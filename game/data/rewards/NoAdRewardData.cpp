/*
 * Grants ad removal through PurchaseManager, while the icon and name come from m_NoAdsData, which
 * must be set before either is read.
 */
#include "game/data/rewards/NoAdRewardData.h"

#include "engine/content/Register.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/shops/catalogue/ShopData.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/ui/bottombar/BottomBarRefHolder.h"

namespace Pelanor {

REGISTER(NoAdRewardData, m_NoAdsData);

void NoAdRewardData::GiveReward() { PurchaseManager::Instance->SetNoAdsAsPurchased(); }

Ref<Sprite> NoAdRewardData::GetRewardIcon() const { return m_NoAdsData->Icon; }

std::string NoAdRewardData::GetName() const { return m_NoAdsData->LocalizedRewardName.GetOr(m_NoAdsData->RewardName); }

void NoAdRewardData::RewardGrantEffect(Ref<RewardClaimCardView> card)
{
    // Goes to the shop button rather than the inventory; without a card or bar nothing is sent.
    if (card && BottomBarRefHolder::Instance)
        card->SendRewardCard(BottomBarRefHolder::Instance->ShopButton());
}

// GetValidRewards drops the reward when this is false. Nothing is cached, so each call asks again.
bool NoAdRewardData::IsValid() const { return PurchaseManager::Instance->IsNoAdsAvailableToPurchase(); }

} // namespace Pelanor
