#pragma once

#include "engine/text/LocalizedString.h"
#include "game/data/areas/AreaId.h"
#include "game/data/rewards/IRewardData.h"
#include "game/liveops/packs/PackOfferData.h"
#include "game/shops/purchases/IAPItem.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

/// A pack that may wait for its own popup to have been seen before the shop lists it.
class ShopPackBase : public Asset {
    ENGINE_TYPE(ShopPackBase, Asset)

public:
    /// The save key of the popup-shown flag.
    virtual std::string POPUP_SHOWED_KEY() const = 0;
    bool IsPopupShowed() const;
    void SetPopupAsShowed();

    bool HasPopUpDependencyForShop = false;
    Event<> OnPopupShowed;
};

/// Store rewards that open at a player level and are sold once.
class SpecialPack : public Asset {
    ENGINE_TYPE(SpecialPack, Asset)

public:
    std::string PurchasedKey() const { return Name() + "purchased key"; }
    bool IsPurchased() const;
    void SetPackAsPurchased();
    RewardList GetValidRewards() const { return RewardDataHelper::GetValidRewards(RewardData); }
    int UnlockLevel() const { return m_UnlockLevel; }
    void ResetData();

    int m_UnlockLevel = 1;
    std::string DisplayName;
    LocalizedString LocalizedDisplayName;
    OptionalRef<Engine::Sprite> Sprite;
    RewardList RewardData;
    /// The clock of the pack's discount presentation.
    OfferTimerData DiscountOfferTimerData;
    OptionalRef<IAPItem> m_IAPItem;
    Event<> OnPackPurchased;

private:
    void OnEnable() override;
    void OnPurchased();
};

/// Store rewards tied to an area, sold once the area is reached.
class AreaPack : public ShopPackBase {
    ENGINE_TYPE(AreaPack, ShopPackBase)

public:
    /// After the asset's name.
    static constexpr std::string_view POPUP_SHOWED_SUFFIX = " popup Showed";

    std::string PurchasedKey() const { return Name() + "purchased key"; }
    std::string POPUP_SHOWED_KEY() const override { return Name() + std::string(POPUP_SHOWED_SUFFIX); }
    /// Unlocked, not bought, and past its popup when it depends on one.
    bool IsAvailable() const;
    bool IsUnlocked() const;
    bool IsPurchased() const;
    void SetPackAsPurchased();
    RewardList GetValidRewards() const { return RewardDataHelper::GetValidRewards(Rewards); }
    void ResetData();

    OptionalRef<IAPItem> m_IAPItem;
    std::string DisplayName;
    /// Takes the chapter prefix and the area number.
    LocalizedString LocalizedDisplayName;
    int PercentageAmount = 0;
    OptionalRef<Engine::Sprite> PackIcon;
    AreaId UnlockAtArea;
    RewardList Rewards;
    /// The card of the shop's slider.
    OptionalPrefab<> PackUITemplate;
    Event<> OnPackPurchased;

private:
    void OnEnable() override;
    void OnPurchased();
};

} // namespace Pelanor
