/*
 * Follows stat boosters from the moment they are brought out, through purchase or direct
 * activation, to the end of the boost. The tests reach them through StatBoostManager, either by
 * waiting for the game to bring one out or by calling a spawn rule or the manager directly.
 * Timings, prices and stat values are compared before and after each step. Some tests repeat this
 * in other languages, after a language change or in the second chapter, and one checks the level
 * list's validation without starting the game.
 */
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/stats/StatsManager.h"
#include "game/liveops/tryout/WeaponTryOutScreens.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/model/Objective.h"
#include "game/world/boosters/StatBoostManager.h"
#include "game/world/boosters/StatBoostSpawnManagers.h"
#include "game/world/cargo/CargoStorage.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using Boosters = GameTest;

// Relies on the child search leaving out boosters that are put away, so null means that none is
// lying out. If several are out, only the first one found is returned. Call it again after a
// reload instead of keeping an old result.
Ref<StatBooster> BoosterThatIsOut()
{
    const std::vector<Ref<StatBooster>> shown = StatBoostManager::Instance->GetComponentsInChildren<StatBooster>();
    return shown.empty() ? nullptr : shown.front();
}

float BoostedStat(const StatBooster& booster)
{
    // Indexed by the numeric value of the boost type, so the order here must match that enum:
    // attack for 0, storage for 1, speed for 2. A further type needs an entry of its own, or at()
    // throws.
    constexpr std::array Stats{StatsType::TOTAL_ATTACK, StatsType::Storage, StatsType::MOVEMENT_SPEED};
    return StatsManager::Instance->GetStatValue(Stats.at(static_cast<size_t>(booster.Data.BoostType())));
}

TEST_F(Boosters, OneAppearsAtLevelTwoAndBoostsForThreeMinutesAlsoAfterALevelSwitch)
{
    // Twenty experience points put the player at level 2 from the start, which is what makes a
    // booster turn up.
    Seed("Experience_save_data", "20");
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter1);
        player.Advance(1);
        WaitForControl(player);
        // None may be out in the first ten seconds, and one must come within the next eleven, so
        // the wait has both a lower and an upper limit.
        player.Advance(10);
        EXPECT_FALSE(BoosterThatIsOut());
        ASSERT_TRUE(player.StepUntil([] { return BoosterThatIsOut() != nullptr; }, 11));
        const Ref<StatBooster> booster = BoosterThatIsOut();
        const float plain = BoostedStat(*booster);

        const Ref<Currency> diamonds = CurrencyManager::Instance->DiamondCurrency;
        diamonds->ResetAmount();
        // Adding the difference sets the balance to exactly 19 whatever the reset left there. The
        // price is 20, so the first Buy opens the top-up offer and activates nothing; one more
        // diamond makes the second Buy succeed and leaves 0.
        diamonds->AddToAccount(19 - diamonds->CurrencyInAccount());
        player.WalkTo(booster->Name(), 2);
        player.Advance(0.5);
        player.Screenshot("booster");
        player.Tap(booster->Name() + "/Button");
        player.Tap("Booster Popup/Buy");
        EXPECT_FALSE(booster->IsActivated);
        player.Tap("Diamond Top-up/No Thanks");
        player.Advance(0.3);
        player.Screenshot("booster_popup");
        diamonds->AddToAccount(1);
        player.Tap("Booster Popup/Buy");
        EXPECT_EQ(diamonds->CurrencyInAccount(), 0);
        EXPECT_FLOAT_EQ(BoostedStat(*booster), plain * 1.5f);

        // The walk takes time as well, so the 60 and 120 seconds that follow end just after the
        // boost's 180 seconds are up. The dials must show at the first stop and be gone at the
        // second, with the stat back at its plain value.
        player.WalkTo("Nest");
        player.Advance(60);
        EXPECT_TRUE(player.Sees("Dials"));
        player.Screenshot("booster_active");
        player.Advance(120);
        EXPECT_FLOAT_EQ(BoostedStat(*booster), plain);
        EXPECT_FALSE(player.Sees("Dials"));
    });
}

TEST_F(Boosters, ItsPopupAndTheTryOutSetOneGapBeforeEachUnitInEveryLanguage)
{
    // German and Arabic units bring a narrow no-break space of their own; English ones take a blank.
    const struct {
        const char* language;
        const char* popup;
        // The expected text for 90 seconds, which splits into one minute and thirty seconds. The
        // popup's 180 seconds, by contrast, stay in seconds.
        const char* tryOut;
    } cases[] = {{"en", "180 s", "1 m 30 s"},
                 {"de", "180\u202fSek", "1\u202fMin 30\u202fSek"},
                 {"ar", "180\u202fث", "1\u202fد 30\u202fث"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The doubled braces are escapes for fmt, so this writes device: {language: de} for
        // German. The settings are written before Start, and each language gets a run of its own.
        WriteSettings(fmt::format("device: {{language: {}}}\n", c.language));
        Seed("Experience_save_data", "20");
        Start([&](Player& player) {
            EXPECT_EQ(WeaponTryOutPanel::FormatDuration(90), c.tryOut);
            LevelManager::Instance->LoadChapter(ChapterId::Chapter1);
            player.Advance(1);
            WaitForControl(player);
            ASSERT_TRUE(player.StepUntil([] { return BoosterThatIsOut() != nullptr; }, 25));
            const Ref<StatBooster> booster = BoosterThatIsOut();
            player.WalkTo(booster->Name(), 2);
            player.Advance(0.5);
            player.Tap(booster->Name() + "/Button");
            player.Advance(0.3);
            player.Screenshot(fmt::format("booster_popup_{}", c.language));
            const std::string line = player.Reads("Booster Popup/Duration");
            // Compares only the end of the line, from the tilde on. A second blank, or an ordinary
            // one where the narrow space belongs, would fail here.
            EXPECT_TRUE(line.ends_with(std::string("~ ") + c.popup)) << line;
        });
    }
}

TEST_F(Boosters, ItsCountdownIsWrittenInMinutesAndSecondsFromItsFirstTick)
{
    Start([](Player& player) {
        WaitForControl(player);
        const Ref<StatBooster> booster = StatBoostManager::Instance->MovementStatBooster();
        ASSERT_TRUE(booster);
        // Brings the booster out at the player's own position with 180 seconds, forced so that it
        // does not depend on what is already out.
        StatBoostManager::Instance->SpawnBooster(
            {StatBoostType::Movement, 180, LevelController::Instance->PlayerEntity->GetTransform()}, true);
        player.Step();
        // The time is rounded down to whole seconds. One frame after 180 the rest is a little
        // under 180 and reads 02:59; 61 seconds later it is a little under 119 and reads 01:58.
        EXPECT_EQ(player.Reads(booster->Name() + "/Timer"), "02:59");
        player.Advance(61);
        EXPECT_EQ(player.Reads(booster->Name() + "/Timer"), "01:58");
    });
}

TEST_F(Boosters, OneLyingOutIsStillThereAfterAChangeOfLanguage)
{
    Seed("Experience_save_data", "20");
    Start([](Player& player) {
        ASSERT_TRUE(player.StepUntil([] { return BoosterThatIsOut() != nullptr; }, 25));
        player.Advance(5);
        // Position, type and remaining time are kept as values, because the booster is looked up
        // afresh after the language change and must match what was noted here.
        const Vec3 spot = BoosterThatIsOut()->GetTransform()->Position();
        const auto type = BoosterThatIsOut()->Data.BoostType();
        const float left = BoosterThatIsOut()->SecondsLeft();
        player.Tap("Pause Button");
        player.Tap("Choose Language");
        player.Advance(0.5);
        player.Tap("Tile 2");
        player.Tap("Apply");
        player.Advance(1);
        WaitForControl(player);
        player.Advance(1);
        ASSERT_TRUE(BoosterThatIsOut());
        EXPECT_EQ(BoosterThatIsOut()->Data.BoostType(), type);
        EXPECT_LT(glm::distance(BoosterThatIsOut()->GetTransform()->Position(), spot), 0.5f);
        EXPECT_LT(BoosterThatIsOut()->SecondsLeft(), left) << "its wait goes on rather than starts again";
        // Allows up to 15 seconds for the menu and the reload. With 170 seconds left before,
        // anything above 155 and below 170 passes, while a restarted wait would show more than
        // before.
        EXPECT_GT(BoosterThatIsOut()->SecondsLeft(), left - 15);

        // A boost that runs goes on boosting.
        const Ref<StatBooster> booster = BoosterThatIsOut();
        // Read before activation, so that the value after the second language change can be
        // compared with the unboosted one.
        const float plain = BoostedStat(*booster);
        booster->Activate();
        player.Advance(30);
        player.Tap("Pause Button");
        player.Tap("Choose Language");
        player.Advance(0.5);
        player.Tap("Tile 0");
        player.Tap("Apply");
        player.Advance(1);
        WaitForControl(player);
        const Ref<StatBooster> again = StatBoostManager::Instance->GetCurrentlyActiveBoosters().at(0);
        EXPECT_FLOAT_EQ(BoostedStat(*again), plain * 1.5f);
        // Thirty of the 180 seconds were used up before the menu opened, which leaves 150. The
        // margin covers the time spent in the menu and the reload.
        EXPECT_NEAR(again->SecondsLeft(), 150, 15);
        EXPECT_TRUE(player.Sees("Dials"));
    });
}

TEST_F(Boosters, TheHighestListedLevelCountsAndOnlyForceMovesOneThatIsOut)
{
    Start([](Player& player) {
        const Ref<StatBoostManager> manager = StatBoostManager::Instance;
        const Ref<XPLevelStatBoostSpawnManager> rule = FindComponent<XPLevelStatBoostSpawnManager>();
        rule->SpawnBoosterForXPLevel(3);
        EXPECT_FALSE(BoosterThatIsOut());
        rule->SpawnBoosterForXPLevel(7);
        const Ref<StatBooster> damage = manager->DamageStatBooster();
        EXPECT_EQ(BoosterThatIsOut(), damage);

        const BaseStatBoostSpawnData brief{StatBoostType::Damage, 1, SceneObject::Find("Spot 1")->GetTransform()};
        // Without force, a booster that is already out keeps its 180 seconds and the one-second
        // request is ignored. With force the request takes over, so the booster is gone 1.1
        // seconds later.
        manager->SpawnBooster(brief, false);
        EXPECT_EQ(damage->CountdownTimer, 180);
        manager->SpawnBooster(brief, true);
        player.Advance(1.1);
        EXPECT_FALSE(BoosterThatIsOut());
        // This remembers that the type has been brought out; it does not tell whether the booster
        // is still lying there.
        EXPECT_TRUE(manager->IsSpawnedAlready(StatBoostType::Damage));

        damage->Activate();
        // Force does not reach a booster whose boost is running: it stays off the ground.
        manager->SpawnBooster(brief, true);
        EXPECT_FALSE(BoosterThatIsOut());

        manager->CargoStatBooster()->Activate();
        manager->MovementStatBooster()->Activate();
        player.Advance(1.2);
        for (int frame = 0; frame < 50; ++frame)
            player.HoldStick({0, 1});
        EXPECT_EQ(CargoStorage::Instance->StorageCapacity(), 30);
        player.Screenshot("boosters_all");
    });
}

TEST_F(Boosters, AnObjectiveMomentBringsOutItsFirstEntryAndRepeatsAreReported)
{
    Start([](Player& player) {
        const Ref<MainObjectiveEventSO> hunt = Assets::Load<MainObjectiveEventSO>("King Lobster Hunt Event");
        // Both entries name the same objective and the same moment, so the second counts as a
        // repeat. Giving them different boost types shows which one was kept.
        const Ref<SceneObject> rules = InstantiateYaml(R"(
name: Moment Rule
ObjectiveStatBoostSpawnManager:
  m_MainObjectiveSpawnData:
    - {m_ObjectiveEventSO: King Lobster Hunt Event, FireOn: Completed, StatBoostSpawnData: [{BoostType: Cargo, SpawnPoint: Moment Spot}]}
    - {m_ObjectiveEventSO: King Lobster Hunt Event, FireOn: Completed, StatBoostSpawnData: [{BoostType: Movement, SpawnPoint: Moment Spot}]}
children: [{name: Moment Spot, position: [3, 0, 6]}])",
                                                       StatBoostManager::Instance->GetTransform());
        const Ref<ObjectiveStatBoostSpawnManager> rule = rules->GetComponent<ObjectiveStatBoostSpawnManager>();
        const std::string repeat = fmt::format(
            "Objective Number {}_c is already present in the m_MainObjectiveSpawnData.", hunt->ObjectiveNumber());
        // The expected error is announced before Initialize, which is the call that logs it.
        player.ExpectError(repeat);
        rule->Initialize();
        EXPECT_EQ(player.Logged(LogLevel::Error, repeat), 1);
        EXPECT_FALSE(BoosterThatIsOut());

        const Ref<ObjectiveCollection> chain = Assets::Load<ObjectiveCollection>(ObjectiveCollection::MainChain);
        // The completed event has to be fired with an objective, so the one that carries this
        // event is searched for in the main chain.
        const auto objective = std::ranges::find_if(
            chain->Objectives, [&](const auto& candidate) { return candidate->ObjectiveEventSO() == hunt; });
        ASSERT_NE(objective, chain->Objectives.end());
        hunt->FireObjectiveCompletedEvent(**objective);
        EXPECT_TRUE(StatBoostManager::Instance->IsSpawnedAlready(StatBoostType::Cargo));
        EXPECT_FALSE(StatBoostManager::Instance->IsSpawnedAlready(StatBoostType::Movement));
        EXPECT_EQ(player.Logged("Spawning Booster Cargo"), 2);
        rule->DeInitialize();
    });
}

TEST_F(Boosters, TheLevelListIsSortedAsItIsCheckedForRepeats)
{
    using Entry = XPLevelStatBoostSpawnManager::StatBoostDataForXPLevel;
    // Sorted in place, the levels become 1, 1, 5, 5, 5, 9. Repeats then lie side by side and are
    // reported once per level in rising order; 9 occurs once and is not mentioned.
    std::vector<Entry> list{{5, {}}, {1, {}}, {5, {}}, {9, {}}, {1, {}}, {5, {}}};
    std::string message;
    EXPECT_FALSE(XPLevelStatBoostSpawnManager::ValidateStatBoostData(list, message));
    EXPECT_EQ(message, "Level: 1 appears 2 times.Level: 5 appears 3 times.");
    EXPECT_TRUE(std::ranges::is_sorted(list, {}, &Entry::XPLevel));
    // The message still holds the earlier report, so the empty string expected below also shows
    // that a valid list clears it.
    list = {{2, {}}, {1, {}}};
    EXPECT_TRUE(XPLevelStatBoostSpawnManager::ValidateStatBoostData(list, message));
    EXPECT_EQ(message, "");
}

TEST_F(Boosters, ChapterTwoHasItsOwn)
{
    Seed("Experience_save_data", "20");
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        // No exact moment is asked for here: the chapter only has to bring out a booster of its
        // own within 25 seconds that the player can walk to.
        ASSERT_TRUE(player.StepUntil([] { return BoosterThatIsOut() != nullptr; }, 25));
        player.WalkTo(BoosterThatIsOut()->Name(), 2);
        player.Advance(0.5);
        player.Screenshot("booster_chapter2");
    });
}

} // namespace
} // namespace Pelanor
