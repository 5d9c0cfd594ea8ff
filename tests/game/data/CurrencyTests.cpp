/*
 * Exercises currency balances and what is built on them: player levels, the areas those open, the
 * ids of areas, and saved flags. Most currency tests load a balance, change it, then compare the
 * recorded events and the saved text, or load it again to see what survived. Secret additions run
 * through many of them: the promised total is saved at once, while the balance on show grows when
 * the gain is collected. The level tests raise the XP currency and read the resulting level or
 * unlocked areas. The last test searches the game's own reward content instead of made-up data.
 */
#include "engine/platform/Application.h"
#include "engine/text/Text.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaCollectionData.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/keys/SaveSystemKeyComparer.h"
#include "game/data/labels/CurrencyLabelSimple.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/liveops/levelpass/LevelPassManager.h"
#include "game/liveops/rolling/RollingRewardData.h"
#include "tests/game/data/DataTest.h"

#include <unordered_set>

using namespace Pelanor;
using testing::ElementsAre;

namespace {

class Currencies : public DataTest {
protected:
    /// Each call loads the same balance anew, as a launch would.
    Ref<Currency> Shells(std::string_view fields = "")
    {
        // The counter gives each load its own asset name, while the save keys follow CurrencyName.
        // So "Shells 1" and "Shells 2" share Shells_save_data, and the second picks up what the
        // first left.
        return Make<Currency>(fmt::format("Shells {}", ++m_Loads),
                              fmt::format("{{asset: Currency, CurrencyName: Shells, Icon: icons/shell, "
                                          "LocalizedCurrencyName: currency/meat, "
                                          "LocalizedCurrencyDescription: currency/meat, {}}}",
                                          fields));
    }

    // Both events go into one list, so a test checks their order against each other as well as
    // their content. Subscribing comes after loading, so nothing raised by the load is recorded.
    void Watch(Ref<Currency> currency)
    {
        currency->Update.Subscribe(&listener, [this] { events.push_back("update"); });
        currency->CurrencyInAccountUpdated.Subscribe(
            &listener, [this](int64_t from, int64_t to) { events.push_back(fmt::format("{}>{}", from, to)); });
    }

    std::vector<std::string> events;

private:
    int m_Loads = 0;
};

using Levels = DataTest;
using SaveKeys = DataTest;

} // namespace

TEST_F(Currencies, IgnoreSignsStopAtZeroAndSaveEveryChange)
{
    const Ref<Currency> shells = Shells("StartingAmount: 10");
    // Loading alone has already written the starting amount.
    EXPECT_EQ(OnDisk("Shells_save_data"), "10");
    Watch(shells);

    // The sign is dropped: deducting -4 turns 10 into 6, and adding -24 makes 30. A deduction does
    // not count as introducing the currency.
    shells->DeductFromAccount(-4);
    EXPECT_FALSE(shells->HasBeenIntroduced);
    // Passing false leaves out the general update; the event with the old and new amounts still
    // comes.
    shells->AddToAccount(-24, false);
    shells->DeductFromAccount(80);
    EXPECT_THAT(events, ElementsAre("update", "10>6", "6>30", "update", "30>0"));
    // The starting 10 and the gain of 24 count as earned; the deductions take nothing off.
    EXPECT_EQ(OnDisk("cum_Shells_save_data"), "34");

    const Ref<Currency> again = Shells("StartingAmount: 10");
    // A saved zero is a balance, not a missing one, so the starting amount is not handed out
    // again.
    EXPECT_EQ(again->CurrencyInAccount(), 0);
    EXPECT_EQ(again->TotalCumulativeAmount, 34);
    EXPECT_TRUE(again->HasBeenIntroduced);
}

TEST_F(Currencies, TheLimitCapsTheBalanceAndTheHookCanOnlyLowerAGain)
{
    const Ref<Currency> shells = Shells("HasLimit: true, MaxAmount: 10, StartingAmount: 8");
    shells->AddToAccount(5);
    EXPECT_EQ(shells->CurrencyInAccount(), 10);
    // The total counts the whole gain, 8 + 5, although the balance stopped at 10.
    EXPECT_EQ(shells->TotalCumulativeAmount, 13);

    // The hook is asked about a gain of 3. Answering 99 still gives 3, answering 2 gives 2, and -1
    // counts as 0. The reset before each round makes the balance equal to the gain.
    for (const auto& [answer, gain] : {std::pair{99, 3}, {2, 2}, {-1, 0}}) {
        shells->ResetAmount();
        shells->SetAddAmountToClampMethod([answer](int64_t) { return answer; });
        shells->AddToAccount(3);
        EXPECT_EQ(shells->CurrencyInAccount(), gain) << answer;
    }
}

TEST_F(Currencies, AnInfiniteBalanceNeverMoves)
{
    const Ref<Currency> shells = Shells();
    // Done before watching, so the events below come from the two changes alone.
    shells->SetAsInfinity();
    Watch(shells);
    shells->DeductFromAccount(5);
    shells->AddToAccount(3);
    EXPECT_THAT(events, ElementsAre("update", "2147483647>2147483647"));
    EXPECT_EQ(OnDisk("Shells_save_data"), "2147483647");
    // A fresh load learns from the save that the balance is endless.
    EXPECT_TRUE(Shells()->HasInfinity());
}

TEST_F(Currencies, GarbageInTheSaveReadsAsNothingAndHugeGainsDoNotWrap)
{
    // Neither text is a whole number: one has no digits, the other ends in a stray letter. Both
    // read as 0, and since the key exists the starting amount is not granted either.
    SaveSystem::SetString("Shells_save_data", "lots");
    SaveSystem::SetString("cum_Shells_save_data", "1e99x");
    const Ref<Currency> shells = Shells("StartingAmount: 10");
    EXPECT_EQ(shells->CurrencyInAccount(), 0);
    EXPECT_EQ(shells->TotalCumulativeAmount, 0);

    // INT64_MIN has no positive counterpart in 64 bits, so dropping its sign needs care. The
    // second gain would then overflow the sum, which has to stop at INT64_MAX.
    shells->AddToAccount(INT64_MIN);
    shells->AddToAccount(INT64_MAX);
    EXPECT_EQ(shells->CurrencyInAccount(), INT64_MAX);
}

TEST_F(Currencies, ALostOrNegativeBalanceStartsAgainButKeepsWhatWasEarned)
{
    // The first round saves a negative balance, the second removes the key. Both give the starting
    // 10 again, but the earned total stays 500 rather than becoming 510.
    for (const std::optional<std::string>& balance : {std::optional<std::string>("-5"), std::optional<std::string>()}) {
        if (balance)
            SaveSystem::SetString("Shells_save_data", *balance);
        else
            SaveSystem::DeleteKey("Shells_save_data");
        SaveSystem::SetString("cum_Shells_save_data", "500");
        const Ref<Currency> shells = Shells("StartingAmount: 10");
        EXPECT_EQ(shells->CurrencyInAccount(), 10);
        EXPECT_EQ(shells->TotalCumulativeAmount, 500);
        EXPECT_EQ(OnDisk("cum_Shells_save_data"), "500");
    }
    // A new profile counts its starting amount as earned.
    SaveSystem::DeleteKey("Shells_save_data");
    SaveSystem::DeleteKey("cum_Shells_save_data");
    EXPECT_EQ(Shells("StartingAmount: 10")->TotalCumulativeAmount, 10);
}

TEST_F(Currencies, SecretAdditionsAreSavedFirstAndShownLast)
{
    const Ref<Currency> shells = Shells("StartingAmount: 100");
    Watch(shells);
    // Two additions are open at once, and the disk holds both promises: 100 + 10 + 5. The balance
    // on show has not moved yet.
    shells->StartHandlingSecretCurrencyAddition(10);
    shells->StartHandlingSecretCurrencyAddition(5);
    EXPECT_EQ(OnDisk("Shells_save_data"), "115");
    EXPECT_EQ(shells->CurrencyInAccount(), 100);

    // They are collected in the order they were started. ForceSendEvent is called in both rounds,
    // yet a single update arrives, after the last gain.
    for (const int amount : {10, 5}) {
        shells->CollectSecretAddition([&] { shells->AddToAccount(amount); });
        shells->ForceSendEvent();
        shells->StopHandlingSecretCurrencyAddition();
    }
    EXPECT_THAT(events, ElementsAre("100>110", "110>115", "update"));
    // 100 + 10 + 5: a secret gain counts as earned once, not at the promise and again at
    // collection.
    EXPECT_EQ(OnDisk("cum_Shells_save_data"), "115");
}

TEST_F(Currencies, ASecretAdditionThatMissesItsTargetKeepsTheLargerBalanceOnDisk)
{
    const Ref<Currency> shells = Shells();
    ExpectError("Shells secret currency handling failed. Should be 10 but is 17");
    shells->StartHandlingSecretCurrencyAddition(10);
    // The promise was 10 but 17 arrives; the larger amount stays on disk.
    shells->CollectSecretAddition([&] { shells->AddToAccount(17); });
    shells->StopHandlingSecretCurrencyAddition();
    EXPECT_EQ(OnDisk("Shells_save_data"), "17");

    ExpectError("Should be 27 but is 17");
    // Now the promise is 17 + 10 and nothing is collected. The larger amount is the promise this
    // time, so 27 stays on disk while 17 is on show.
    shells->StartHandlingSecretCurrencyAddition(10);
    shells->StopHandlingSecretCurrencyAddition();
    EXPECT_EQ(OnDisk("Shells_save_data"), "27");
}

TEST_F(Currencies, WhateverElseChangesTheBalanceWhileASecretAdditionIsOnItsWayIsSavedAndMissesNothing)
{
    // A price paid, old keys traded in, or a gain from elsewhere, while a reward's cards still show.
    const struct {
        const char* name;
        void (*spend)(Currency&);
        // What the disk holds before and after the collection. The two agree in all cases because
        // the promised 10 is part of the saved amount from the start.
        const char *saved, *collected;
    } cases[] = {
        {"deduct", [](Currency& shells) { shells.DeductFromAccount(30); }, "80", "80"},
        {"reset", [](Currency& shells) { shells.ResetAmount(); }, "10", "10"},
        {"more than there is", [](Currency& shells) { shells.DeductFromAccount(500); }, "10", "10"},
        {"gain", [](Currency& shells) { shells.AddToAccount(7); }, "117", "117"},
    };
    for (const auto& [name, spend, saved, collected] : cases) {
        // Puts the balance back to 100, so no case depends on the one before.
        SaveSystem::SetLong("Shells_save_data", 100);
        const Ref<Currency> shells = Shells();
        shells->StartHandlingSecretCurrencyAddition(10);
        spend(*shells);
        // For the deduction this is 100 - 30 + 10 = 80. Taking 500 empties the 100 on show but
        // leaves the promised 10, just as a reset does.
        EXPECT_EQ(OnDisk("Shells_save_data"), saved) << name;
        shells->CollectSecretAddition([&] { shells->AddToAccount(10); });
        shells->StopHandlingSecretCurrencyAddition();
        EXPECT_EQ(shells->CurrencyInAccount(), std::stoi(collected)) << name;
        EXPECT_EQ(OnDisk("Shells_save_data"), collected) << name;
    }
}

TEST_F(Currencies, RewardsGrowInStepsWithTheLevel)
{
    // The steps are listed out of order on purpose. The highest step not above the level counts:
    // level 4 uses step 1, so 3 * 10 = 30, and level 8 uses step 5. Level 0 lies below all steps
    // and keeps the plain 3, while at level 99 the 7.5 is cut to 7.
    const auto table = Make<CurrencyRewardMultiplyDataList>("Growth", R"(
asset: CurrencyRewardMultiplyDataList
Data: [{Currency: Meat Currency, m_MultiplierOnXPLevel: {5: 20, 1: 10, 9: 2.5}}])");
    for (const auto& [level, amount] : {std::pair{0, 3}, {4, 30}, {5, 60}, {8, 60}, {99, 7}})
        EXPECT_EQ(table->GetAmount(Meat(), level, 3), amount) << level;
    // The fourth argument comes back as it stands: 50 where the table gives 30, and 2 for a
    // currency the table does not list.
    EXPECT_EQ(table->GetAmount(Meat(), 4, 3, 50), 50);
    EXPECT_EQ(table->GetAmount(Xp(), 4, 3, 2), 2);
}

TEST_F(Levels, FollowTheTable)
{
    const auto table = Make<UserLevelsData>("Three Levels", R"(
asset: UserLevelsData
m_Data: [{m_CumulativeXpAmount: 10}, {m_CumulativeXpAmount: 30}, {m_CumulativeXpAmount: 60}])");
    const struct {
        int xp, tier;
        int64_t currentXp, minXpNeeded;
    } cases[] = {{0, 0, 0, 10}, {9, 0, 9, 10}, {10, 1, 0, 20}, {35, 2, 5, 30}, {60, 3, 0, 0}};
    // The tier is the number of thresholds reached. 35 XP has passed 10 and 30, so it is tier 2,
    // with 5 gained of the 30 that separate 30 from 60. At the last threshold both progress values
    // are 0.
    for (const auto& [xp, tier, currentXp, minXpNeeded] : cases) {
        EXPECT_EQ(table->GetCurrentTier(xp), tier) << xp;
        // Starting from -1 shows that both outputs are written, even when the answer is 0.
        int64_t current = -1, needed = -1;
        table->CalculateNextLevelProgress(xp, current, needed);
        EXPECT_EQ(current, currentXp) << xp;
        EXPECT_EQ(needed, minXpNeeded) << xp;
    }
}

TEST_F(Levels, SeveralAtOnceAreOneEventAndOpenTheirAreas)
{
    const auto areas = Assets::Load<AreaManager>("Singletons/AreaManager");
    const AreaId second{ChapterId::Chapter1, 2};
    const int needed = areas->GetXpLevelForUnlock(second);
    std::vector<int> levels;
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(&listener, [&](int level) { levels.push_back(level); });
    EXPECT_FALSE(areas->IsUnlocked(second));
    EXPECT_TRUE(areas->IsUnlocked({ChapterId::Chapter1, 99}));

    RiseTo(needed);
    Xp()->AddToAccount(1);
    // The listener hears the level reached, not the ones passed on the way.
    EXPECT_THAT(levels, ElementsAre(needed));
    EXPECT_EQ(areas->GetLatestUnlockedAreaNumber(), 2);
    EXPECT_TRUE(PlayerLevelManager::JustPlayerLeveledUp);
    // Passing time alone takes the flag down again.
    Advance(1.1);
    EXPECT_FALSE(PlayerLevelManager::JustPlayerLeveledUp);
}

TEST_F(Levels, TheAreaWalkStopsAtTheFirstLockedAreaAndEveryLookupAnswers)
{
    // Made before the manager, whose YAML refers to it by name. The third area asks for a lower
    // level than the second, so at level 4 the third is open while the second is locked.
    Make<ChapterAreaData>("Odd Areas", R"(
asset: ChapterAreaData
Areas:
  - {AreaNumber: 1, UnlockLevelNumber: 1}
  - {AreaNumber: 2, UnlockLevelNumber: 5, SubAreas: [{ShowInAreaPopupUI: false}, {ShowInAreaPopupUI: true}]}
  - {AreaNumber: 3, UnlockLevelNumber: 3})");
    const auto areas = Make<AreaManager>("Odd Manager", "{asset: AreaManager, ChapterAreas: {Chapter1: Odd Areas}}");
    RiseTo(4);
    EXPECT_EQ(areas->GetLatestUnlockedAreaNumber(), 1) << "the locked second area ends the walk";
    EXPECT_TRUE(areas->IsUnlocked({ChapterId::Chapter1, 3}));
    // A chapter without area data asks for level 0.
    EXPECT_EQ(areas->GetXpLevelForUnlock({ChapterId::Chapter2, 1}), 0);
    // Part 0 stands for the whole area and comes before its listed parts, which count from 1.
    EXPECT_THAT(areas->GetAllSubAreaIds(),
                ElementsAre(SubAreaId::None, SubAreaId{ChapterId::Chapter1, 1, 0}, SubAreaId{ChapterId::Chapter1, 2, 0},
                            SubAreaId{ChapterId::Chapter1, 2, 1}, SubAreaId{ChapterId::Chapter1, 2, 2},
                            SubAreaId{ChapterId::Chapter1, 3, 0}));

    // Part 1 is the first SubAreas entry, the one that is switched off. A whole area, a part or
    // area beyond the list, and None all answer true.
    const std::pair<SubAreaId, bool> shown[] = {
        {{ChapterId::Chapter1, 2, 1}, false}, {{ChapterId::Chapter1, 2, 2}, true}, {{ChapterId::Chapter1, 2, 0}, true},
        {{ChapterId::Chapter1, 2, 3}, true},  {{ChapterId::Chapter1, 9, 1}, true}, {SubAreaId::None, true},
    };
    for (const auto& [id, expected] : shown)
        EXPECT_EQ(areas->ShouldShowInAreaPopup(id), expected) << id.ToString();

    const auto diary = Assets::Load<AreaCollectionData>("Creatures By Area");
    const auto& [second, creatures] = *std::next(diary->Areas().begin());
    EXPECT_EQ(diary->GetAreaNumber(creatures.EnemyEntities.front()), second.AreaNumber);
    EXPECT_EQ(diary->GetAreaNumber(nullptr), 1) << "an enemy that no area lists";
}

TEST_F(Levels, DealingTheRecordedEnemiesRoundTheAreasWritesAFileThatLoadsBack)
{
    // Two enemies already sit in the first area; if dealing kept them, the sizes checked at the
    // end would be too large.
    const auto dealt = Make<AreaCollectionData>("Dealt Areas", R"(
asset: AreaCollectionData
m_Areas:
  - [{Chapter: Chapter1, AreaNumber: 1}, {EnemyEntities: [Snail Data, Lobster Data]}]
  - [{Chapter: Chapter2, AreaNumber: 3}, {EnemyEntities: []}])");
    const auto enemies = GameplayRecords::Instance->EnemyKillCountRecords.Keys();
    // With two areas, the third enemy is the first to come round to the first area again.
    ASSERT_GE(enemies.size(), 3u);

    // The file goes where the content is; keep the project's own out of reach.
    const Path content = Application::DataFolder() / "content";
    setenv("PELANOR_CONTENT", content.c_str(), 1);
    // Leaves just the lines logged by the dealing to be counted.
    ClearLog();
    dealt->AddRandomForTest();
    // The variable belongs to the whole process, so it must not outlast the call it is meant for.
    unsetenv("PELANOR_CONTENT");
    EXPECT_EQ(Logged(LogLevel::Info, std::to_string(enemies.size())), 1);

    const auto written = Files::Read(content / "test/Dealt Areas.yaml");
    ASSERT_TRUE(written);
    const auto reread = Make<AreaCollectionData>("Dealt Areas Again", *written);
    // The same checks run on the asset in memory and on the one read back from the written file.
    for (const auto& collection : {dealt, reread}) {
        ASSERT_EQ(collection->Areas().size(), 2u);
        for (size_t i = 0; i < enemies.size(); ++i)
            EXPECT_EQ(collection->GetAreaNumber(enemies[i]), i % 2 == 0 ? 1 : 3) << enemies[i]->Path();
        // The first area gets the odd one out: three enemies are split two and one.
        const size_t dealtToFirst = (enemies.size() + 1) / 2;
        EXPECT_EQ(collection->Areas().begin()->second.EnemyEntities.size(), dealtToFirst) << "emptied first";
    }
}

TEST_F(Levels, AreCappedInTheFirstChapterEvenForSecretGains)
{
    constexpr int64_t plenty = 1'000'000'000;
    // Both gains are promised before either is collected, so the cap has to hold for the saved
    // promise too, not just for the balance on show.
    Xp()->StartHandlingSecretCurrencyAddition(plenty);
    Xp()->StartHandlingSecretCurrencyAddition(plenty);
    const std::string promised = OnDisk(Xp()->CurrencyName + "_save_data");
    for (int i = 0; i < 2; ++i) {
        Xp()->CollectSecretAddition([&] { Xp()->AddToAccount(plenty); });
        Xp()->StopHandlingSecretCurrencyAddition();
    }
    const int cap = Level();
    // XP stops one point short of completing the capped level. That is why a single point is
    // enough to level up once the second chapter is set.
    EXPECT_EQ(Xp()->CurrencyInAccount(), XpToComplete(cap) - 1);
    EXPECT_EQ(promised, std::to_string(XpToComplete(cap) - 1));

    LevelManager::Instance->SetChapterId(ChapterId::Chapter2);
    Xp()->AddToAccount(1);
    EXPECT_EQ(Level(), cap + 1);
}

TEST(Addresses, HaveTheTextsThatAnalyticsAndDevelopersKnow)
{
    // Part 0 means the whole area: its text has no suffix and its display name says Main. An
    // AreaId and a SubAreaId write the same area differently, "Ch1: Area 2" against "Ch1_Area2".
    const SubAreaId whole{ChapterId::Chapter2, 4, 0}, part{ChapterId::Chapter2, 4, 2};
    EXPECT_EQ(whole.ToString(), "Ch2_Area4");
    EXPECT_EQ(part.ToString(), "Ch2_Area4_2");
    EXPECT_EQ(AreaManager::GetDisplayName(whole), "Ch2: Area 4 - Main");
    EXPECT_EQ(AreaManager::GetDisplayName(part), "Ch2: Area 4 - SubArea 2");
    EXPECT_EQ(AreaManager::GetDisplayName(SubAreaId::None), "None");
    EXPECT_EQ((AreaId{ChapterId::Chapter1, 2}).ToString(), "Ch1: Area 2");
    EXPECT_EQ((SubAreaId{ChapterId::Chapter1, 2, 3}).ToString(), "Ch1_Area2_3");
}

TEST(Addresses, SubAreasOfOneAreaAreDistinctKeysOfTheSameArea)
{
    const SubAreaId first{ChapterId::Chapter2, 4, 1}, second{ChapterId::Chapter2, 4, 2};
    EXPECT_NE(first, second);
    EXPECT_EQ(first.Area(), second.Area());
    EXPECT_LT((AreaId{ChapterId::Chapter1, 9}), (AreaId{ChapterId::Chapter2, 1})) << "the chapter orders first";
    // Pins the exact mixing: 4 ^ 397 is 393, and the sub-area multiplies that by 397 before mixing
    // in its part number. Sub-areas of one area thus differ by their part alone.
    EXPECT_EQ(std::hash<AreaId>{}(first.Area()), 4u ^ 397u);
    EXPECT_EQ(std::hash<SubAreaId>{}(second), ((4u ^ 397u) * 397u) ^ 2u);
    const std::unordered_set<SubAreaId> keys{first, second, first};
    EXPECT_EQ(keys.size(), 2u);
}

TEST_F(SaveKeys, AnnounceEverySetButNoDeletion)
{
    SaveSystemBoolComparer isOff;
    isOff.m_BoolKey = Make<SaveSystemBoolKey>("Lamp", "{asset: SaveSystemBoolKey, m_DefaultValue: true}");
    // The comparer succeeds when the key reads false, so the default of true makes it fail at
    // first.
    isOff.m_CompareValue = false;
    int changes = 0;
    isOff.SetOnValueChanged({&listener, [&] { ++changes; }});
    EXPECT_FALSE(isOff.IsSuccessful());

    isOff.m_BoolKey->SetValue(false);
    // Setting the value it already has is announced as well, which makes the two changes counted
    // at the end.
    isOff.m_BoolKey->SetValue(false);
    EXPECT_TRUE(isOff.IsSuccessful());
    EXPECT_EQ(OnDisk("SSK_Lamp"), "0");
    // Only a read that asks for the cache misses a change made behind the key's back.
    SaveSystem::SetBool("SSK_Lamp", true);
    EXPECT_FALSE(isOff.m_BoolKey->GetValue(false));
    EXPECT_TRUE(isOff.m_BoolKey->GetValue());

    isOff.m_BoolKey->DeleteValue();
    // With nothing saved the key falls back to its default of true. The listener is not told, so
    // whoever deletes a value has to ask again.
    EXPECT_FALSE(isOff.IsSuccessful());
    EXPECT_EQ(OnDisk("SSK_Lamp"), "");
    EXPECT_EQ(changes, 2);
}

TEST_F(Currencies, AButtonLabelShowsInfinityInPlaceOfTheAmount)
{
    const Ref<Currency> shells = Shells("StartingAmount: 1234");
    const Ref<SceneObject> root =
        InstantiateYaml(R"({rect: {}, Canvas: {}, children: [{prefab: labels/currency_button}]})");
    const Ref<Transform> pill = root->GetTransform()->FindDescendant("Balance");
    const auto shown = [&](std::string_view name) {
        // Asks about the whole hierarchy, so a part under a hidden parent counts as hidden too.
        return pill->FindDescendant(name)->GetSceneObject()->IsActiveInHierarchy();
    };
    pill->GetComponent<CurrencyLabelButton>()->SetCurrency(shells);
    EXPECT_EQ(pill->FindDescendant("Amount")->GetComponent<Text>()->GetText(), "1.23K");
    EXPECT_TRUE(shown("Amount"));
    EXPECT_FALSE(shown("Infinity") || shown("Plus"));

    // The label is already bound, so it has to follow the change without a second SetCurrency.
    shells->SetAsInfinity();
    EXPECT_TRUE(shown("Infinity"));
    EXPECT_FALSE(shown("Amount") || shown("Plus"));
}

// The keys of old are turned into skip tickets at every start, with a notice; a reward that still gave them would bring
// the notice back each time.
TEST_F(Currencies, NoPassOrTrailHandsOutTheKeysThatBecameSkipTickets)
{
    const CurrencyManager& money = *CurrencyManager::Instance;
    // Currencies are compared by identity, not by name.
    const std::unordered_set<const Currency*> legacy{money.MeatKeyCurrency.Get(), money.GemKeyCurrency.Get(),
                                                     money.PearlKeyCurrency.Get()};
    std::vector<std::string> found;
    // Other kinds of reward fail the cast and are passed over. Names are gathered instead of
    // failing at the first hit, so one run lists all the places to mend.
    const auto check = [&](const std::string& where, const std::shared_ptr<IRewardData>& reward) {
        if (const auto currency = std::dynamic_pointer_cast<CurrencyRewardData>(reward);
            currency && legacy.contains(currency->Currency().Get()))
            found.push_back(where);
    };
    for (const Ref<LevelPassStepData>& step : Assets::LoadAll<LevelPassStepData>())
        for (const LevelPassRewardData& tier : step->LevelRewards())
            for (const RewardList* list : {&tier.FreeRewards, &tier.PremiumRewards})
                for (const auto& reward : *list)
                    check(step->Name(), reward);
    for (const Ref<RollingRewardListSO>& trail : Assets::LoadAll<RollingRewardListSO>())
        for (const RollingRewardData& step : trail->Rewards())
            for (const auto& reward : step.Rewards())
                check(trail->Name(), reward);
    EXPECT_THAT(found, testing::IsEmpty());
    // With no steps loaded the search would find nothing and pass without having checked anything.
    EXPECT_GE(Assets::LoadAll<LevelPassStepData>().size(), 2U);
}
