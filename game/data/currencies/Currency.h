#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/singletons/ResetTasks.h"
#include "framework/utilities/PersistedDictionary.h"
#include "game/data/collectibles/ICollectibleItemData.h"

#include <functional>

namespace Pelanor {

class ObjectPoolKey;

ENGINE_ENUM(CurrencyType, Default = 0, Scrolls = 10, Quest = 20, Trinkets = 30, ChestKey = 40, SkipTicket = 50,
            Others = 1000);
/// The look of the card that shows a reward.
ENGINE_ENUM(RewardCardTier, Tier1 = 0, Tier2 = 10, Tier3 = 20, Tier4 = 30);

/// One kind of money and the player's balance of it. Every change of the balance is saved at once.
class Currency : public Asset, public ICollectibleItemData, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(Currency, Asset)

public:
    /// What an infinite balance reads, and saves, as.
    static constexpr int64_t InfiniteAmount = 2147483647;

    /// Loads the balance, once. Whatever needs the balance calls it.
    void Initialize();

    // The balance. Signs of amounts are ignored.

    int64_t CurrencyInAccount();
    bool IsEmpty() { return CurrencyInAccount() < 1; }
    /// `sendEvent` mutes `Update` only.
    void AddToAccount(int64_t amount, bool sendEvent = true);
    /// Stops at zero: the caller checks the price first.
    void DeductFromAccount(int64_t amount);
    void ResetAmount();
    /// In memory only.
    void ClearCurrency();
    bool HasInfinity();
    void SetAsInfinity();

    /// Takes effect at the next change of the balance.
    void SetLimit(int64_t limit);
    void SetStartingAmount(int64_t value);
    /// The hook is given an amount about to be added, and can only lower it.
    void SetAddAmountToClampMethod(std::function<int64_t(int64_t)> method)
    {
        _isAddAmountToClampSet = static_cast<bool>(method);
        AddAmountClamp = std::move(method);
    }

    void Refresh() { Update.Raise(); }
    /// Raises `Update` unless a secret addition holds it back.
    void ForceSendEvent();

    /// Saves the balance as it will be once `addAmount` is collected, while it still reads as before. Until the last
    /// stop, additions are neither saved nor announced by `Update`; what is spent meanwhile comes off the saved
    /// balance.
    void StartHandlingSecretCurrencyAddition(int64_t addAmount);
    void StopHandlingSecretCurrencyAddition();
    /// Runs what adds a promised amount. Any other change of the balance while an addition is secret, a price paid or
    /// a gain from elsewhere, moves the saved balance along, so that the promise still holds when it is kept.
    void CollectSecretAddition(const std::function<void()>& add);

    // The carried amount, which is never saved

    void AddToCollection(int64_t amount);
    void DeductFromCollection(int64_t amount);
    void ClearCollection() { CurrencyInCollection = 0; }

    std::string GetLocalizedName() const { return LocalizedCurrencyName.Get(); }
    /// The name as it stands beside an amount, where a language gives it forms by the count.
    std::string GetLocalizedName(int64_t amount) const { return LocalizedCurrencyName.Get(amount); }
    std::string GetLocalizedDescription() const { return LocalizedCurrencyDescription.Get(); }
    bool HasBundlePool() const { return m_HasBundlePool; }
    bool IsPhysicalDrop() const { return IsDroppable && m_CollectionType == CollectionType::PhysicalDrop; }

    Ref<Sprite> GetIcon() const override { return Icon; }
    std::string GetName() const override { return Name(); }
    std::string GetDescription() const override { return CurrencyDescription; }
    PersistentLevel GetPersistentLevel() const override;
    bool TakesCargoSpace() const override { return !SpecialCurrency && !CollectDirectlyToInventory; }
    Ref<BaseCollectible> GetCollectible() override { return TakePickup(DropItemPoolKey); }
    Ref<BaseCollectible> GetBundleCollectible() override { return TakePickup(DropItemBundlePoolKey); }
    CollectionType GetCollectionType() const override { return m_CollectionType; }
    bool IsValid() const override { return true; }

    void Validate(Problems& problems) const override;
    /// Back to a fresh state, all but the infinite flag, which the next load reads again.
    void Cleanup() override;

    // Public fields, though only content should set them: a read-only accessor cannot share its field's name, and
    // about 100 reads in some 40 files use these names as fields. Outside tests nothing writes them; the balance and
    // the run-time state below change only through the operations above.
    Pelanor::CurrencyType CurrencyType = Pelanor::CurrencyType::Default;
    Ref<Sprite> Icon;
    Pelanor::RewardCardTier RewardCardTier = Pelanor::RewardCardTier::Tier1;
    /// Forms the save keys; not the asset's name.
    std::string CurrencyName;
    LocalizedString LocalizedCurrencyName;
    std::string CurrencyDescription;
    LocalizedString LocalizedCurrencyDescription;
    bool HasLimit = false;
    int64_t MaxAmount = 0;
    /// What timed grants fill up to; not enforced here.
    int64_t SoftMaxAmount = 0;
    int64_t StartingAmount = 0;

private:
    bool _hasInfinity = false;

public:
    bool HasBeenIntroduced = false;

private:
    int64_t _currencyInAccount = 0;

public:
    /// The tag that shows the icon inside a text.
    std::string TMPSpriteText;
    int64_t CurrencyInCollection = 0;
    bool SpecialCurrency = false;
    bool CollectDirectlyToInventory = false;
    bool IsDroppable = false;

private:
    CollectionType m_CollectionType = CollectionType::PhysicalDrop;

public:
    OptionalRef<ObjectPoolKey> DropItemPoolKey;

private:
    bool m_HasBundlePool = false;

public:
    OptionalRef<ObjectPoolKey> DropItemBundlePoolKey;

    Event<int64_t> CurrencyAddedInCollection;
    /// The previous and the current balance.
    Event<int64_t, int64_t> CurrencyInAccountUpdated;
    /// After any change that the interface must show.
    Event<> Update;

private:
    bool _isAddAmountToClampSet = false;
    std::function<int64_t(int64_t)> AddAmountClamp;

public:
    int64_t TotalCumulativeAmount = 0;

private:
    bool _isInitialized = false;
    /// Off while a secret addition runs: `Update` is held back, and so is the save.
    bool _sendUpdateEvent = true;
    bool _saveCurrencyChanges = true;
    int64_t _secretCurrencyAmount = 0;
    int _secretCurrencyHandlingProcessCount = 0;
    /// Set while a promised amount is being added, so that the addition is not taken for a change from elsewhere.
    bool _isCollectingSecretAddition = false;

private:
    void OnEnable() override;
    std::string SaveKey() const { return CurrencyName + "_save_data"; }
    bool IsAddingSecretly() const { return _secretCurrencyHandlingProcessCount > 0; }
    int64_t Limited(int64_t amount) const;
    int64_t AllowedPartOf(int64_t amount) const;
    void SetCurrencyAmount(int64_t amount, bool sendEvent = true);
    /// Writes the balance unless changes are held back.
    void Save() const;
    void WriteBalance(int64_t balance) const;
    Ref<BaseCollectible> TakePickup(Ref<ObjectPoolKey> key);
};

/// What a collect objective counts.
class QuestCurrency : public Currency {
    ENGINE_TYPE(QuestCurrency, Currency)

public:
    bool TakesCargoSpace() const override { return false; }
};

/// A group from which an offer lets the player pick one.
class CurrencyCollection : public Asset {
    ENGINE_TYPE(CurrencyCollection, Asset)

public:
    std::vector<Ref<Currency>> Currencies;
};

using CurrencyToAmount = PersistedDictionary<Ref<Currency>, int64_t>;

} // namespace Pelanor
