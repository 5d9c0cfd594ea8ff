/*
 * Plays the objectives of chapter 1 for the autopilot. PursueHome spends one turn on an objective,
 * choosing by its type and by the place its focus target points to: it runs a dungeon, opens the
 * chest, crosses the sea, or builds a structure and shops in it. Build must succeed before Shop is
 * tried. Shop buys through BuyOnScreen and, when nothing could be bought, turns the shortfall into
 * a meat reserve in m_MeatKept or a trip to Convert. Where a step cannot be finished, the crab
 * usually grinds for a while, and a later call begins again from the current state of the world.
 */
#include "tests/support/Autoplay.h"

#include "tests/support/Fighter.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/world/DungeonEntrance.h"
#include "game/objectives/kinds/ConditionObjectives.h"
#include "game/objectives/kinds/OpenShopChestObjective.h"
#include "game/objectives/kinds/SaveKeyObjectives.h"
#include "game/objectives/kinds/UpgradeObjectives.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/progression/upgrades/UpgradeStatItem.h"
#include "game/shops/converter/CurrencyConverter.h"
#include "game/world/structures/ChapterNavigatorShip.h"
#include "game/world/structures/PlayerInteractionStructure.h"
#include "game/world/structures/StructureUnlocker.h"

using namespace Pelanor;

namespace {

template<class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args)
{
    // The static belongs to one instantiation, so the variable is read once for each combination
    // of argument types, at its first call.
    static const bool tracing = std::getenv("AUTOPILOT_TRACE") != nullptr;
    if (tracing)
        std::printf("autopilot: %s\n", fmt::format(format, std::forward<Args>(args)...).c_str());
}

template<class T>
bool Is(const Objective& objective)
{
    // The cast also accepts classes derived from T, so the order of the tests in PursueHome
    // matters if one kind derives from another.
    return dynamic_cast<const T*>(&objective) != nullptr;
}

/// The open screen of a structure, if any.
Ref<UIPanel> OpenStructureScreen()
{
    // A visible panel counts when it holds at least one upgrade row; with several such panels, the
    // first one found is taken.
    for (const Ref<UIPanel>& panel : FindComponents<UIPanel>())
        if (panel->IsVisible() && !panel->GetComponentsInChildren<UpgradeStatItem>().empty())
            return panel;
    return {};
}

/// What is still to pay for a structure that takes its price as the crab stands there.
int64_t Owed(const StructureUnlockerWithCurrency& unlocker, const Ref<Currency>& currency)
{
    // Both sides are compared as ICollectibleItemData pointers, so the match is by identity and
    // not by name. A price that does not ask for this currency gives 0.
    for (const auto& [item, amount] : unlocker.NeededCurrencyToUnlockRuntime)
        if (item.Get() == static_cast<ICollectibleItemData*>(currency.Get()))
            return amount;
    return 0;
}

bool CanPay(const StructureUnlockerWithCurrency& unlocker)
{
    // An item that is not a currency is passed over, so it cannot make the answer false. An empty
    // price counts as payable.
    for (const auto& [item, amount] : unlocker.NeededCurrencyToUnlockRuntime)
        if (auto* currency = dynamic_cast<Currency*>(item.Get()); currency && currency->CurrencyInAccount() < amount)
            return false;
    return true;
}

struct Shortfall {
    // The amount is what is missing, not the price: with 70 held of a price of 100 it is 30.
    Ref<Currency> currency;
    int64_t amount = 0;
};

/// What the crab lacks for the row it wants most on the screen: the recommended first, then the nearest in reach.
std::optional<Shortfall> Lacking(const Ref<UIPanel>& screen)
{
    std::optional<Shortfall> best;
    bool bestRecommended = false;
    for (const Ref<UpgradeStatItem>& row : screen->GetComponentsInChildren<UpgradeStatItem>()) {
        const Ref<UpgradableStatSo> stat = row->Stat();
        // A maxed stat has no next tier to ask for, so it must be skipped before GetTier below.
        if (!stat || stat->IsMax())
            continue;
        // Each currency of a price is weighed on its own, so a row short of two currencies offers
        // two candidates.
        for (const PriceInfo& price : stat->GetTier(stat->CurrentTier + 1).PriceInfos) {
            const Ref<Currency> currency = price.Currency;
            const int64_t missing = currency ? price.Price - currency->CurrencyInAccount() : 0;
            if (missing <= 0)
                continue;
            const bool recommended = stat->NeedToShowRecommendedTier();
            // A recommended row that lacks 500 beats an ordinary one that lacks 30; between two of
            // the same kind the smaller gap wins. Gaps are compared as plain numbers, whatever the
            // currency.
            if (!best || (recommended && !bestRecommended) ||
                (recommended == bestRecommended && missing < best->amount)) {
                best = Shortfall{currency, missing};
                bestRecommended = recommended;
            }
        }
    }
    return best;
}

/// Where a structure's zone is stood in: the ring before its site, or the structure itself.
Vec3 Doorstep(const Ref<Transform>& structure)
{
    const Ref<Transform> ring = structure->Find("Site/Ring");
    return ring ? ring->Position() : structure->Position();
}

} // namespace

// True means that the turn was spent on the objective, not that the objective is done; false
// leaves it to the caller.
bool Autopilot::PursueHome(Objective& objective)
{
    // The reserve is dropped before any early return, so one set for an earlier objective does not
    // linger. Build and Shop set it again if it is still needed.
    m_MeatKept = 0;
    if (LevelManager::Instance->CurrentChapterId() != ChapterId::Chapter1)
        return false;
    const IFocusTarget* target = objective.FindFocusTarget();
    const Ref<Transform> place = target ? target->GetFocusTransform() : nullptr;
    if (Is<ClearDungeonTierObjective>(objective) && place) {
        RunDungeon(place);
        return true;
    }
    // The chest is handled before the check for a place, because it needs none.
    if (Is<OpenShopChestObjective>(objective)) {
        OpenShopChest();
        return true;
    }
    if (!place)
        return false;
    if (const Ref<ChapterNavigatorShip> ship = place->GetComponentInChildren<ChapterNavigatorShip>()) {
        CrossTheSea(place);
        return true;
    }
    if (Is<ReachPlacedStatLevelObjective>(objective) || Is<MeatFarmLevelObjective>(objective) ||
        Is<UpgradeAnyBlackMarketStatObjective>(objective) || Is<SaveSystemBoolKeyObjective>(objective)) {
        Trace("pursues objective {}: {}", objective.ObjectiveNumber(), objective.Title());
        // On false, Build has already earned or waited, so the turn ends here and the next call
        // tries again.
        if (!Build(place))
            return true;
        // For a save key it is enough to stand at the finished structure; no screen is opened.
        if (Is<SaveSystemBoolKeyObjective>(objective)) {
            Visit(place->Position(), 1.5f, 60);
            return true;
        }
        // Shop stops buying as soon as this holds, so nothing more is spent once the reward can be
        // collected.
        const auto ready = [&] { return objective.IsReadyToCollect || objective.IsComplete; };
        if (!Shop(place, ready))
            Grind(90);
        return true;
    }
    return false;
}

void Autopilot::RunDungeon(const Ref<Transform>& place)
{
    const Ref<DungeonEntrance> gate = place->GetComponentInChildren<DungeonEntrance>();
    if (!gate)
        return Grind(30);
    // The gate goes with the chapter's scene when the run loads its own.
    const std::string name = gate->Dungeon()->Name();
    const Fighter::Outcome run = Fighter::ClearDungeon(m_Player, name, 0, 1);
    Trace("runs {}: {} after {} tries{}", name, run.won ? "cleared" : "failed", run.tries,
          run.failure.empty() ? "" : ", " + run.failure);
    // Deaths count whether or not the run was won.
    m_Deaths += run.deaths;
    if (!run.won)
        Grind(240);
}

// True means that the structure can be used: it is unlocked, or has nothing to unlock. On false
// the caller must not go in yet.
bool Autopilot::Build(const Ref<Transform>& place)
{
    const Ref<StructureUnlockerWithCurrency> unlocker = place->GetComponentInChildren<StructureUnlockerWithCurrency>();
    if (!unlocker || unlocker->IsUnlocked)
        return true;
    if (!CanPay(*unlocker)) {
        // Set before the grind, so that the reserve already holds while the meat is earned. It is
        // 0 when the price asks for no meat.
        m_MeatKept = Owed(*unlocker, CurrencyManager::Instance->MeatCurrency);
        Trace("earns {} meat for {}", m_MeatKept, place->GetSceneObject()->Name());
        Grind(120);
        return false;
    }
    Trace("builds {}", place->GetSceneObject()->Name());
    Visit(Doorstep(unlocker->GetTransform()), 0.8f, 90);
    (void)m_Player.StepUntil([&] { return !unlocker || unlocker->IsUnlocked; }, 20);
    Calm();
    // An unlocker that has gone empty ends the wait above but still gives false; a later call that
    // finds none gives true.
    return unlocker && unlocker->IsUnlocked;
}

// True means that something was bought or converted. False also covers a meat shortfall, after
// which PursueHome grinds with the reserve set here.
bool Autopilot::Shop(const Ref<Transform>& place, const std::function<bool()>& enough)
{
    const Ref<PlayerInteractionStructure> structure = place->GetComponentInChildren<PlayerInteractionStructure>();
    if (!structure)
        return false;
    const std::string button = structure->GetSceneObject()->Name() + "/Interaction/Button";
    Visit(Doorstep(structure->GetTransform()), 1, 60);
    if (!m_Player.StepUntil([&] { return m_Player.CanTap(button); }, 3)) {
        Trace("finds no way into {}", structure->GetSceneObject()->Name());
        return false;
    }
    m_Player.Tap(button);
    if (!m_Player.StepUntil([] { return static_cast<bool>(OpenStructureScreen()); }, 3))
        return false;
    m_Player.Advance(0.6);
    const Ref<UIPanel> screen = OpenStructureScreen();
    const int bought = BuyOnScreen(screen, enough);
    // Read while the screen is still open, since the rows belong to it. After a purchase there is
    // progress enough, and no shortfall is looked for.
    const std::optional<Shortfall> lacking = bought == 0 ? Lacking(screen) : std::nullopt;
    const std::string close = screen->GetSceneObject()->Name() + "/Close";
    if (m_Player.CanTap(close))
        m_Player.Tap(close);
    m_Player.Advance(0.6);
    Calm();
    // What the converter makes from meat is fetched there; meat is earned, and kept from the crab's own upgrades.
    const Ref<Currency> meat = CurrencyManager::Instance->MeatCurrency;
    // Held plus missing makes the whole price: with 40 held and 60 lacking, 100 is kept.
    if (lacking && lacking->currency == meat)
        m_MeatKept = meat->CurrencyInAccount() + lacking->amount;
    else if (lacking)
        return Convert(lacking->currency, lacking->amount);
    return bought > 0;
}

// True as soon as the balance has grown, even if by less than the amount asked for.
bool Autopilot::Convert(const Ref<Currency>& wanted, int64_t amount)
{
    const Ref<SceneObject> converter = SceneObject::Find("Currency Converter");
    // A converter that is still locked is built first. If that cannot be paid, Build reserves meat
    // for the converter and grinds, and this trip ends.
    if (!converter || !Build(converter->GetTransform()))
        return false;
    const std::string button = converter->Name() + "/Interaction/Button";
    Visit(Doorstep(converter->GetTransform()), 1, 60);
    if (!m_Player.StepUntil([&] { return m_Player.CanTap(button); }, 3)) {
        Trace("finds no way into {}", converter->Name());
        return false;
    }
    m_Player.Tap(button);
    const auto open = [] { return FindComponent<CurrencyConvertorUIItem>() != nullptr; };
    if (!m_Player.StepUntil(open, 3))
        return false;
    m_Player.Advance(0.6);
    // The goal is counted from here, so it must be read before the first tap.
    const int64_t before = wanted->CurrencyInAccount();
    // Each rate is tried once; the one that pays in what is wanted is used until enough is had.
    for (const Ref<CurrencyConvertorUIItem>& row : FindComponents<CurrencyConvertorUIItem>()) {
        const std::string once = row->GetSceneObject()->Path() + "/Action/Once";
        // With 10 at the start, 30 wanted and 8 paid a tap, the balance goes 18, 26, 34, 42 and
        // stops at the fourth tap, past the goal of 40.
        for (int turn = 0; turn < 50 && wanted->CurrencyInAccount() < before + amount && m_Player.CanTap(once);
             ++turn) {
            const int64_t had = wanted->CurrencyInAccount();
            m_Player.Tap(once);
            m_Player.Advance(0.3);
            // No gain means that this rate pays in something else or did not go through, so the
            // next row is tried.
            if (wanted->CurrencyInAccount() <= had)
                break;
        }
        if (wanted->CurrencyInAccount() >= before + amount)
            break;
    }
    Trace("converts for {} {}: has {} now", amount, wanted->Name(), wanted->CurrencyInAccount());
    if (m_Player.CanTap("Converter Screen/Close"))
        m_Player.Tap("Converter Screen/Close");
    m_Player.Advance(0.6);
    Calm();
    return wanted->CurrencyInAccount() > before;
}

// Returns the number of purchases, raised levels included. The rows are read afresh each turn,
// because a purchase can change tiers, prices and buttons.
int Autopilot::BuyOnScreen(const Ref<UIPanel>& screen, const std::function<bool()>& enough)
{
    const std::string name = screen->GetSceneObject()->Name();
    int bought = 0;
    for (int turn = 0; turn < 40 && screen->IsVisible() && !enough(); ++turn) {
        // A finished level is raised first, then the cheapest row.
        if (const std::string levelUp = name + "/Level Up/Buy"; m_Player.CanTap(levelUp)) {
            Trace("raises the level of {}", name);
            m_Player.Tap(levelUp);
            m_Player.Advance(1.5);
            ++bought;
            continue;
        }
        // Where the objective recommends a row, the crab saves for it rather than spend on the others.
        const std::vector<Ref<UpgradeStatItem>> rows = screen->GetComponentsInChildren<UpgradeStatItem>();
        // Rows that are too dear count here too. If the recommended one cannot be paid, nothing is
        // bought, and Shop then asks Lacking what to save for.
        const bool recommends = std::ranges::any_of(rows, [](const Ref<UpgradeStatItem>& row) {
            return row->Stat() && row->Stat()->NeedToShowRecommendedTier();
        });
        Ref<UpgradeStatItem> best;
        int64_t price = 0;
        for (const Ref<UpgradeStatItem>& row : rows) {
            const Ref<UpgradableStatSo> stat = row->Stat();
            const Ref<Button> rowButton = stat ? row->GetButton() : nullptr;
            if (!rowButton || !rowButton->Interactable() || stat->IsMax() || !m_Player.CanTap(RectOf(rowButton)) ||
                (recommends && !stat->NeedToShowRecommendedTier()))
                continue;
            const auto& tier = stat->GetTier(stat->CurrentTier + 1);
            if (!tier.HasEnoughCurrency())
                continue;
            // Prices in different currencies are simply added: 20 of one and 30 of another rank as
            // 50. On a tie the earlier row stays.
            int64_t cost = 0;
            for (const auto& info : tier.PriceInfos)
                cost += info.Price;
            if (!best || cost < price)
                best = row, price = cost;
        }
        if (!best) {
            if (bought == 0)
                for (const Ref<UpgradeStatItem>& row : screen->GetComponentsInChildren<UpgradeStatItem>())
                    if (const Ref<UpgradableStatSo> stat = row->Stat())
                        Trace("cannot buy {} at tier {}: {}{}{}", stat->Name(), stat->CurrentTier,
                              stat->IsMax() ? "maxed; " : "",
                              row->GetButton() && row->GetButton()->Interactable() ? "" : "button off; ",
                              !stat->IsMax() && stat->GetTier(stat->CurrentTier + 1).HasEnoughCurrency()
                                  ? m_Player.Obstacle(RectOf(row->GetButton())->GetSceneObject()->Path())
                                  : "too dear");
            break;
        }
        const Ref<UpgradableStatSo> stat = best->Stat();
        const int tier = stat->CurrentTier;
        Trace("buys {} for {} at {}", stat->Name(), price, name);
        m_Player.Tap(RectOf(best->GetButton()));
        m_Player.Advance(0.4);
        // An unchanged tier means that the tap bought nothing. Stopping here keeps the loop from
        // tapping the same row for its remaining turns.
        if (stat->CurrentTier == tier)
            break;
        ++bought;
    }
    return bought;
}

void Autopilot::OpenShopChest()
{
    Trace("opens the shop's chest");
    // The row shows the way, with a hand on each step.
    if (m_Player.CanTap("Quest List/Objective/Card")) {
        m_Player.Tap("Quest List/Objective/Card");
        m_Player.Advance(1);
    }
    // Tend does the work in the condition; the loop ends when it finds nothing more to do, or
    // after 30 turns.
    for (int turn = 0; turn < 30 && Tend(); ++turn) {
    }
    Grind(30);
}

void Autopilot::CrossTheSea(const Ref<Transform>& ship)
{
    const Ref<ChapterNavigatorShip> navigator = ship->GetComponentInChildren<ChapterNavigatorShip>();
    // PursueHome comes here after finding a ship under this place, so the navigator is not null.
    if (navigator->HasCompletedPrerequisite()) {
        if (!Sail(ChapterId::Chapter2))
            Grind(30);
        return;
    }
    // The ship waits for its navigator, who sits in the cage.
    Trace("frees the ship's navigator");
    // The result is not needed: the next call asks for the prerequisite again, and sails once it
    // is met.
    if (const Ref<SceneObject> cage = SceneObject::Find("Cage"))
        (void)Build(cage->GetTransform());
}
