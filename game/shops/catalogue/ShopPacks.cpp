/*
 * Ties store packs to purchase handling and keeps their bought and popup-seen flags in the save.
 * An enabled pack listens to its store item and hands itself to PurchaseManager when that item is
 * bought; the bought flag is written separately, through SetPackAsPurchased. Availability is
 * worked out from the saved flags on each call, so nothing has to be kept in step.
 */
#include "game/shops/catalogue/ShopPacks.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/data/areas/AreaManager.h"
#include "game/shops/purchases/PurchaseManager.h"

namespace Pelanor {

REGISTER(ShopPackBase, HasPopUpDependencyForShop);
REGISTER(SpecialPack, m_UnlockLevel, DisplayName, LocalizedDisplayName, Sprite, RewardData, DiscountOfferTimerData,
         m_IAPItem);
REGISTER(AreaPack, m_IAPItem, DisplayName, LocalizedDisplayName, PercentageAmount, PackIcon, UnlockAtArea, Rewards,
         PackUITemplate);

namespace {

// Saves before raising the event, so a listener that asks IsPurchased already gets true.
void MarkPurchased(const std::string& key, const Event<>& purchased)
{
    SaveSystem::SetBool(key, true);
    SaveSystem::Save();
    purchased.Raise();
}

} // namespace

bool ShopPackBase::IsPopupShowed() const { return SaveSystem::GetBool(POPUP_SHOWED_KEY()); }

void ShopPackBase::SetPopupAsShowed()
{
    SaveSystem::SetBool(POPUP_SHOWED_KEY(), true);
    SaveSystem::Save();
    OnPopupShowed.Raise();
}

void SpecialPack::OnEnable()
{
    if (!m_IAPItem)
        return;
    // Unsubscribing first keeps one subscription however often the asset is enabled; a second
    // would handle one purchase twice.
    m_IAPItem->OnPurchased.Unsubscribe(this, &SpecialPack::OnPurchased);
    m_IAPItem->OnPurchased.Subscribe(this, &SpecialPack::OnPurchased);
}

void SpecialPack::OnPurchased() { PurchaseManager::OnSpecialPackBought(*this); }

// The key starts with the asset's name, so a renamed pack counts as not bought.
bool SpecialPack::IsPurchased() const { return SaveSystem::GetBool(PurchasedKey()); }

void SpecialPack::SetPackAsPurchased() { MarkPurchased(PurchasedKey(), OnPackPurchased); }

void SpecialPack::ResetData()
{
    if (SaveSystem::HasKey(PurchasedKey()))
        SaveSystem::DeleteKey(PurchasedKey());
    DiscountOfferTimerData.ResetData();
}

void AreaPack::OnEnable()
{
    if (!m_IAPItem)
        return;
    m_IAPItem->OnPurchased.Unsubscribe(this, &AreaPack::OnPurchased);
    m_IAPItem->OnPurchased.Subscribe(this, &AreaPack::OnPurchased);
}

void AreaPack::OnPurchased() { PurchaseManager::OnSimplePackBought(*this); }

bool AreaPack::IsAvailable() const
{
    if (HasPopUpDependencyForShop && !IsPopupShowed())
        return false;
    return IsUnlocked() && !IsPurchased();
}

bool AreaPack::IsUnlocked() const { return AreaManager::Instance->IsUnlocked(UnlockAtArea); }

bool AreaPack::IsPurchased() const { return SaveSystem::GetBool(PurchasedKey()); }

void AreaPack::SetPackAsPurchased() { MarkPurchased(PurchasedKey(), OnPackPurchased); }

void AreaPack::ResetData()
{
    // Clears only the bought flag. The popup-seen flag stays, so a reset pack does not wait for
    // its popup again.
    if (SaveSystem::HasKey(PurchasedKey()))
        SaveSystem::DeleteKey(PurchasedKey());
}

} // namespace Pelanor
