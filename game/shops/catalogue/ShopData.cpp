/*
 * Ties the shop's catalogue to purchases, saved ownership and chapter progress. Enabling the
 * assets subscribes them to their store items, so a bought bundle or remove-ads item goes on to
 * PurchaseManager. ShopData::Initialize is a separate, later step that starts the deals, chests
 * and offers. Remove-ads ownership lives in the save under one key, which the purchase sets and a
 * reset deletes. The area pack queries build fresh lists and differ in whether chapter progress
 * counts.
 */
#include "game/shops/catalogue/ShopData.h"

#include "engine/content/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/chests/shop/ShopChestData.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/upgrades/PowerUpData.h"
#include "game/liveops/packs/WeaponPack.h"
#include "game/liveops/welcome/WelcomePack.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/deals/DealPacks.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "sdk/core/User.h"

namespace Pelanor {

REGISTER(BundlePackList, m_UnlockLevel, m_Data);
REGISTER(NoAdsData, RewardName, LocalizedRewardName, Icon);
REGISTER(NoAdPackData, NoAdRewardData, IAPItem_Old, IAPItem, m_IgnoreNoAdPurchase);
REGISTER(ShopData, m_AreaPacksData, m_Chapter2AreaPacksData, m_PackagesData, m_PowerUps, m_ShopChests,
         m_WelcomePackOfferData, m_WeaponPackOfferData, m_WeaponPackUmbrellaOfferData, m_WeaponPackButterKnifeOfferData,
         m_BundlePackList, m_DealPacksData, m_MeatPacksData, m_GemPacksData, m_BlueGemPacksData, m_DiamondPacksData,
         m_KeyPacksData, m_ResearchTicketPacksData, m_DungeonTicketPacksData, m_BossResummonPacksData,
         m_PearlCyanPacksData, m_PearlGreenPacksData, m_PearlPurplePacksData, m_PearlBlackPacksData, m_NoAdPackData);

bool BundlePackList::IsAvailable() const
{
    return PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_UnlockLevel;
}

void BundlePackList::OnEnable()
{
    // Two passes, because bundles may share a store item: in a single loop, the second bundle's
    // UnsubscribeAll would drop the listener just added for the first.
    for (const BundlePack& pack : m_Data)
        if (pack.m_IAPItem)
            pack.m_IAPItem->OnPurchased.UnsubscribeAll(this);
    // The lambda holds its own copy of the bundle, so later edits to m_Data reach a purchase only
    // after the list is enabled again.
    for (const BundlePack& pack : m_Data)
        if (pack.m_IAPItem)
            pack.m_IAPItem->OnPurchased.Subscribe(this, [pack] { PurchaseManager::OnBundlePackBought(pack); });
}

// With m_IgnoreNoAdPurchase set, remove-ads reads as not owned whatever the save says, and
// SetNoAdsAsPurchased records nothing.
bool NoAdPackData::GetNoAdsPurchasedState() const { return !m_IgnoreNoAdPurchase && SaveSystem::GetBool(ADS_REMOVED); }

void NoAdPackData::SetNoAdsAsPurchased()
{
    if (m_IgnoreNoAdPurchase)
        return;
    Log::Info("No Ads Got Purchased");
    // A repeated call, such as for a purchase reported twice, ends here, so the event is not
    // raised again for an owner.
    if (GetNoAdsPurchasedState())
        return;
    Log::Info("No Ads State being saved");
    SaveSystem::SetBool(ADS_REMOVED, true);
    SaveSystem::Save();
    Orvanta::User::SetNoAds(true);
    Orvanta::User::Save();
    // The ad manager may not exist yet when the purchase arrives; ownership is already saved by
    // then.
    if (AdManager::Instance)
        AdManager::Instance->HideBanner();
    // Raised last, so that listeners which ask for the purchased state already find it saved.
    // Bundle cards use this to take down their remove-ads badge.
    OnAdsRemovedPurchased.Raise();
}

void ShopData::OnEnable()
{
    if (!m_NoAdPackData || !m_NoAdPackData->IAPItem)
        return;
    m_NoAdPackData->IAPItem->OnPurchased.Unsubscribe(this, &ShopData::NoAdsIAPItemPurchased);
    m_NoAdPackData->IAPItem->OnPurchased.Subscribe(this, &ShopData::NoAdsIAPItemPurchased);
    // Both store items lead to the same handler, so buying either one counts. The old item is
    // wired only when the current one is set, since the check above returns first.
    if (m_NoAdPackData->IAPItem_Old) {
        m_NoAdPackData->IAPItem_Old->OnPurchased.Unsubscribe(this, &ShopData::NoAdsIAPItemPurchased);
        m_NoAdPackData->IAPItem_Old->OnPurchased.Subscribe(this, &ShopData::NoAdsIAPItemPurchased);
    }
}

void ShopData::NoAdsIAPItemPurchased() { PurchaseManager::Instance->NoAdPackBought(); }

void NoAdPackData::ResetData()
{
    if (SaveSystem::HasKey(ADS_REMOVED))
        SaveSystem::DeleteKey(ADS_REMOVED);
}

void ShopData::Initialize()
{
    Tween::Delay(this, 0, [this] {
        m_DealPacksData->Initialize();
        // Registers the free packs of the pearl lists with the time skip. Their saved claim ticks
        // are not read here but at each pack's first refresh.
        for (const auto& list :
             {m_PearlCyanPacksData, m_PearlGreenPacksData, m_PearlPurplePacksData, m_PearlBlackPacksData})
            list->Initialize();
        for (const Ref<ShopChestData>& chest : m_ShopChests)
            chest->Initialize();
        if (m_WelcomePackOfferData)
            m_WelcomePackOfferData->RefreshValue();
        // The weapon offers wait for their priority list, which comes with the gameplay scene: refreshed before
        // it, every unlocked one would count as on show.
        LevelController::WhenGameplaySceneLoaded(
            {this, [this] {
                 // Offers left unset in the asset are skipped; the deals, the pearl lists and the
                 // chests above have no such check and must be set.
                 for (PackOfferData* offer : {m_WeaponPackOfferData.Get(), m_WeaponPackUmbrellaOfferData.Get(),
                                              m_WeaponPackButterKnifeOfferData.Get()})
                     if (offer)
                         offer->RefreshValue();
             }});
    }).Unscaled();
}

// Drops empty slots, so callers can use each pack without a null check. The order of the rest is
// kept.
std::vector<Ref<AreaPack>> ShopData::GetPacks(const std::vector<Ref<AreaPack>>& list)
{
    std::vector<Ref<AreaPack>> packs;
    for (const Ref<AreaPack>& pack : list)
        if (pack)
            packs.push_back(pack);
    return packs;
}

// Ignores chapter progress, unlike GetAreaPacksForShop. ResetData depends on that to reach the
// packs of a chapter that is still locked.
std::vector<Ref<AreaPack>> ShopData::GetAllAreaPacks() const
{
    std::vector<Ref<AreaPack>> packs = GetPacks(m_AreaPacksData);
    const std::vector<Ref<AreaPack>> second = GetPacks(m_Chapter2AreaPacksData);
    packs.insert(packs.end(), second.begin(), second.end());
    return packs;
}

std::vector<Ref<AreaPack>> ShopData::GetAreaPacksForShop() const
{
    std::vector<Ref<AreaPack>> packs = GetPacks(m_AreaPacksData);
    if (IsChapterUnlocked(ChapterId::Chapter2)) {
        const std::vector<Ref<AreaPack>> second = GetPacks(m_Chapter2AreaPacksData);
        packs.insert(packs.end(), second.begin(), second.end());
    }
    return packs;
}

std::vector<Ref<AreaPack>> ShopData::GetAreaPacksForChapter(ChapterId chapter) const
{
    // Any chapter other than Chapter2 gets the first list, so a further chapter would show the
    // first one's packs until it has a case here.
    return GetPacks(chapter == ChapterId::Chapter2 ? m_Chapter2AreaPacksData : m_AreaPacksData);
}

std::vector<Ref<AreaPack>> ShopData::GetAreaPacksForCurrentChapter() const
{
    return GetAreaPacksForChapter(LevelManager::Instance->CurrentChapterId());
}

bool ShopData::IsChapterUnlocked(ChapterId chapter)
{
    // Compares the chapter's number with a count, so numbering has to start at zero: with 2
    // chapters unlocked, numbers 0 and 1 pass and 2 does not.
    return static_cast<int>(chapter) < LevelManager::Instance->GetTotalUnlockedChapterCount();
}

void ShopData::ResetData()
{
    for (const Ref<AreaPack>& pack : GetAllAreaPacks())
        pack->ResetData();
    for (const Ref<SpecialPack>& pack : m_PackagesData)
        pack->ResetData();
    // The deal data and the remove-ads data are used unchecked, so both must be set before a
    // reset, while the pack offers may be empty. The currency pack lists are not reset directly
    // here; their claim clocks have CurrencyPacksList::ResetTimes.
    m_DealPacksData->ResetData();
    for (const Ref<PowerUpData>& powerUp : m_PowerUps)
        powerUp->ResetData();
    for (PackOfferData* offer :
         std::initializer_list<PackOfferData*>{m_WelcomePackOfferData.Get(), m_WeaponPackOfferData.Get()})
        if (offer)
            offer->ResetData();
    m_NoAdPackData->ResetData();
    for (const Ref<ShopChestData>& chest : m_ShopChests)
        chest->ResetData();
    for (PackOfferData* offer : std::initializer_list<PackOfferData*>{m_WeaponPackUmbrellaOfferData.Get(),
                                                                      m_WeaponPackButterKnifeOfferData.Get()})
        if (offer)
            offer->ResetData();
}

} // namespace Pelanor
