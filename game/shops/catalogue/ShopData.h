#pragma once

#include "game/data/rewards/NoAdRewardData.h"
#include "game/shops/catalogue/CurrencyPack.h"

namespace Pelanor {

/// Several rewards for real money, as often as the player likes.
struct BundlePack {
    RewardList GetValidRewards() const { return RewardDataHelper::GetValidRewards(RewardData); }

    std::string DisplayName;
    LocalizedString LocalizedDisplayName;
    OptionalRef<Engine::Sprite> Sprite;
    OptionalRef<IAPItem> m_IAPItem;
    RewardList RewardData;

    FIELDS(DisplayName, LocalizedDisplayName, Sprite, m_IAPItem, RewardData)
};

class BundlePackList : public Asset {
    ENGINE_TYPE(BundlePackList, Asset)

public:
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
class NoAdPackData : public Asset {
    ENGINE_TYPE(NoAdPackData, Asset)

public:
    static constexpr std::string_view ADS_REMOVED = "ad_removed";

    void SetNoAdsAsPurchased();
    bool GetNoAdsPurchasedState() const;

    std::shared_ptr<Pelanor::NoAdRewardData> NoAdRewardData;
    OptionalRef<Pelanor::IAPItem> IAPItem_Old, IAPItem;
    Event<> OnAdsRemovedPurchased;

private:
    bool m_IgnoreNoAdPurchase = false;
};

/// Everything that is for sale.
class ShopData : public Asset {
    ENGINE_TYPE(ShopData, Asset)

public:
    void Initialize();

    // TODO: shop screen (area and special packs, power-ups, chests, offers and deals)
    Ref<BundlePackList> m_BundlePackList;
    Ref<CurrencyPacksList> m_MeatPacksData, m_GemPacksData, m_BlueGemPacksData, m_DiamondPacksData, m_KeyPacksData,
        m_ResearchTicketPacksData, m_DungeonTicketPacksData, m_BossResummonPacksData, m_PearlCyanPacksData,
        m_PearlGreenPacksData, m_PearlPurplePacksData, m_PearlBlackPacksData;
    Ref<NoAdPackData> m_NoAdPackData;

private:
    void OnEnable() override;
};

} // namespace Pelanor
