/*
 * Takes an upgradable stat from its tier table to its share in the player's totals: the table is
 * generated or imported, progress is loaded, raised and saved, and the value is combined with its
 * extras. CurrentTier is the state most methods share: it picks the row for the value, the lock
 * that may block the next step and, one further, the price to pay. LoadData has to run before the
 * saved progress counts, and it clamps the tier by TierCount, which has to equal the length of the
 * table. Global stats add a pool multiplier under a key of their own, and StatContributionUtil
 * sums them by type.
 */
#include "game/data/stats/UpgradableStatSo.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/levels/PlayerLevelManager.h"

#include <algorithm>

namespace Pelanor {
namespace {

// A missing or blank cell means no price in that currency. Other text that is not an integer
// throws, which stops the whole import instead of making a tier cheaper unnoticed.
int64_t PriceInColumn(const std::vector<std::string>& columns, int index)
{
    if (!InRange(columns, index) || Strings::IsBlank(columns[index]))
        return 0;
    if (const std::optional<int64_t> price = Numbers::Parse<int64_t>(columns[index]))
        return *price;
    throw std::invalid_argument(fmt::format("The price '{}' is not an integer", columns[index]));
}

// Takes the last entry in that currency, not the sum: 100 and then 50 gives 50. A currency that is
// not listed gives 0.
int64_t LastPriceIn(const UpgradeStatTierData& tier, std::string_view currencyAssetName)
{
    int64_t last = 0;
    for (const PriceInfo& price : tier.PriceInfos)
        if (price.Currency->Name() == currencyAssetName)
            last = price.Price;
    return last;
}

} // namespace

// CurrentTier, m_ExtraAddition and m_ExtraMultiplier are not listed, as they are the player's
// progress: LoadData fills them from the save.
REGISTER(UpgradableStatSo, m_UseSaveSystemKey, m_SaveSystemKey, m_Key, TierCount, Icon, StatIcon, Label, LocalizedLabel,
         m_ValueType, ValueStringFormat, FormatAsPercentage, VisualMultiplier, LocalizedUpdateInfo,
         AllowRewardedAdUpgrade, RvStartFromTier, AllowRewardAdForMultipleCurrency, SendInMeaningfulAnalytics,
         AnalyticsShortName, m_TemporaryAddition, m_IsLockedByAnother, m_TierLocks, UpgradeStatTiers,
         PriceDefaultCurrency, ValueTiersGenerator, PriceTiersGenerator, DiamondCurrencyGenerator, GemCurrencyGenerator,
         BlueGemGenerator, PearlCyanGenerator, PearlBlackGenerator, m_GoogleSheetUrl);
REGISTER(GlobalUpgradableStatSO, m_StatType);

bool TierLock::IsOpen() const
{
    if (Type == LockType::LockedByPlayerLevel)
        return PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= RequiredPlayerLevel;
    // Levels count from 1 and tiers from 0, hence the + 1: a lock on level 5 opens once the other
    // stat's CurrentTier is 4. Validate reports a lock of this type without a stat, which would be
    // dereferenced here.
    return LockedByStat.Stat->CurrentTier + 1 >= LockedByStat.Level;
}

float UpgradableStatSo::CurrentCombinedValue() const
{
    // The multipliers act on the table value alone. With a raw value of 10, multipliers of 1.5 and
    // 2 and additions of 3 and 1, the result is 10 * 1.5 * 2 + 3 + 1 = 34.
    return CurrentRawValue() * m_ExtraMultiplier * _temporaryMultiplier + m_ExtraAddition + m_TemporaryAddition;
}

// The clamp goes by TierCount, not by the length of the table, so `at` throws std::out_of_range
// when the table is shorter, even for tier 0 if it is empty. Validate reports such a mismatch.
const UpgradeStatTierData& UpgradableStatSo::GetTier(int tier) const { return UpgradeStatTiers.at(ClampTier(tier)); }

// The lower bound is applied last, so a TierCount of 0 still gives 0. std::clamp would be
// undefined there, with an upper bound of -1.
int UpgradableStatSo::ClampTier(int tier) const { return std::max(std::min(tier, TierCount - 1), 0); }

Ref<Currency> UpgradableStatSo::GetCurrentTierCurrency() const
{
    const std::vector<PriceInfo>& prices = GetTier(CurrentTier).PriceInfos;
    return prices.empty() ? nullptr : prices.front().Currency;
}

bool UpgradableStatSo::UpgradeStat(bool checkAndDeductCurrency)
{
    // At the last tier this is the current row again, because GetTier clamps, so the reference can
    // be taken before IsMax is asked.
    const UpgradeStatTierData& next = GetTier(CurrentTier + 1);
    // Locks are looked up by the tier being left, not the one to reach. Without
    // checkAndDeductCurrency the upgrade is free, but the last tier and the locks still stop it.
    if (IsMax() || !IsTierUnlocked(CurrentTier) || (checkAndDeductCurrency && !next.HasEnoughCurrency()))
        return false;

    // `next` refers to the row, not to CurrentTier + 1, so the payment below still uses the price
    // of the tier just reached. Handlers of OnStatUpgraded already see the new tier and must not
    // change UpgradeStatTiers, or the reference would dangle.
    ++CurrentTier;
    Log::Info("Upgrade {} to {}", Name(), CurrentTier);
    OnStatUpgraded.Raise();
    SaveData();
    SaveSystem::Save();
    if (checkAndDeductCurrency)
        for (const PriceInfo& price : next.PriceInfos)
            price.Currency->DeductFromAccount(price.Price);
    return true;
}

void UpgradableStatSo::AddExtraAddition(float amount)
{
    m_ExtraAddition += amount;
    SaveData();
}

void UpgradableStatSo::AddExtraMultiplier(float amount)
{
    // Adds to a multiplier that starts at 1: two calls with 0.25 give 1.5, not 1.5625.
    m_ExtraMultiplier += amount;
    SaveData();
}

// Saved values and the permanent extras stay untouched. CurrentTier is reset in memory only, but a
// SaveData after this would store tier 0.
void UpgradableStatSo::Cleanup()
{
    _recommendedLevel = 0;
    CurrentTier = 0;
    _temporaryMultiplier = 1;
}

void UpgradableStatSo::SetRecommendedLevel(int level) { _recommendedLevel = std::max(_recommendedLevel, level); }

// Finds the first lock on the tier, so a second one on the same tier has no effect. The pointer
// leads into m_TierLocks and holds only until that list changes.
const TierLock* UpgradableStatSo::FindLock(int tier) const
{
    const auto lock = std::ranges::find(m_TierLocks, tier, &TierLock::StatTier);
    return m_IsLockedByAnother && lock != m_TierLocks.end() ? &*lock : nullptr;
}

// Checks the type of the lock that the other overload finds; it does not go on to look for a later
// one of that type.
const TierLock* UpgradableStatSo::FindLock(int tier, LockType type) const
{
    const TierLock* lock = FindLock(tier);
    return lock && lock->Type == type ? lock : nullptr;
}

bool UpgradableStatSo::IsTierUnlocked(int tier) const
{
    const TierLock* lock = FindLock(tier);
    return !lock || lock->IsOpen();
}

// A tier locked by another stat counts as unlocked here, since only player level locks are
// considered.
bool UpgradableStatSo::IsTierUnlockedByPlayerLevel(int tier) const
{
    const TierLock* lock = FindLock(tier, LockType::LockedByPlayerLevel);
    return !lock || lock->IsOpen();
}

bool UpgradableStatSo::IsLockedByAnotherStat() const
{
    const TierLock* lock = FindLock(CurrentTier, LockType::LockedByStat);
    return lock && !lock->IsOpen();
}

int UpgradableStatSo::GetUnlockPlayerLevel() const
{
    // The level is returned even when the player has already reached it, so a result above 0 does
    // not mean that the stat is still locked.
    const TierLock* lock = FindLock(CurrentTier, LockType::LockedByPlayerLevel);
    return lock ? lock->RequiredPlayerLevel : 0;
}

UpgradeStatWithLevel UpgradableStatSo::GetLockedByStat() const
{
    const TierLock* lock = FindLock(CurrentTier, LockType::LockedByStat);
    return lock ? lock->LockedByStat : UpgradeStatWithLevel{};
}

bool UpgradableStatSo::ValidateTierLocks() const
{
    return std::ranges::all_of(
        m_TierLocks, [this](const TierLock& lock) { return lock.StatTier >= 0 && lock.StatTier < TierCount; });
}

bool UpgradableStatSo::IsNextTierMultiCurrency() const
{
    const auto costsSomething = [](const PriceInfo& price) { return price.Price > 0; };
    // IsMax comes first because GetTier would clamp and count the last tier's own prices. Entries
    // are counted, not distinct currencies, and those with a price of 0 are ignored.
    return !IsMax() && std::ranges::count_if(GetTier(CurrentTier + 1).PriceInfos, costsSomething) > 1;
}

bool UpgradableStatSo::ShouldShowRewardedAdButton() const
{
    return AllowRewardedAdUpgrade && CurrentTier >= RvStartFromTier &&
           (AllowRewardAdForMultipleCurrency || !IsNextTierMultiCurrency());
}

std::string UpgradableStatSo::Key() const { return m_UseSaveSystemKey ? m_SaveSystemKey->GetKey() : m_Key; }

void UpgradableStatSo::LoadData()
{
    // From here on m_Key holds the effective key, the key asset's included, so that the "_add" and
    // "_mul" entries lie beside the tier.
    m_Key = Key();
    // Clamped: a table that has since grown shorter would leave the tier past its end.
    CurrentTier = ClampTier(m_UseSaveSystemKey ? m_SaveSystemKey->GetValue() : SaveSystem::GetInt(m_Key));
    m_ExtraAddition = SaveSystem::GetFloat(m_Key + "_add");
    // The store reads garbage as 0, which as a multiplier would wipe the stat out for good.
    m_ExtraMultiplier = Numbers::Parse<float>(SaveSystem::GetString(m_Key + "_mul")).value_or(1);
}

void UpgradableStatSo::SaveData()
{
    m_Key = Key();
    if (m_UseSaveSystemKey)
        m_SaveSystemKey->SetValue(CurrentTier);
    else
        SaveSystem::SetInt(m_Key, CurrentTier);
    SaveSystem::SetFloat(m_Key + "_add", m_ExtraAddition);
    // LoadData reads this entry back as text and parses it, to tell an unreadable value from a
    // real 0.
    SaveSystem::SetFloat(m_Key + "_mul", m_ExtraMultiplier);
}

void UpgradableStatSo::ResetData()
{
    // Takes the same three endings that SaveData writes; a new saved value needs its ending here
    // too.
    for (const char* ending : {"", "_add", "_mul"})
        SaveSystem::DeleteKey(Key() + ending);
    SaveSystem::Save();
}

void UpgradableStatSo::GenerateTiers()
{
    const CurrencyManager& currencies = *CurrencyManager::Instance;
    const Ref<Currency> currency = PriceDefaultCurrency ? PriceDefaultCurrency : currencies.MeatCurrency;

    UpgradeStatTiers.clear();
    const std::vector<double> prices = PriceTiersGenerator.GenerateTiers(TierCount);
    const std::vector<double> values = ValueTiersGenerator.GenerateTiers(TierCount);
    // The main price goes in first, so GetCurrentTierCurrency, which returns the front entry,
    // names this currency. The generators below append theirs behind it.
    for (size_t i = 0; i < prices.size(); ++i)
        UpgradeStatTiers.push_back({static_cast<float>(values[i]), {{currency, Numbers::ToLong(prices[i])}}});

    const auto addPrices = [this](SecondaryCurrencyValuesForUpgradeGenerator& generator, Ref<Currency> target) {
        // Generate copies the target into the prices it adds, so the target has to be set first.
        generator.SetTargetCurrency(target);
        generator.Generate(UpgradeStatTiers, TierCount);
    };
    addPrices(DiamondCurrencyGenerator, currencies.DiamondCurrency);
    addPrices(GemCurrencyGenerator, currencies.GemCurrency);
    addPrices(BlueGemGenerator, currencies.GemBlueCurrency);
    addPrices(PearlCyanGenerator, currencies.PearlCurrencyCyan);
    addPrices(PearlBlackGenerator, currencies.PearlCurrencyBlack);
}

std::string UpgradableStatSo::GenerateTSVForGoogleSheets() const
{
    std::string table = "Level\tValue\tMeat\tGem\tCyan\tGreen\tPurple\tBlack\n";
    int level = 0;
    for (const UpgradeStatTierData& tier : UpgradeStatTiers) {
        table += fmt::format("{}\t{}", ++level, tier.Value);
        // The names have to stay in the order of the header's columns, from Meat to Black. They
        // are matched against asset names, and a currency without a price is written as 0.
        for (const char* currency : {"Meat Currency", "Gem Currency", "Pearl Currency", "Pearl Green Currency",
                                     "Pearl Purple Currency", "Pearl Black Currency"})
            table += fmt::format("\t{}", LastPriceIn(tier, currency));
        table += '\n';
    }
    return table;
}

void UpgradableStatSo::ParseTSVAndPopulate(std::string_view text)
{
    const CurrencyManager& currencies = *CurrencyManager::Instance;
    UpgradeStatTiers.clear();
    const std::vector<std::string> lines = Strings::Split(Strings::Replace(text, "\r", "\n"), '\n', true);
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> columns = Strings::Split(Strings::TrimView(lines[line]), '\t');
        const std::optional<float> value = Numbers::Parse<float>(columns.front());
        // A row that does not start with a number is skipped silently, unlike a bad price. The row
        // 12.5, 100, 3 becomes a tier of value 12.5 for 100 meat and 3 cyan pearls.
        if (!value)
            continue;
        std::vector<PriceInfo> prices{{currencies.MeatCurrency, PriceInColumn(columns, 1)},
                                      {currencies.PearlCurrencyCyan, PriceInColumn(columns, 2)}};
        std::erase_if(prices, [](const PriceInfo& price) { return price.Price <= 0; });
        UpgradeStatTiers.push_back({*value, std::move(prices)});
    }
    // The first tier is free whatever its row says. The zero meat entry keeps its price list from
    // being empty, so GetCurrentTierCurrency still names a currency there.
    if (!UpgradeStatTiers.empty())
        UpgradeStatTiers.front().PriceInfos = {{currencies.MeatCurrency, 0}};
}

void UpgradableStatSo::Validate(Problems& problems) const
{
    if (m_UseSaveSystemKey ? !m_SaveSystemKey : m_Key.empty())
        problems.Error("the stat has no save key");
    if (TierCount < 1 || Count(UpgradeStatTiers) != TierCount)
        problems.Error("TierCount is {} but the table has {} tiers; run 'pelanor-content tiers'", TierCount,
                       UpgradeStatTiers.size());
    if (!ValidateTierLocks())
        problems.Error("a tier lock lies outside the table");
    for (const TierLock& lock : m_TierLocks)
        if (lock.Type == LockType::LockedByStat && !lock.LockedByStat.Stat)
            problems.Error("the lock of tier {} names no stat", lock.StatTier);
}

void GlobalUpgradableStatSO::AddGlobalPoolMultiplier(float amount)
{
    _globalPoolMultiplier += amount;
    SaveData();
}

void GlobalUpgradableStatSO::LoadData()
{
    // The base goes first in loading and saving, as it brings m_Key up to date.
    Base::LoadData();
    _globalPoolMultiplier = SaveSystem::GetFloat(GlobalPoolMultiplierKey());
}

void GlobalUpgradableStatSO::SaveData()
{
    Base::SaveData();
    SaveSystem::SetFloat(GlobalPoolMultiplierKey(), _globalPoolMultiplier);
}

void GlobalUpgradableStatSO::ResetData()
{
    // Deleted before the base call, because that one ends with SaveSystem::Save, which then covers
    // this key as well.
    SaveSystem::DeleteKey(GlobalPoolMultiplierKey());
    Base::ResetData();
}

void GlobalUpgradableStatSO::Validate(Problems& problems) const
{
    Base::Validate(problems);
    if (m_StatType == StatsType::None)
        problems.Error("m_StatType must not be None");
}

void StatContributionUtil::Refresh(const std::vector<Ref<UpgradableStatSo>>& stats, StatValues& contributions)
{
    // Starts afresh, so that repeated calls do not pile up. Two stats of one type with combined
    // values of 5 and 7 give 12; plain stats and those of type None are left out, and pool
    // multipliers are not applied.
    contributions.clear();
    for (const Ref<UpgradableStatSo>& stat : stats)
        if (const auto global = stat.As<GlobalUpgradableStatSO>(); global && global->StatType() != StatsType::None)
            contributions[global->StatType()] += global->CurrentCombinedValue();
}

float StatContributionUtil::SumGlobalPoolMultipliers(const std::vector<Ref<UpgradableStatSo>>& stats, StatsType type)
{
    // Starts from 0, not 1: stats of the type with 0.1 and 0.25 give 0.35, and 0 means that none
    // raises the pool.
    float sum = 0;
    for (const Ref<UpgradableStatSo>& stat : stats)
        if (const auto global = stat.As<GlobalUpgradableStatSO>(); global && global->StatType() == type)
            sum += global->GlobalPoolMultiplier();
    return sum;
}

} // namespace Pelanor
