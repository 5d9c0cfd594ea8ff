/*
 * Keeps the shop's deals: the claim lock of each one and the selection on offer. The list restores
 * its selection from the save if the size still fits the player's level, and otherwise draws a new
 * one, mandatory deals first. Drawn deals are marked active, and only active deals refresh their
 * remaining time and claim state. Claim times are saved under keys built from currency names, and
 * the selection as a list of such keys. A new draw resets every deal, so it also forgets earlier
 * claims.
 */
#include "game/shops/deals/DealPacks.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/Currency.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/time/SavedTicks.h"
#include "game/shops/catalogue/CurrencyPack.h"

namespace Pelanor {

REGISTER(DealPackData, HasAd, AdId, _displayName, LockFor, m_UseCurrencyIcon, m_Sprite, CurrencyRewardData);
REGISTER(DealPacksList, m_PartialUnlockLevel, m_PartialUnlockDeals, m_FullUnlockLevel, m_FullUnlockDeals,
         m_MandatoryDeals, m_OtherDeals);

// Also the prefix of the saved claim time: a currency named Gold gives Deal_Gold and
// Deal_GoldLastClaimed. A renamed currency therefore no longer finds its old entries.
std::string DealPackData::Key() const
{
    const Ref<Currency> currency = CurrencyRewardData ? CurrencyRewardData->Currency() : nullptr;
    return "Deal_" + (currency ? currency->CurrencyName : std::string());
}

std::string DealPackData::DisplayName() const
{
    if (!_displayName.empty())
        return _displayName;
    if (!CurrencyRewardData)
        return "Deal (Missing RewardData)";
    if (!CurrencyRewardData->Currency())
        return "Deal (Missing Currency)";
    return GetLocalizedName();
}

std::string DealPackData::GetLocalizedName() const
{
    if (!CurrencyRewardData)
        return "Deal (Missing RewardData)";
    const Ref<Currency> currency = CurrencyRewardData->Currency();
    if (!currency)
        return "Deal (Missing Currency)";
    // A deal with its own display name shows the bare currency name here, while DisplayName
    // returns the own name.
    if (!_displayName.empty())
        return currency->LocalizedCurrencyName.Get();
    // One sentence with a placeholder: joining "Free" and the name put them in English order in every language.
    return LocalizationManager::Instance->CommonFields.Free_X.Get(currency->GetLocalizedName());
}

Ref<Sprite> DealPackData::GetIcon() const
{
    if (m_UseCurrencyIcon && CurrencyRewardData)
        return CurrencyRewardData->GetRewardIcon();
    return m_Sprite;
}

void DealPackData::Initialize()
{
    _isInitialized = true;
    if (!SaveSystem::HasKey(LastClaimKey())) {
        SavedTicks::Write(LastClaimKey(), 0);
        SaveSystem::Save();
    }
    // A value that is no tick counts as never claimed.
    _lastClaimTick = SavedTicks::Read(LastClaimKey(), 0);
}

// Last claim plus lock minus now: with a lock of 60 minutes and a claim 20 minutes ago, 40 minutes
// remain. A last claim of 0 gives a large negative number, so a deal that was never claimed is
// open. The sums saturate, so an extreme saved tick stops at the limit instead of wrapping to the
// other sign.
int64_t DealPackData::GetRemainingTicks() const
{
    const int64_t lock = LockFor ? LockFor->TimeSpan().ticks : 0;
    return Numbers::SaturatingAdd(_lastClaimTick, Numbers::SaturatingAdd(lock, -Clock::UtcNow().ticks));
}

void DealPackData::RefreshValues()
{
    if (!IsActiveDeal)
        return;
    if (!_isInitialized)
        Initialize();
    RemainingTicks = GetRemainingTicks();
    const bool canClaim = RemainingTicks < 0;
    // The new state is stored before the event is raised, so a listener that refreshes again finds
    // no change and raises nothing.
    if (std::exchange(CanClaim, canClaim) != canClaim)
        OnCanClaimStateChange.Raise();
}

// Leaves RemainingTicks and CanClaim as they were; they follow at the next RefreshValues.
void DealPackData::UpdateLastClaim()
{
    _lastClaimTick = Clock::UtcNow().ticks;
    SavedTicks::Write(LastClaimKey(), _lastClaimTick);
    SaveSystem::Save();
}

void DealPackData::ResetData()
{
    if (SaveSystem::HasKey(LastClaimKey()))
        SaveSystem::DeleteKey(LastClaimKey());
    // _isInitialized stays set, so the next refresh works from this 0 instead of reading the save
    // again.
    _lastClaimTick = 0;
    IsActiveDeal = false;
    CanClaim = false;
}

int DealPacksList::CurrentDealsCount() const
{
    const int level = PlayerLevelManager::Instance->CurrentPlayerXPLevel();
    // The higher threshold is tested first, since its levels pass the lower one too. With the
    // default values level 2 gives 0 deals, level 4 gives 3 and level 6 gives 6.
    if (level >= m_FullUnlockLevel)
        return m_FullUnlockDeals;
    if (level >= m_PartialUnlockLevel)
        return m_PartialUnlockDeals;
    return 0;
}

bool DealPacksList::IsAvailable() const
{
    return PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_PartialUnlockLevel;
}

const std::vector<DealPackPtr>& DealPacksList::SelectedDeals()
{
    // Below the partial unlock level a draw comes out empty, so without the flag a listener that
    // reads the selection, as DealTab does, would start draw after draw without end.
    if (_selectedDeals.empty() && !_announcingSelection)
        LoadOrGenerateSelection();
    return _selectedDeals;
}

void DealPacksList::Initialize()
{
    LoadOrGenerateSelection();
    // Removing first leaves one subscription however often this runs.
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Unsubscribe(this, &DealPacksList::OnPlayerLevelledUp);
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &DealPacksList::OnPlayerLevelledUp);
}

void DealPacksList::LoadOrGenerateSelection()
{
    const std::string saved = SaveSystem::GetString(SELECTED_DEALS_KEY);
    if (!saved.empty()) {
        std::vector<DealPackPtr> selection;
        for (const std::string& key : Strings::Split(saved, ',')) {
            if (const DealPackPtr deal = GetDealByKey(key)) {
                deal->IsActiveDeal = true;
                selection.push_back(deal);
            }
        }
        // Keys that match no deal were dropped above, so they shorten the list too. A save of 3
        // deals at a level that now offers 6 is replaced by a new draw, whose ResetData clears the
        // active marks set above.
        if (Count(selection) == CurrentDealsCount()) {
            _selectedDeals = std::move(selection);
            return;
        }
    }
    GenerateNewSelection();
}

void DealPacksList::GenerateNewSelection()
{
    ResetData();
    Log::Info("Generating new selection");
    std::vector<DealPackPtr> selection;
    std::vector<std::string> keys;
    const auto add = [&](const DealPackPtr& deal) {
        selection.push_back(deal);
        keys.push_back(deal->Key());
        deal->IsActiveDeal = true;
    };
    const int count = CurrentDealsCount();
    // Mandatory deals are cut to the count as well: 4 of them for 3 places leaves the first 3.
    const int mandatory = std::min(Count(m_MandatoryDeals), count);
    for (int i = 0; i < mandatory; ++i)
        add(m_MandatoryDeals[i]);
    const int wanted = count - mandatory;
    if (!m_OtherDeals.empty() && wanted > 0) {
        // Drawing from a copy and erasing what was drawn keeps one entry from coming up twice. A
        // pool smaller than wanted ends the loop early.
        std::vector<DealPackPtr> pool = m_OtherDeals;
        int added = 0;
        while (!pool.empty() && added < wanted) {
            const int index = Random::Range(0, Count(pool));
            add(pool[index]);
            pool.erase(pool.begin() + index);
            ++added;
        }
    }
    // Stored and saved before the event, so listeners read the new selection.
    _selectedDeals = std::move(selection);
    SaveSelection(keys);
    // A listener that reads the selection now must not start another draw.
    _announcingSelection = true;
    OnSelectedDealsChanged.Raise();
    _announcingSelection = false;
}

void DealPacksList::OnPlayerLevelledUp(int level)
{
    // These are the levels at which the number of deals changes; other levels keep the selection
    // and its claim times.
    if (level == m_PartialUnlockLevel || level == m_FullUnlockLevel)
        GenerateNewSelection();
}

DealPackPtr DealPacksList::GetDealByKey(std::string_view key) const
{
    for (const auto* list : {&m_MandatoryDeals, &m_OtherDeals})
        for (const DealPackPtr& deal : *list)
            if (deal && deal->Key() == key)
                return deal;
    return nullptr;
}

void DealPacksList::SaveSelection(const std::vector<std::string>& keys) const
{
    SaveSystem::SetString(SELECTED_DEALS_KEY, Strings::Join(keys, ","));
    SaveSystem::Save();
}

void DealPacksList::ResetData()
{
    SaveSystem::DeleteKey(SELECTED_DEALS_KEY);
    for (const DealPackPtr& deal : AllDeals())
        deal->ResetData();
}

void DealPacksList::ForceRegenerate()
{
    GenerateNewSelection();
    std::vector<std::string> names;
    for (const DealPackPtr& deal : _selectedDeals)
        names.push_back(deal->DisplayName());
    Log::Info("Generated new selection: {}", Strings::Join(names, ", "));
}

std::vector<DealPackPtr> DealPacksList::AllDeals() const
{
    std::vector<DealPackPtr> deals = m_MandatoryDeals;
    deals.insert(deals.end(), m_OtherDeals.begin(), m_OtherDeals.end());
    // Empty slots go here, so callers can use each entry without a check.
    std::erase(deals, nullptr);
    return deals;
}

} // namespace Pelanor
