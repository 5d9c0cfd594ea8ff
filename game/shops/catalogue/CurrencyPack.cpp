#include "game/shops/catalogue/CurrencyPack.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/Currency.h"
#include "game/data/time/SavedTicks.h"
#include "game/shops/purchases/PurchaseManager.h"

namespace Pelanor {

REGISTER(TimeSpanData, m_Hour, m_Minute, m_Second);
REGISTER(CurrencyPack, DisplayName, LocalizedDisplayName, m_UseCurrencyIcon, Sprite, IsIAP, IsFreePack, LockFor,
         m_IAPItem, PriceCurrency, Price, CurrencyRewardData);
REGISTER(CurrencyPacksList, m_Data);

Ref<Sprite> CurrencyPack::GetIcon() const
{
    return m_UseCurrencyIcon ? CurrencyRewardData->GetRewardIcon() : Ref<Engine::Sprite>(Sprite);
}

std::string CurrencyPack::KeyToFastForward() const { return std::string(ClaimKey()); }

std::string_view CurrencyPack::ClaimKey() const
{
    // Kept once made: the shop reads it every frame.
    if (_claimKey.empty())
        _claimKey = "Pack_" + CurrencyRewardData->Currency()->CurrencyName + "LastClaimed";
    return _claimKey;
}

int64_t CurrencyPack::GetRemainingTicks() const
{
    const int64_t lockTicks = LockFor ? LockFor->TimeSpan().ticks : 0;
    return Numbers::SaturatingAdd(SavedTicks::Read(ClaimKey(), 0), lockTicks - Clock::UtcNow().ticks);
}

void CurrencyPack::Initialize()
{
    _isInitialized = true;
    // A pack never claimed gets its clock written, so that time skips have a value to move.
    if (!SaveSystem::HasKey(ClaimKey())) {
        SavedTicks::Write(KeyToFastForward(), 0);
        SaveSystem::Save();
    }
}

void CurrencyPack::RefreshValues()
{
    if (!_isInitialized)
        Initialize();
    const bool canClaim = GetRemainingTicks() < 0;
    if (std::exchange(CanClaim, canClaim) != canClaim)
        OnCanClaimStateChange.Raise();
}

void CurrencyPack::UpdateLastClaim()
{
    SavedTicks::Write(KeyToFastForward(), Clock::UtcNow().ticks);
    SaveSystem::Save();
}

void CurrencyPack::ResetData() { SaveSystem::DeleteKey(KeyToFastForward()); }

void CurrencyPacksList::OnEnable()
{
    for (const CurrencyPackPtr& pack : m_Data)
        if (pack->IsIAP && pack->m_IAPItem)
            pack->m_IAPItem->OnPurchased.Subscribe(this, [pack] { PurchaseManager::PurchaseCurrency(*pack); });
}

void CurrencyPacksList::Initialize()
{
    for (const CurrencyPackPtr& pack : m_Data)
        if (pack->IsFreePack)
            pack->RegisterForFastForwardCallback();
}

std::vector<CurrencyPackPtr> CurrencyPacksList::PacksOf(Ref<Currency> currency) const
{
    std::vector<CurrencyPackPtr> packs = m_Data;
    std::erase_if(packs, [&](const CurrencyPackPtr& pack) { return pack->CurrencyRewardData->Currency() != currency; });
    return packs;
}

CurrencyPackPtr CurrencyPacksList::GetCheapestNeededPack(const PriceInfo& price) const
{
    const int64_t needed = price.Price - price.Currency->CurrencyInAccount();
    const std::vector<CurrencyPackPtr> packs = PacksOf(price.Currency);
    for (const CurrencyPackPtr& pack : packs)
        if (!pack->IsFreePack && pack->CurrencyRewardData->GetRewardAmount() >= needed)
            return pack;
    return packs.empty() ? nullptr : packs.back();
}

} // namespace Pelanor
