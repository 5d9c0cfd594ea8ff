#pragma once

#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/liveops/packs/OfferPopUpUI.h"
#include "game/liveops/packs/PackOfferData.h"

namespace Pelanor {

namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;

namespace Data {

struct WeaponPackRarityLevelThreshold {
    int MaxPlayerXPLevel = 0;
    Pelanor::Rarity Rarity = Pelanor::Rarity::Common;

    FIELDS(MaxPlayerXPLevel, Rarity)
};

/// A claw weapon sold once. It is offered only after the player has tried it, and one pack at a time.
class WeaponPackOfferData : public IAPPackOfferData {
    ENGINE_TYPE(WeaponPackOfferData, IAPPackOfferData)

public:
    /// The weapon to show, lend or sell now; its rarity may follow the player's level.
    std::shared_ptr<ItemRewardData> GetWeaponReward() const;
    Pelanor::Rarity GetRarityForPlayerXPLevel() const;
    static bool ValidateWeaponReward(const ItemRewardData* reward);

    bool HasTryOutCompleted() const;
    bool CanShowTryOut() { return !HasTryOutCompleted() && !IsPurchased(); }
    bool CanShowWeaponPackOffer() const { return HasTryOutCompleted(); }
    bool IsIAPShown() const;
    void SetTryOutFollowUpActive(bool active) { _isTryOutFollowUpActive = active; }
    bool CanShowForWeaponPackPriority();
    bool CanShowForWeaponPackStartingPopupPriority();
    /// The store has confirmed the purchase.
    void OnPurchased();

    bool IsRewardAvailable() override;
    bool CanShowAsStartingPopup() override;
    bool StopsAfterFirstDuration() override;

private:
    void OnEnable() override;

public:
    /// The clock hides its interval while the pack stops after its first shown period.
    void UpdateRepeatTimeInspectorState();
    void Validate(Problems& problems) const override;

    std::shared_ptr<ItemRewardData> WeaponReward;
    bool m_UseXPLevelBasedWeaponReward = false;
    std::vector<WeaponPackRarityLevelThreshold> m_RarityLevelThresholds{
        {3, Rarity::Common}, {8, Rarity::Uncommon}, {15, Rarity::Rare}, {20, Rarity::Epic}, {25, Rarity::Legendary}};
    OptionalRef<SaveSystemBoolKey> TryOutCompleteKey;
    OptionalRef<SaveSystemBoolKey> IAPShownKey;
    bool HideAfterFirstIAPShow = false;
    CustomTimeSpan AdDuration;
    CustomTimeSpan FreeDuration;

    bool _isTryOutFollowUpActive = false;
};

} // namespace Data

using Data::WeaponPackOfferData;
using Data::WeaponPackRarityLevelThreshold;

namespace Controllers {

/// Keeps the weapon packs of a scene in order: only the first unbought one that was tried is offered.
class WeaponIAPOfferController : public Component {
    ENGINE_TYPE(WeaponIAPOfferController, Component)

public:
    bool CanShowWeaponPackOffer(Ref<WeaponPackOfferData> pack);
    bool CanShowWeaponPackOfferAsStartingPopup(Ref<WeaponPackOfferData> pack);
    Ref<WeaponPackOfferData> GetHighestPriorityUnlockedUnpurchasedWeaponPackOffer();
    Ref<WeaponPackOfferData> GetHighestPriorityAvailableStartingPopupOffer();
    /// Pushes the next pack back by its interval after a higher one was bought.
    void RestartFallbackOfferIntervalDelayAfterPurchase(Ref<WeaponPackOfferData> bought);
    bool IsHigherPriorityThan(Ref<WeaponPackOfferData> left, Ref<WeaponPackOfferData> right) const;
    void RestartIntervalDelay(Ref<WeaponPackOfferData> pack);

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<OptionalRef<WeaponPackOfferData>> m_WeaponPackOfferPriorityList;

public:
    static inline Ref<WeaponIAPOfferController> Instance;
};

} // namespace Controllers

using Controllers::WeaponIAPOfferController;

namespace UI {

/// The popup that sells a weapon pack.
class WeaponPackPopupUI : public IAPPackOfferUI {
    ENGINE_TYPE(WeaponPackPopupUI, IAPPackOfferUI)

public:
    void RefreshWeaponRewardVisual(const std::shared_ptr<ItemRewardData>& reward);

protected:
    void SetupInternal(Ref<PackOfferData> packData) override;

private:
    void BeforeShow() override;
    void AfterShow() override;

    OptionalRef<Image> m_WeaponIcon;
    Ref<Text> m_WeaponNameText;
    OptionalRef<Text> m_AttackDamageText;
    Ref<CardViewBase> m_SimpleCardView;

public:
    OptionalRef<WeaponPackOfferData> Data;
};

} // namespace UI

using UI::WeaponPackPopupUI;

/// "+12%": the weapon's value at that level and rarity.
std::string WeaponValueText(const ItemRewardData& reward);

} // namespace Pelanor
