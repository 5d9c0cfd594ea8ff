/*
 * Holds the shop's catalogue as data: ShopData is the asset that points to the area packs, special
 * packs, chests, power-ups, offers and currency packs on sale. Bundles and remove-ads are assets
 * of their own that it refers to, while area packs are kept in one list per chapter and fetched
 * through its query methods. Remove-ads also answers for its own purchase state and has an event
 * to go with it.
 */
#pragma once

#include "game/data/rewards/NoAdRewardData.h"
#include "game/shops/catalogue/CurrencyPack.h"
#include "game/shops/catalogue/ShopPacks.h"

namespace Pelanor {

class DealPacksList;
namespace Data {
class PowerUpData;
}
using Data::PowerUpData;
class ShopChestData;
namespace Data {
class WeaponPackOfferData;
}
using Data::WeaponPackOfferData;
namespace Data {
class WelcomePackOfferData;
}
using Data::WelcomePackOfferData;

/// Several rewards for real money, as often as the player likes.
struct BundlePack {
    RewardList GetValidRewards() const { return RewardDataHelper::GetValidRewards(RewardData); }

    std::string DisplayName;
    LocalizedString LocalizedDisplayName;
    // The member has the same name as its type, so the type is written with its namespace.
    OptionalRef<Engine::Sprite> Sprite;
    OptionalRef<IAPItem> m_IAPItem;
    RewardList RewardData;

    // Names the members one by one, so a new or renamed member has to be changed here too.
    FIELDS(DisplayName, LocalizedDisplayName, Sprite, m_IAPItem, RewardData)
};

class BundlePackList : public Asset {
    ENGINE_TYPE(BundlePackList, Asset)

public:
    int UnlockLevel() const { return m_UnlockLevel; }
    bool IsAvailable() const;

    int m_UnlockLevel = 3;
    std::vector<BundlePack> m_Data;

private:
    void OnEnable() override;
};

/// How the remove-ads reward looks.
class NoAdsData : public Asset {
    ENGINE_TYPE(NoAdsData, Asset)

public:
    std::string RewardName;
    LocalizedString LocalizedRewardName;
    Ref<Sprite> Icon;
};

/// Remove-ads, and whether it is owned.
class NoAdPackData : public ShopPackBase {
    ENGINE_TYPE(NoAdPackData, ShopPackBase)

public:
    static constexpr std::string_view ADS_REMOVED = "ad_removed";

    // A fixed text, where AreaPack puts its asset name into the key: two assets of this type would
    // share one popup flag. Changing the text makes existing saves forget that the popup was seen.
    std::string POPUP_SHOWED_KEY() const override { return "No Ad Popup Showed"; }
    void ResetData();

    void SetNoAdsAsPurchased();
    bool GetNoAdsPurchasedState() const;

    std::shared_ptr<Pelanor::NoAdRewardData> NoAdRewardData;
    // Two store items can stand for the same product, and either may be unset, so test each before
    // use.
    OptionalRef<Pelanor::IAPItem> IAPItem_Old, IAPItem;
    Event<> OnAdsRemovedPurchased;

private:
    bool m_IgnoreNoAdPurchase = false;
};

namespace Shops {

/// Everything that is for sale.
class ShopData : public Asset {
    ENGINE_TYPE(ShopData, Asset)

public:
    /// Waits for the next tween update, so that everything it starts is loaded.
    void Initialize();

    std::vector<Ref<AreaPack>> GetAllAreaPacks() const;
    /// Chapter 2's only once it is unlocked.
    std::vector<Ref<AreaPack>> GetAreaPacksForShop() const;
    std::vector<Ref<AreaPack>> GetAreaPacksForChapter(ChapterId chapter) const;
    std::vector<Ref<AreaPack>> GetAreaPacksForCurrentChapter() const;
    static std::vector<Ref<AreaPack>> GetPacks(const std::vector<Ref<AreaPack>>& list);
    static bool IsChapterUnlocked(ChapterId chapter);
    /// Either remove-ads product ends here.
    void NoAdsIAPItemPurchased();
    void ResetData();

    std::vector<Ref<AreaPack>> m_AreaPacksData, m_Chapter2AreaPacksData;
    std::vector<Ref<SpecialPack>> m_PackagesData;
    std::vector<Ref<PowerUpData>> m_PowerUps;
    // The order matters: ShopChestTab gives the chest at index i to the card at index i, and
    // chests past the last card are not shown there.
    std::vector<Ref<ShopChestData>> m_ShopChests;
    OptionalRef<WelcomePackOfferData> m_WelcomePackOfferData;
    OptionalRef<WeaponPackOfferData> m_WeaponPackOfferData, m_WeaponPackUmbrellaOfferData,
        m_WeaponPackButterKnifeOfferData;
    Ref<BundlePackList> m_BundlePackList;
    Ref<DealPacksList> m_DealPacksData;
    Ref<CurrencyPacksList> m_MeatPacksData, m_GemPacksData, m_BlueGemPacksData, m_DiamondPacksData, m_KeyPacksData,
        m_ResearchTicketPacksData, m_DungeonTicketPacksData, m_BossResummonPacksData, m_PearlCyanPacksData,
        m_PearlGreenPacksData, m_PearlPurplePacksData, m_PearlBlackPacksData;
    Ref<NoAdPackData> m_NoAdPackData;

private:
    void OnEnable() override;
};

} // namespace Shops

using Shops::ShopData;

} // namespace Pelanor
