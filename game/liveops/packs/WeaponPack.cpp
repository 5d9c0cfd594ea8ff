/*
 * Chooses which weapon pack is offered and with what weapon, and fills the popup that sells it. A
 * pack needs a finished try-out and no purchase; then the scene's controller, if there is one,
 * checks that no pack nearer the front of its list has a better claim. Packs and controller call
 * each other: a pack asks for its turn, while the controller reads the packs' state and, after a
 * purchase, restarts the clock of the next one in line. The popup takes the reward again before
 * each show, because its rarity can follow the player's level.
 */
#include "game/liveops/packs/WeaponPack.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/characters/weapons/WeaponPackFx.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/inventory/ItemRuntimeData.h"
#include "game/shops/purchases/PurchaseManager.h"

namespace Pelanor {

using namespace Controllers;
using namespace Data;
using namespace UI;

REGISTER(WeaponPackOfferData, WeaponReward, m_UseXPLevelBasedWeaponReward, m_RarityLevelThresholds, TryOutCompleteKey,
         IAPShownKey, HideAfterFirstIAPShow, AdDuration, FreeDuration, UpdateRepeatTimeInspectorState);
REGISTER(WeaponIAPOfferController, m_WeaponPackOfferPriorityList);
REGISTER(WeaponPackPopupUI, m_WeaponIcon, m_WeaponNameText, m_AttackDamageText, m_SimpleCardView);

// The pack

Rarity WeaponPackOfferData::GetRarityForPlayerXPLevel() const
{
    const Rarity configured = WeaponReward ? WeaponReward->Rarity() : Rarity::Common;
    if (m_RarityLevelThresholds.empty())
        return configured;
    const int level = PlayerLevelManager::Instance->CurrentPlayerXPLevel();
    // The entries may stand in any order, so one pass finds both the smallest limit that covers
    // the level and the largest limit of all. With the default table, level 5 gets the entry for
    // 8, Uncommon; level 8 does too, since limits are inclusive; level 30 is beyond them all and
    // gets the entry for 25, Legendary.
    const WeaponPackRarityLevelThreshold* best = nullptr;
    const WeaponPackRarityLevelThreshold* highest = nullptr;
    for (const WeaponPackRarityLevelThreshold& entry : m_RarityLevelThresholds) {
        if (entry.MaxPlayerXPLevel >= level && (!best || entry.MaxPlayerXPLevel < best->MaxPlayerXPLevel))
            best = &entry;
        if (!highest || entry.MaxPlayerXPLevel > highest->MaxPlayerXPLevel)
            highest = &entry;
    }
    // The list is not empty here, so `highest` is set even when no entry covers the level.
    return best ? best->Rarity : highest->Rarity;
}

std::shared_ptr<ItemRewardData> WeaponPackOfferData::GetWeaponReward() const
{
    if (!m_UseXPLevelBasedWeaponReward || !WeaponReward || !WeaponReward->m_ItemData)
        return WeaponReward;
    const Rarity rarity = GetRarityForPlayerXPLevel();
    if (rarity == WeaponReward->Rarity())
        return WeaponReward;
    // A new reward is built instead of changing `WeaponReward`, which is the configured data that
    // later calls start from.
    return std::make_shared<ItemRewardData>(WeaponReward->m_ItemData, WeaponReward->m_Level, rarity);
}

bool WeaponPackOfferData::ValidateWeaponReward(const ItemRewardData* reward)
{
    // A missing reward or item passes; only an item of another type is an error.
    return !reward || !reward->m_ItemData || reward->m_ItemData->m_ItemType == ItemTypes::WEAPON;
}

void WeaponPackOfferData::Validate(Problems& problems) const
{
    if (!ValidateWeaponReward(WeaponReward.get()))
        problems.Error("the weapon pack's reward is no weapon");
}

bool WeaponPackOfferData::HasTryOutCompleted() const { return TryOutCompleteKey && TryOutCompleteKey->GetValue(); }

bool WeaponPackOfferData::IsIAPShown() const { return IAPShownKey && IAPShownKey->GetValue(); }

bool WeaponPackOfferData::CanShowForWeaponPackPriority()
{
    // In a scene without the controller no pack has to wait its turn.
    return !WeaponIAPOfferController::Instance || WeaponIAPOfferController::Instance->CanShowWeaponPackOffer(this);
}

bool WeaponPackOfferData::CanShowForWeaponPackStartingPopupPriority()
{
    return !WeaponIAPOfferController::Instance ||
           WeaponIAPOfferController::Instance->CanShowWeaponPackOfferAsStartingPopup(this);
}

bool WeaponPackOfferData::IsRewardAvailable()
{
    // The try-out follow-up lets a pack skip the priority order, but not the finished try-out or
    // the purchase check.
    return HasTryOutCompleted() && !IsPurchased() && (_isTryOutFollowUpActive || CanShowForWeaponPackPriority());
}

bool WeaponPackOfferData::CanShowAsStartingPopup()
{
    RefreshValue();
    return IsUnlocked() && IsOfferAvailable && HasTryOutCompleted() && CanShowForWeaponPackStartingPopupPriority();
}

bool WeaponPackOfferData::StopsAfterFirstDuration() { return HideAfterFirstIAPShow && IsIAPShown(); }

void WeaponPackOfferData::OnEnable()
{
    PackOfferData::OnEnable();
    UpdateRepeatTimeInspectorState();
    if (!m_IAPItem)
        return;
    // Removing the handler first keeps a repeated enable from registering it twice, which would
    // handle one purchase twice.
    m_IAPItem->OnPurchased.Unsubscribe(this, &WeaponPackOfferData::OnPurchased);
    m_IAPItem->OnPurchased.Subscribe(this, &WeaponPackOfferData::OnPurchased);
}

void WeaponPackOfferData::UpdateRepeatTimeInspectorState()
{
    m_RepeatTimeData.HideIntervalInInspector = HideAfterFirstIAPShow;
}

void WeaponPackOfferData::OnPurchased()
{
    // This comes before the controller's search for a fallback, which skips purchased packs. A
    // bought pack not yet marked as such could be found as its own fallback, and no clock would
    // restart.
    PurchaseManager::OnWeaponPackBought(*this);
    if (WeaponIAPOfferController::Instance)
        WeaponIAPOfferController::Instance->RestartFallbackOfferIntervalDelayAfterPurchase(this);
}

// The priority

void WeaponIAPOfferController::OnCreate()
{
    if (Instance && Instance != this)
        return Destroy(GetSceneObject());
    Instance = this;
}

void WeaponIAPOfferController::OnDestroy()
{
    // A duplicate that `OnCreate` destroys must not clear the registration of the controller that
    // stays.
    if (Instance == this)
        Instance = nullptr;
}

Ref<WeaponPackOfferData> WeaponIAPOfferController::GetHighestPriorityUnlockedUnpurchasedWeaponPackOffer()
{
    // List order is the priority. The pack's own `CanShowWeaponPackOffer` asks only about the
    // try-out; the controller's method of the same name runs this search, so calling that one here
    // would recurse.
    for (const OptionalRef<WeaponPackOfferData>& pack : m_WeaponPackOfferPriorityList)
        if (pack && pack->IsUnlocked() && pack->CanShowWeaponPackOffer() && !pack->IsPurchased())
            return pack;
    return nullptr;
}

bool WeaponIAPOfferController::CanShowWeaponPackOffer(Ref<WeaponPackOfferData> pack)
{
    if (!pack)
        return false;
    // A pack already in its shown period keeps its place, even if one nearer the front qualifies
    // meanwhile.
    if (pack->IsOfferAvailable)
        return true;
    const Ref<WeaponPackOfferData> first = GetHighestPriorityUnlockedUnpurchasedWeaponPackOffer();
    // With no candidate nothing competes, so the pack may show. Once a listed pack qualifies, all
    // others are refused, including packs missing from the list.
    return !first || first == pack;
}

Ref<WeaponPackOfferData> WeaponIAPOfferController::GetHighestPriorityAvailableStartingPopupOffer()
{
    for (const OptionalRef<WeaponPackOfferData>& pack : m_WeaponPackOfferPriorityList) {
        if (!pack)
            continue;
        // The availability tested next is set by the refresh. Packs behind the first match are not
        // refreshed here.
        pack->RefreshValue();
        if (pack->IsUnlocked() && pack->IsOfferAvailable && pack->HasTryOutCompleted() && !pack->IsPurchased())
            return pack;
    }
    return nullptr;
}

bool WeaponIAPOfferController::CanShowWeaponPackOfferAsStartingPopup(Ref<WeaponPackOfferData> pack)
{
    if (!pack)
        return false;
    const Ref<WeaponPackOfferData> first = GetHighestPriorityAvailableStartingPopupOffer();
    return !first || first == pack;
}

bool WeaponIAPOfferController::IsHigherPriorityThan(Ref<WeaponPackOfferData> left, Ref<WeaponPackOfferData> right) const
{
    const auto indexOf = [this](Ref<WeaponPackOfferData> pack) {
        const auto found =
            std::ranges::find_if(m_WeaponPackOfferPriorityList,
                                 [&](const OptionalRef<WeaponPackOfferData>& entry) { return entry == pack; });
        return found == m_WeaponPackOfferPriorityList.end()
                   ? -1
                   : static_cast<int>(found - m_WeaponPackOfferPriorityList.begin());
    };
    const int leftIndex = indexOf(left);
    const int rightIndex = indexOf(right);
    // An unlisted pack has index -1 and ranks neither above nor below another.
    return leftIndex >= 0 && rightIndex >= 0 && leftIndex < rightIndex;
}

void WeaponIAPOfferController::RestartFallbackOfferIntervalDelayAfterPurchase(Ref<WeaponPackOfferData> bought)
{
    if (!bought)
        return;
    const Ref<WeaponPackOfferData> fallback = GetHighestPriorityUnlockedUnpurchasedWeaponPackOffer();
    // If the pack at index 0 is bought and the one at 2 is next, the latter's clock restarts. If 2
    // is bought while 0 is still on offer, 0 keeps its clock.
    if (fallback && IsHigherPriorityThan(bought, fallback))
        RestartIntervalDelay(fallback);
}

void WeaponIAPOfferController::RestartIntervalDelay(Ref<WeaponPackOfferData> pack)
{
    if (!pack)
        return;
    // The start is put one duration into the past, so the shown part of cycle 0 is just over and
    // the interval begins now. With a duration of 2 hours and an interval of 22, a restart at
    // 12:00 saves 10:00, and the next cycle begins at 10:00 the following day.
    pack->ResetRepeatTimer((Clock::UtcNow() - pack->RepeatTimeData().Duration.TimeSpan()).ticks);
    pack->RefreshValue();
}

// The popup

std::string WeaponValueText(const ItemRewardData& reward)
{
    // A runtime item is made only to ask for its value; if none results, the text stays empty.
    const OwnedItem item = ItemFactory::CreateItemRuntimeData(reward.m_ItemData, reward.Level(), reward.Rarity());
    return item ? Format::Composite("+{0}%", Numbers::RoundToInt(item->GetCurrentValue())) : std::string();
}

void WeaponPackPopupUI::SetupInternal(Ref<PackOfferData> packData)
{
    IAPPackOfferUI::SetupInternal(packData);
    // A pack of another kind leaves `Data` null, and the weapon visuals are then left alone.
    Data = dynamic_cast<WeaponPackOfferData*>(packData.Get());
    if (Data)
        RefreshWeaponRewardVisual(Data->WeaponReward);
}

void WeaponPackPopupUI::BeforeShow()
{
    // Setup drew the configured weapon; this replaces it with the one for the player's present
    // level, which may have risen since.
    if (Data)
        RefreshWeaponRewardVisual(Data->GetWeaponReward());
    IAPPackOfferUI::BeforeShow();
}

void WeaponPackPopupUI::AfterShow()
{
    OfferPopUpUI::AfterShow();
    if (const Ref<WeaponPackFx> fx = GetComponent<WeaponPackFx>())
        fx->StartFx();
}

void WeaponPackPopupUI::RefreshWeaponRewardVisual(const std::shared_ptr<ItemRewardData>& reward)
{
    if (!reward)
        return;
    m_SimpleCardView->Setup(reward);
    m_WeaponNameText->SetText(reward->GetLocalizedName());
    if (m_AttackDamageText && reward->m_ItemData)
        m_AttackDamageText->SetText(WeaponValueText(*reward));
}

} // namespace Pelanor
