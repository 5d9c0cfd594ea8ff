/*
 * Picks a currency to offer for a rewarded ad and repeats this in a cycle: ShowAdOffer chooses,
 * the button shows the offer, its hiding calls OnAdOfferHideCompleted, and after a remote delay
 * ShowAdOffer runs again. The choice has two parts: Situation gathers the state of the game, and
 * the static WeighCandidates turns it into weights without touching the controller. The last
 * offered currencies, the recent kills and the running offer count are kept between rounds and
 * make the choice vary.
 */
#include "game/shops/offers/AdOfferController.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "framework/utilities/RandomNumber.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/remote/RemoteConfigData.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/upgrades/BlackMarketUpgradeData.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/objectives/tutorials/TutorialManager.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/shops/ads/IUsesAdOfferCurrency.h"
#include "game/shops/offers/ADOfferButtonUI.h"

namespace Pelanor {

REGISTER(AdOfferCurrencyFinder);
REGISTER(AdOfferController, m_PlayerUpgradeData, m_BlackMarketUpgradeData, m_CurrencyRvAdOfferData,
         m_DefaultCurrencyToOffer, m_AdOfferRemoteConfigData, m_EnemyKilledTrackCount, ShowAdOffer,
         TestIUsesAdOfferCurrency);

std::vector<Ref<IUsesAdOfferCurrency>> AdOfferCurrencyFinder::GetAdOfferCurrencyUsers() const
{
    return GetComponents<IUsesAdOfferCurrency>();
}

// The steps depend on their order: base weights, bonuses, cuts for recent offers, the fallback,
// and last the bonus for waiting. For example, a currency that upgrades take starts at 10, gets 10
// because the balance is short, 10 because a recent enemy dropped it and 10 because the player
// saves for it, which makes 40. Had it been offered last time, it would then be removed, unless it
// is the default.
OrderedMap<Ref<Currency>, int> AdOfferController::WeighCandidates(const AdOfferSituation& situation)
{
    const CurrencyOfferDict& offers = *situation.Offers;
    const auto offerFor = [&](const Ref<Currency>& currency) -> const CurrencyOfferDataForRV* {
        const std::shared_ptr<CurrencyOfferDataForRV>* offer = offers.Find(currency);
        return offer ? offer->get() : nullptr;
    };
    OrderedMap<Ref<Currency>, int> weights;

    // Free currencies
    for (const auto& [currency, offer] : offers)
        if (!offer->NeedToBeRequiredInUpgradeStat && offer->MinXPLevel <= situation.PlayerLevel)
            weights[currency] = 5;

    // What the upgrades take
    for (const Ref<Currency>& currency : situation.UpgradedWith) {
        // Currencies without an offer are skipped. This loop takes just the offers that the free
        // loop left out, so it never overwrites one of its weights.
        const CurrencyOfferDataForRV* offer = offerFor(currency);
        if (offer && offer->NeedToBeRequiredInUpgradeStat && offer->MinXPLevel <= situation.PlayerLevel)
            weights[currency] = 10;
    }
    // Raises currencies that are already candidates but adds no new ones. A balance that falls
    // short counts twice as much as one that suffices.
    for (const auto& [currency, short_] : situation.NeededNext) {
        if (int* weight = weights.Find(currency))
            *weight += short_ ? 10 : 5;
    }

    // What the latest kills dropped
    for (const Ref<Currency>& currency : situation.DroppedByKills)
        if (currency != situation.DefaultCurrency)
            if (int* weight = weights.Find(currency))
                *weight += 10;

    // What the player is saving for; a currency without an offer ends the list.
    for (const Ref<Currency>& currency : situation.SavedFor) {
        // Unlike the two bonuses above, this step can bring in a currency that is not yet a
        // candidate, because it does not test the level. The order of SavedFor matters: entries
        // after the first one without an offer are not looked at.
        const CurrencyOfferDataForRV* offer = offerFor(currency);
        if (!offer)
            break;
        // A free currency gains the most: one with base weight 5 that the player saves for comes
        // to 25. The default gains just 5, so that it does not crowd out the others.
        const int gain = currency == situation.DefaultCurrency ? 5 : offer->NeedToBeRequiredInUpgradeStat ? 10 : 20;
        weights[currency] += gain;
    }

    // Not the same twice in a row, unless it is the default
    if (!situation.LastOffered.empty()) {
        // The default stays in the running with 15 less but at least 5: 25 becomes 10, and 12
        // becomes 5. Other currencies drop out for this round.
        const Ref<Currency>& last = situation.LastOffered.back();
        if (int* weight = weights.Find(last)) {
            if (last == situation.DefaultCurrency)
                *weight = std::max(*weight - 15, 5);
            else
                weights.erase(last);
        }
    }
    // The offer before the last is cut by 10, again to no less than 5. If the default was offered
    // both times it takes both cuts, so 35 goes to 20 and then to 10.
    if (situation.LastOffered.size() >= 2)
        if (int* weight = weights.Find(situation.LastOffered[situation.LastOffered.size() - 2]))
            *weight = std::max(*weight - 10, 5);
    // Guarantees at least one candidate, which the random draw in ShowAdOffer relies on.
    if (weights.empty())
        weights[situation.DefaultCurrency] = 10;

    // The longer unseen, the likelier
    for (auto& [currency, weight] : weights) {
        // A currency last offered at count 4 gains 3 when the count is 7; one never offered gains
        // the full 7. This comes after the cuts, so the floor of 5 does not swallow it.
        const int* appeared = situation.AppearedAtCount.Find(currency);
        weight += situation.CurrentCount - (appeared ? *appeared : 0);
    }
    return weights;
}

void AdOfferController::Start()
{
    // The users are collected once, inactive ones included, because an object may become active
    // later. One may also disappear during play, which is why the other loops over this list test
    // for null.
    _adOfferButtonUI = FindComponent<ADOfferButtonUI>(Inactive::Include);
    for (const Ref<AdOfferCurrencyFinder>& finder : FindComponents<AdOfferCurrencyFinder>(Inactive::Include))
        for (const Ref<IUsesAdOfferCurrency>& user : finder->GetAdOfferCurrencyUsers())
            _adOfferCurrencyUsers.push_back(user);
    if (TutorialManager::IsDone())
        return StartOffers(static_cast<float>(m_AdOfferRemoteConfigData->InitialDelayInSeconds().GetValue()));
    // The handler unsubscribes itself so that the offers are started once. A second start would
    // set off a second cycle beside the first.
    TutorialManager::Instance->OnTutorialCompleted.Subscribe(this, [this] {
        TutorialManager::Instance->OnTutorialCompleted.UnsubscribeAll(this);
        StartOffers(FirstOfferAfterTutorialSeconds);
    });
}

// Kills are tracked from this moment on, so those made during the tutorial do not affect the
// choice.
void AdOfferController::StartOffers(float delay)
{
    // The monitor outlives this scene; the subscription ends with this component.
    EnemyMonitor::Instance->EnemyDeathEvent.Subscribe(this, &AdOfferController::OnEnemyDeath);
    CallAfter(delay, [this] { ShowAdOffer(); });
}

// Keeps the latest distinct kills, oldest first. With the default of 3, a fourth enemy D turns A,
// B, C into B, C, D. An enemy already in the list keeps its place. The track count must be at
// least 1, since the oldest entry is removed before the new one is added.
void AdOfferController::OnEnemyDeath(Ref<EnemyEntity> enemy)
{
    if (Contains(_lastKilledEnemies, enemy))
        return;
    if (Count(_lastKilledEnemies) >= m_EnemyKilledTrackCount)
        _lastKilledEnemies.erase(_lastKilledEnemies.begin());
    _lastKilledEnemies.push_back(enemy);
}

AdOfferSituation AdOfferController::Situation() const
{
    // Offers points into the offer data and is not a copy, while the lists are gathered afresh for
    // every choice.
    AdOfferSituation situation{.Offers = &m_CurrencyRvAdOfferData->CurrencyOfferDict,
                               .DefaultCurrency = m_DefaultCurrencyToOffer,
                               .PlayerLevel = PlayerLevelManager::Instance->CurrentPlayerXPLevel(),
                               .UpgradedWith = m_PlayerUpgradeData->GetCurrenciesNeededSoFarInUpgrade(),
                               .LastOffered = _lastOfferedCurrencies,
                               .AppearedAtCount = _currencyAppearedAtCountDict,
                               .CurrentCount = _currentCount};
    // Short means less than the dearest price: with a price of 50, a balance of 40 is short and
    // one of 50 is not.
    for (const Ref<Currency>& currency : m_PlayerUpgradeData->GetCurrentlyRequiredCurrencies())
        situation.NeededNext.emplace_back(currency,
                                          currency->CurrencyInAccount() <
                                              m_PlayerUpgradeData->GetMaxAmountNeededToUpgradeForCurrency(currency));
    for (const Ref<EnemyEntity>& enemy : _lastKilledEnemies) {
        // An enemy may be gone by the time its drops are looked at, and then it counts for
        // nothing.
        if (!enemy || !enemy->m_EnemyData)
            continue;
        // Drops that are not currencies are passed over. A currency is listed once even if several
        // enemies dropped it, so WeighCandidates gives its bonus once.
        for (const DroppableItemContainer& drop : enemy->m_EnemyData->DroppableItemList)
            if (const Ref<Currency> currency = drop.GetCollectibleItemData().As<Currency>())
                AddUnique(situation.DroppedByKills, currency);
    }
    for (const Ref<IUsesAdOfferCurrency>& user : _adOfferCurrencyUsers)
        if (user && user->IsCurrentlyActiveForAdOfferCurrency())
            for (const Ref<Currency>& currency : user->GetCurrenciesInUseForAdOffer())
                AddUnique(situation.SavedFor, currency);
    return situation;
}

void AdOfferController::ShowAdOffer()
{
    const OrderedMap<Ref<Currency>, int> weights = WeighCandidates(Situation());
    // Finds the highest weight first and then gathers the currencies that reach it, so a tie is
    // settled by chance and not by the order of the table.
    int best = std::numeric_limits<int>::min();
    for (const auto& [currency, weight] : weights)
        best = std::max(best, weight);
    std::vector<Ref<Currency>> top;
    for (const auto& [currency, weight] : weights)
        if (weight == best)
            top.push_back(currency);
    const Ref<Currency> chosen = RandomNumber::GetRandomElement(top);

    // Makes room before adding, so the list holds two entries at most, the two that
    // WeighCandidates looks back at.
    if (Count(_lastOfferedCurrencies) >= _lastOfferedCurrencyTrackCount)
        _lastOfferedCurrencies.erase(_lastOfferedCurrencies.begin());
    _lastOfferedCurrencies.push_back(chosen);
    ShowAdOfferForCurrency(chosen);
    // Counted after the offer is shown, because ShowAdOfferForCurrency records the count as it
    // was. An offer shown at count 4 is thus one round old at the next choice, when the count is
    // 5.
    ++_currentCount;
}

void AdOfferController::ShowAdOfferForCurrency(Ref<Currency> currency)
{
    // No currency, or one without an entry, leads to the default. The default must therefore have
    // an entry itself, as the second lookup is used without another test.
    if (!currency)
        currency = m_DefaultCurrencyToOffer;
    const std::shared_ptr<CurrencyOfferDataForRV>* found = m_CurrencyRvAdOfferData->CurrencyOfferDict.Find(currency);
    // A currency without an entry would leave nothing to price the offer with.
    if (!found) {
        currency = m_DefaultCurrencyToOffer;
        found = m_CurrencyRvAdOfferData->CurrencyOfferDict.Find(currency);
    }
    const CurrencyOfferDataForRV& offer = **found;
    int64_t amount = offer.GetAmount(*currency, m_PlayerUpgradeData.Get(), m_BlackMarketUpgradeData.Get());
    // Meat alone is scaled by the remote multiplier, and the fraction is cut off: 15 times 1.5
    // gives 22.
    if (currency == CurrencyManager::Instance->MeatCurrency)
        amount = Numbers::ToLong(
            std::trunc(static_cast<double>(amount) *
                       static_cast<double>(m_AdOfferRemoteConfigData->MeatOfferMultiplier().GetValue())));
    _adOfferButtonUI->Show(offer.RRAdID, std::make_shared<CurrencyRewardData>(currency, amount),
                           m_AdOfferRemoteConfigData->DurationForOffer().GetValue(),
                           {this, &AdOfferController::OnAdOfferHideCompleted}, offer.SelectableGroupCurrencies);
    // Recorded after the fallback to the default, so the waiting bonus follows the currency that
    // was really shown.
    _currencyAppearedAtCountDict[currency] = _currentCount;
}

bool AdOfferController::ShouldDisableOfferButtonAfterAccepting() const
{
    return m_AdOfferRemoteConfigData->DisableAfterAccepting().GetValue();
}

// Closes the cycle. The delay starts when the panel has hidden, so offers cannot overlap however
// long a click held one open.
void AdOfferController::OnAdOfferHideCompleted()
{
    CallAfter(static_cast<float>(m_AdOfferRemoteConfigData->DelayInSeconds().GetValue()), [this] { ShowAdOffer(); });
}

// Logs the currencies of inactive users as well, which Situation leaves out, so the log can list
// more than the weighing sees.
void AdOfferController::TestIUsesAdOfferCurrency() const
{
    for (const Ref<IUsesAdOfferCurrency>& user : _adOfferCurrencyUsers) {
        if (!user)
            continue;
        const auto* component = dynamic_cast<const Component*>(user.Get());
        Log::Info("{}", component ? component->GetSceneObject()->Name() : "?");
        Log::Info("Active: {}", user->IsCurrentlyActiveForAdOfferCurrency() ? "True" : "False");
        for (const Ref<Currency>& currency : user->GetCurrenciesInUseForAdOffer())
            Log::Info("{}", currency->Name());
    }
}

} // namespace Pelanor
