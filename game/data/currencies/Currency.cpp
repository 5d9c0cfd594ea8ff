/*
 * Keeps one currency's balance in memory and mirrors it to the save system under keys built from
 * CurrencyName. Additions, deductions and resets go through SetCurrencyAmount, which limits the
 * new value, saves it and raises Update. A secret addition splits the two copies: the save already
 * holds the promised balance while memory still shows the old one, until the last stop compares
 * them. Two flags, for saving and for announcing, carry that state between the methods, so each
 * start needs its matching stop.
 */
#include "game/data/currencies/Currency.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/characters/pickups/CurrencyCollectible.h"
#include "game/data/collectibles/CollectibleItemDataManager.h"
#include "game/data/pools/ObjectPoolLibrary.h"

namespace Pelanor {

REGISTER(Currency, CurrencyType, Icon, RewardCardTier, CurrencyName, LocalizedCurrencyName, CurrencyDescription,
         LocalizedCurrencyDescription, HasLimit, MaxAmount, SoftMaxAmount, StartingAmount, TMPSpriteText,
         SpecialCurrency, CollectDirectlyToInventory, IsDroppable, m_CollectionType, DropItemPoolKey, m_HasBundlePool,
         DropItemBundlePoolKey);
REGISTER(QuestCurrency);
REGISTER(CurrencyCollection, Currencies);

namespace {

// The lowest int64_t has no positive counterpart, so it is raised by one before std::abs, which
// would otherwise overflow.
int64_t Magnitude(int64_t amount) { return std::abs(std::max(amount, -std::numeric_limits<int64_t>::max())); }

} // namespace

void Currency::OnEnable()
{
    CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
    Initialize();
}

void Currency::Initialize()
{
    // The flag is set before loading because CurrencyInAccount below calls back into Initialize
    // through HasInfinity; the nested call must return at once.
    if (std::exchange(_isInitialized, true))
        return;
    CurrencyInCollection = 0;
    TotalCumulativeAmount = 0;
    // The fallback of -1 marks a balance that was never saved, which the check below replaces with
    // StartingAmount. A saved 0 stays 0.
    _currencyInAccount = SaveSystem::GetLong(SaveKey(), -1);
    if (const std::optional<int64_t> total = Numbers::Parse<int64_t>(SaveSystem::GetString("cum_" + SaveKey(), "0")))
        TotalCumulativeAmount = *total;
    _hasInfinity = SaveSystem::GetBool("hasInfinity_" + SaveKey());
    // An infinite currency reads as InfiniteAmount here, so it is not reset to StartingAmount
    // whatever number was stored.
    if (CurrencyInAccount() < 0) {
        // A lost or negative balance costs only itself: what was earned before still counts.
        if (!SaveSystem::HasKey("cum_" + SaveKey()))
            TotalCumulativeAmount = StartingAmount;
        _currencyInAccount = StartingAmount;
        Save();
        CurrencyInAccountUpdated.Raise(0, _currencyInAccount);
    }
    HasBeenIntroduced = SaveSystem::GetBool(CurrencyName + "CurrencyIntroduceKey");
    Update.Raise();
}

int64_t Currency::CurrencyInAccount() { return HasInfinity() ? InfiniteAmount : _currencyInAccount; }

bool Currency::HasInfinity()
{
    Initialize();
    return _hasInfinity;
}

void Currency::AddToAccount(int64_t amount, bool sendEvent)
{
    // Written by the save below.
    if (!std::exchange(HasBeenIntroduced, true))
        SaveSystem::SetBool(CurrencyName + "CurrencyIntroduceKey", true);
    // Reading the balance also loads it if needed. This must come before the total is raised, or a
    // later load would overwrite the sum.
    const int64_t previous = CurrencyInAccount();
    const int64_t added = AllowedPartOf(Magnitude(amount));
    // The total counts what the hook allows, before the limit cuts it: with MaxAmount 100 and a
    // balance of 95, adding 10 gives a balance of 100 but raises the total by 10.
    TotalCumulativeAmount = Numbers::SaturatingAdd(TotalCumulativeAmount, added);
    SetCurrencyAmount(Numbers::SaturatingAdd(previous, added), sendEvent);
    CurrencyInAccountUpdated.Raise(previous, CurrencyInAccount());
}

void Currency::DeductFromAccount(int64_t amount)
{
    if (HasInfinity())
        return;
    const int64_t previous = _currencyInAccount;
    // The difference may be negative and is raised to zero in Limited: 30 less 50 gives -20,
    // stored as 0. The event then reports 30 and 0.
    SetCurrencyAmount(previous - Magnitude(amount));
    CurrencyInAccountUpdated.Raise(previous, CurrencyInAccount());
}

void Currency::ResetAmount()
{
    Initialize();
    SetCurrencyAmount(0);
}

// Neither saves nor raises events, so the stored balance survives until the next write.
void Currency::ClearCurrency() { _currencyInAccount = CurrencyInCollection = TotalCumulativeAmount = 0; }

void Currency::SetAsInfinity()
{
    Initialize();
    _hasInfinity = true;
    // Written at once even while a secret addition holds saves back, so that quitting before it ends keeps the flag.
    WriteBalance(InfiniteAmount);
    Update.Raise();
}

void Currency::SetLimit(int64_t limit)
{
    MaxAmount = limit;
    HasLimit = true;
}

void Currency::SetStartingAmount(int64_t value)
{
    // Must be set before Initialize, which reads it when no usable balance was saved. Once the
    // balance is loaded, a new value no longer alters it.
    StartingAmount = value;
    Initialize();
}

void Currency::ForceSendEvent()
{
    if (_sendUpdateEvent)
        Update.Raise();
}

void Currency::StartHandlingSecretCurrencyAddition(int64_t addAmount)
{
    ++_secretCurrencyHandlingProcessCount;
    const int64_t shown = _currencyInAccount;
    // Overlapping additions build on the earlier promise. With 100 shown, a start of 50 promises
    // 150; a second start of 30 finds 50 still pending, makes it 80 and promises 180.
    const int64_t promised = _secretCurrencyHandlingProcessCount == 1 ? CurrencyInAccount() : _secretCurrencyAmount;
    // All that is pending passes the clamp and the limit, or quitting before collecting would get round them, and an
    // addition that arrives whole would be taken for a failure.
    const int64_t pending = Numbers::SaturatingAdd(promised - CurrencyInAccount(), addAmount);
    _secretCurrencyAmount =
        _hasInfinity
            ? InfiniteAmount
            : Limited(Numbers::SaturatingAdd(CurrencyInAccount(), pending > 0 ? AllowedPartOf(pending) : pending));
    _sendUpdateEvent = false;
    // Saving is switched on for this one call, so that the promise reaches the disk and
    // SetCurrencyAmount does not treat it as a change from elsewhere.
    _saveCurrencyChanges = true;
    SetCurrencyAmount(_secretCurrencyAmount);
    _saveCurrencyChanges = false;
    // Back to the shown balance, unsaved; set directly so that it is not taken for a change from elsewhere.
    _currencyInAccount = shown;
}

void Currency::StopHandlingSecretCurrencyAddition()
{
    // The count drops only while it is above zero, so a stop without a start does nothing, and of
    // several overlapping additions just the last stop goes on.
    if (!IsAddingSecretly() || --_secretCurrencyHandlingProcessCount > 0)
        return;
    _sendUpdateEvent = true;
    _saveCurrencyChanges = true;
    const int64_t balance = CurrencyInAccount();
    if (balance != _secretCurrencyAmount)
        Log::Error("{} secret currency handling failed. Should be {} but is {}", CurrencyName, _secretCurrencyAmount,
                   balance);
    // The cumulative total of what arrived, and anything beyond the promise, were never written. A shortfall keeps the
    // promise on disk.
    if (balance >= _secretCurrencyAmount)
        Save();
    Update.Raise();
}

void Currency::CollectSecretAddition(const std::function<void()>& add)
{
    // The earlier value is put back on both ways out, so a nested call does not end the outer
    // one's collecting, and an exception does not leave the flag set.
    const bool outer = std::exchange(_isCollectingSecretAddition, true);
    try {
        add();
    } catch (...) {
        _isCollectingSecretAddition = outer;
        throw;
    }
    _isCollectingSecretAddition = outer;
}

void Currency::AddToCollection(int64_t amount)
{
    CurrencyInCollection += amount;
    CurrencyAddedInCollection.Raise(amount);
    Update.Raise();
}

void Currency::DeductFromCollection(int64_t amount)
{
    CurrencyInCollection -= amount;
    CurrencyAddedInCollection.Raise(amount);
    Update.Raise();
}

PersistentLevel Currency::GetPersistentLevel() const
{
    return SpecialCurrency ? PersistentLevel::PersistantTillBase : PersistentLevel::Losable;
}

void Currency::Validate(Problems& problems) const
{
    if (IsDroppable && !CollectibleItemDataManager::IsRegistered(*this))
        problems.Error("Currency {} is not registered in CollectibleItemDataManager", Name());
}

int64_t Currency::Limited(int64_t amount) const
{
    amount = std::max<int64_t>(amount, 0);
    return HasLimit ? std::min(amount, MaxAmount) : amount;
}

int64_t Currency::AllowedPartOf(int64_t amount) const
{
    // The hook's answer is held between 0 and the amount: for 10, an answer of 15 counts as 10 and
    // -3 as 0. The amount itself must not be negative, since std::clamp needs ordered bounds.
    return AddAmountClamp ? std::clamp<int64_t>(AddAmountClamp(amount), 0, amount) : amount;
}

void Currency::SetCurrencyAmount(int64_t amount, bool sendEvent)
{
    const int64_t before = _currencyInAccount;
    _currencyInAccount = Limited(amount);
    // A change that is not the promised reward moves the promise too: else the save would give back what was spent,
    // or lose what came from elsewhere, and the reward's arrival would miss its mark.
    if (IsAddingSecretly() && !_saveCurrencyChanges && !_isCollectingSecretAddition && !_hasInfinity &&
        _currencyInAccount != before) {
        // With 100 shown and 150 promised, spending 30 leaves 70 shown and 120 promised, so
        // collecting the 50 still lands on the promise. The outer maximum keeps the promise from
        // falling below the balance in memory.
        _secretCurrencyAmount = std::max(
            Limited(Numbers::SaturatingAdd(_secretCurrencyAmount, _currencyInAccount - before)), _currencyInAccount);
        WriteBalance(_secretCurrencyAmount);
    }
    Save();
    if (_sendUpdateEvent && sendEvent)
        Update.Raise();
}

void Currency::Save() const
{
    if (_saveCurrencyChanges)
        WriteBalance(_hasInfinity ? InfiniteAmount : _currencyInAccount);
}

// Takes the balance as an argument because a promised one differs from the one in memory. The
// infinite flag is written only when true, so no call here removes a stored one.
void Currency::WriteBalance(int64_t balance) const
{
    SaveSystem::SetLong(SaveKey(), balance);
    SaveSystem::SetString("cum_" + SaveKey(), std::to_string(TotalCumulativeAmount));
    if (_hasInfinity)
        SaveSystem::SetBool("hasInfinity_" + SaveKey(), true);
    SaveSystem::Save();
}

void Currency::Cleanup()
{
    _isInitialized = false;
    _sendUpdateEvent = _saveCurrencyChanges = true;
    CurrencyInCollection = _currencyInAccount = TotalCumulativeAmount = 0;
    // Listeners are dropped as well and have to subscribe again after a cleanup.
    CurrencyAddedInCollection.Clear();
    CurrencyInAccountUpdated.Clear();
    Update.Clear();
    HasBeenIntroduced = false;
    _secretCurrencyHandlingProcessCount = 0;
}

Ref<BaseCollectible> Currency::TakePickup(Ref<ObjectPoolKey> key)
{
    const Ref<CurrencyCollectible> pickup = ObjectPoolLibrary::Instance->GetPooledItem<CurrencyCollectible>(key);
    // When the pool yields nothing, the empty reference is returned, so callers must check it.
    if (pickup)
        pickup->Init(this);
    return pickup;
}

} // namespace Pelanor
