/*
 * Decides when a free pack can be claimed, passes store purchases on to PurchaseManager, and picks
 * packs for a price. The first RefreshValues loads the saved claim tick; each refresh then sets it
 * against the UTC clock and raises an event when the answer changes. UpdateLastClaim restarts the
 * wait, and CanClaim follows at the next refresh. Store-bought packs are wired up when their list
 * asset is enabled.
 */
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

void TimeSpanData::PrintTimeSpan() const
{
    const Engine::TimeSpan span = TimeSpan();
    Log::Info(Format::Composite("Day: {0}, ", span.Days()) +
              Format::Composite("Time: {0:00}:{1:00}:{2:00} ", span.Hours(), span.Minutes(), span.Seconds()));
}
REGISTER(CurrencyPack, DisplayName, LocalizedDisplayName, m_UseCurrencyIcon, Sprite, IsIAP, IsFreePack, LockFor,
         m_IAPItem, PriceCurrency, Price, CurrencyRewardData);
REGISTER(CurrencyPacksList, m_Data);

Ref<Sprite> CurrencyPack::GetIcon() const
{
    return m_UseCurrencyIcon ? CurrencyRewardData->GetRewardIcon() : Ref<Engine::Sprite>(Sprite);
}

// Both kept once made: the shop reads them every frame.
const std::string& CurrencyPack::Key() const
{
    if (_key.empty())
        _key = "Pack_" + CurrencyRewardData->Currency()->CurrencyName;
    return _key;
}

const std::string& CurrencyPack::LastClaimKey() const
{
    // A currency named Meat gives "Pack_MeatLastClaimed". Saved claims sit under this name, so
    // changing its form loses them and the wait with them.
    if (_lastClaimKey.empty())
        _lastClaimKey = Key() + "LastClaimed";
    return _lastClaimKey;
}

int64_t CurrencyPack::GetRemainingTicks() const
{
    // Claimed at tick 1000 with a lock of 500, the pack has 300 left at tick 1200, 0 at 1500 and
    // -1 at 1501, the first tick that allows a claim. Without LockFor the wait is zero. The sum
    // saturates because the saved tick may be extreme.
    const int64_t lockTicks = LockFor ? LockFor->TimeSpan().ticks : 0;
    return Numbers::SaturatingAdd(_lastClaimTick, lockTicks - Clock::UtcNow().ticks);
}

void CurrencyPack::Initialize()
{
    _isInitialized = true;
    if (!SaveSystem::HasKey(LastClaimKey())) {
        SavedTicks::Write(LastClaimKey(), 0);
        SaveSystem::Save();
    }
    // A value that is no tick counts as never claimed.
    _lastClaimTick = SavedTicks::Read(LastClaimKey(), 0);
}

void CurrencyPack::RefreshValues()
{
    if (!_isInitialized)
        Initialize();
    RemainingTicks = GetRemainingTicks();
    const bool canClaim = RemainingTicks < 0;
    // CanClaim is stored before the event goes out: a card's listener calls RefreshValues again,
    // finds no change, and the recursion ends there.
    if (std::exchange(CanClaim, canClaim) != canClaim)
        OnCanClaimStateChange.Raise();
}

void CurrencyPack::UpdateLastClaim()
{
    _lastClaimTick = Clock::UtcNow().ticks;
    SavedTicks::Write(LastClaimKey(), _lastClaimTick);
    SaveSystem::Save();
}

void CurrencyPack::ResetData()
{
    if (SaveSystem::HasKey(LastClaimKey()))
        SaveSystem::DeleteKey(LastClaimKey());
    // Initialize runs only once, so deleting the key alone would leave the old claim in force for
    // this session.
    _lastClaimTick = 0;
}

void CurrencyPack::OnPurchased() const { PurchaseManager::PurchaseCurrency(*this); }

void CurrencyPack::InitializePurchase()
{
    if (!m_IAPItem)
        return;
    // Removing the listener first keeps it single when the list is enabled again; two would grant
    // one purchase twice.
    m_IAPItem->OnPurchased.Unsubscribe(this, &CurrencyPack::OnPurchased);
    m_IAPItem->OnPurchased.Subscribe(this, &CurrencyPack::OnPurchased);
}

void CurrencyPack::DeinitializePurchase()
{
    if (m_IAPItem)
        m_IAPItem->OnPurchased.Unsubscribe(this, &CurrencyPack::OnPurchased);
}

// A list asset lives as long as the process, so its packs are never unsubscribed.
void CurrencyPacksList::OnEnable()
{
    for (const CurrencyPackPtr& pack : m_Data)
        if (pack->IsIAP)
            pack->InitializePurchase();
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
    // Price 500 with 120 in the account needs 380, so of packs giving 100, 400 and 1000 the 400 is
    // chosen. This relies on PacksOf keeping the list's order.
    const int64_t needed = price.Price - price.Currency->CurrencyInAccount();
    const std::vector<CurrencyPackPtr> packs = PacksOf(price.Currency);
    for (const CurrencyPackPtr& pack : packs)
        if (!pack->IsFreePack && pack->CurrencyRewardData->GetRewardAmount() >= needed)
            return pack;
    return packs.empty() ? nullptr : packs.back();
}

void CurrencyPacksList::ResetTimes()
{
    for (const CurrencyPackPtr& pack : m_Data)
        pack->ResetData();
}

} // namespace Pelanor
