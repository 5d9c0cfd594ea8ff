#include "game/shops/catalogue/ShopData.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "sdk/core/User.h"

namespace Pelanor {

REGISTER(BundlePackList, m_UnlockLevel, m_Data);
REGISTER(NoAdsData, RewardName, LocalizedRewardName, Icon);
REGISTER(NoAdPackData, NoAdRewardData, IAPItem_Old, IAPItem, m_IgnoreNoAdPurchase);
REGISTER(ShopData, m_BundlePackList, m_MeatPacksData, m_GemPacksData, m_BlueGemPacksData, m_DiamondPacksData,
         m_KeyPacksData, m_ResearchTicketPacksData, m_DungeonTicketPacksData, m_BossResummonPacksData,
         m_PearlCyanPacksData, m_PearlGreenPacksData, m_PearlPurplePacksData, m_PearlBlackPacksData, m_NoAdPackData);

bool BundlePackList::IsAvailable() const
{
    return PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_UnlockLevel;
}

void BundlePackList::OnEnable()
{
    for (const BundlePack& pack : m_Data)
        if (pack.m_IAPItem)
            pack.m_IAPItem->OnPurchased.Subscribe(this, [pack] { PurchaseManager::OnBundlePackBought(pack); });
}

bool NoAdPackData::GetNoAdsPurchasedState() const { return !m_IgnoreNoAdPurchase && SaveSystem::GetBool(ADS_REMOVED); }

void NoAdPackData::SetNoAdsAsPurchased()
{
    if (m_IgnoreNoAdPurchase)
        return;
    Log::Info("No Ads Got Purchased");
    if (GetNoAdsPurchasedState())
        return;
    Log::Info("No Ads State being saved");
    SaveSystem::SetBool(ADS_REMOVED, true);
    SaveSystem::Save();
    Orvanta::User::SetNoAds(true);
    Orvanta::User::Save();
    if (AdManager::Instance)
        AdManager::Instance->HideBanner();
    OnAdsRemovedPurchased.Raise();
}

void ShopData::OnEnable()
{
    for (const Ref<IAPItem> item : {m_NoAdPackData->IAPItem, m_NoAdPackData->IAPItem_Old})
        if (item)
            item->OnPurchased.Subscribe(this, [] { PurchaseManager::Instance->NoAdPackBought(); });
}

void ShopData::Initialize()
{
    for (const auto& list :
         {m_PearlCyanPacksData, m_PearlGreenPacksData, m_PearlPurplePacksData, m_PearlBlackPacksData})
        list->Initialize();
}

} // namespace Pelanor
