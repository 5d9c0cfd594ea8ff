/*
 * Plays through the diary by tapping its widgets, which are found by their scene paths. Kills and
 * found items go into GameplayRecords, from which the diary works out the steps reached, the count
 * on its button and the sums on offer; claiming a step pays the reward currency and is noted in
 * the save. Most tests seed the unlock flag, while one earns it by levelling up. Whether a record
 * is made before the diary opens, while it is open or between two openings matters to what a test
 * expects.
 */
#include "engine/platform/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/data/currencies/Currency.h"
#include "game/data/records/GameplayRecords.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/rewards/DroppableItemContainer.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/drops/DropHolders.h"
#include "game/progression/diary/DiaryInfoPopupUI.h"
#include "game/progression/diary/DiaryManager.h"
#include "game/progression/diary/DiaryTab.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

TEST_F(GameTest, TheDiaryPaysOneStepATapAndThenEverythingAtOnce)
{
    Seed("SSK_DiaryUnlocked", "1");
    // One short of what Claim All needs here: the button is hidden at first, and the single claim
    // on the snail's page makes ten, after which it can be tapped.
    Seed("SSK_DiaryStepsClaimed", "9");
    Start([](Player& player) {
        const Ref<Currency> diamonds = DiaryManager::Instance->m_RewardCurrency;
        // The reward is measured as a difference, so the balance at the start does not matter.
        const int64_t before = diamonds->CurrencyInAccount();
        // A hundred kills reach three steps at once, at 1, 25 and 100 kills, which pay 1, 2 and 3.
        GameplayRecords::Instance->UpdateKillSpecificEnemyRecord(Assets::Load<EnemyEntityData>("Snail Data"), 100);
        player.Advance(1);
        player.Tap("Diary Button");
        player.Advance(1);
        EXPECT_FALSE(player.Sees("Diary Screen/Claim All"));
        player.Tap("Diary Screen/Creatures/Open");
        player.Advance(1);
        player.Screenshot("diary-page");
        player.Tap("Creature Page/Claim");
        // The number of steps claimed is saved under the name of the creature's data; one tap
        // moves it by one step although three are waiting.
        EXPECT_EQ(SaveSystem::GetInt("Snail Data"), 1);
        player.Tap("Creature Page/Close");
        player.Advance(2);
        player.Screenshot("diary");
        player.Tap("Diary Screen/Claim All");
        player.Advance(3);
        // The first tap paid 1, and Claim All paid the remaining 2 and 3.
        EXPECT_EQ(diamonds->CurrencyInAccount() - before, 1 + 2 + 3);
        EXPECT_FALSE(player.Sees("Diary Screen/Claim All"));
    });
}

TEST_F(GameTest, TheDiaryOpensAtItsLevelUpWithItsButtonAndAHand)
{
    // No unlock flag is seeded, so the button has to be absent until the level is reached.
    Start([](Player& player) {
        player.Advance(2);
        EXPECT_FALSE(player.Sees("Diary Button"));
        Assets::Load<Currency>("Experience Currency")
            ->AddToAccount(LevelUpActionsController::Instance->GetXpNeededToReachLevel(6));
        // The level's own screens come first, then the button's unlock.
        for (int i = 0; i < 60 && !player.Sees("Diary Hand"); ++i) {
            // Either screen may be up or neither, hence the check before each tap. The loop gives
            // the screens up to 60 passes of half a second and stops as soon as the hand shows.
            for (const char* button : {"Level Up Reward/Claim", "Reward Panel/Collect"})
                if (player.CanTap(button))
                    player.Tap(button);
            player.Advance(0.5);
        }
        EXPECT_TRUE(SaveSystem::GetBool("SSK_DiaryUnlocked"));
        ASSERT_TRUE(player.Sees("Diary Hand"));
        player.Screenshot("diary-unlocked");
        player.Tap("Diary Button");
        player.Advance(1);
        // Opening the diary records the tutorial as done and takes the hand away.
        EXPECT_TRUE(SaveSystem::HasKey("DiaryTutorialKey"));
        EXPECT_FALSE(player.Sees("Diary Hand"));
    });
}

TEST_F(GameTest, TheOpenDiaryTalliesNewKillsAndItsGearPageListsEveryPerk)
{
    Seed("SSK_DiaryUnlocked", "1");
    // With ten steps already claimed, Claim All is offered from the first opening.
    Seed("SSK_DiaryStepsClaimed", "10");
    Start([](Player& player) {
        const Ref<EnemyEntityData> snail = Assets::Load<EnemyEntityData>("Snail Data");
        GameplayRecords::Instance->UpdateKillSpecificEnemyRecord(snail, 1);
        player.Advance(1);
        EXPECT_EQ(player.Reads("Diary Button/Notification"), "1") << "the button sums its tabs";
        player.Tap("Diary Button");
        player.Advance(1);
        ASSERT_TRUE(player.Sees("Diary Screen/Claim All"));
        // One kill reaches only the first step, which pays 1.
        EXPECT_TRUE(player.Reads("Diary Screen/Claim All/Price").ends_with("1"));

        // Kills while the page is open join the tally at once: steps at 25 and 100 pay 2 and 3 more.
        GameplayRecords::Instance->UpdateKillSpecificEnemyRecord(snail, 99);
        player.Advance(0.5);
        EXPECT_TRUE(player.Reads("Diary Screen/Claim All/Price").ends_with("6"))
            << player.Reads("Diary Screen/Claim All/Price");
        // Nothing has been claimed yet, so the target is still the first step's 1 while the count
        // has reached 100.
        EXPECT_EQ(player.Reads("Diary Screen/Creatures/Bar/Label"), "100/1") << "the card counts past its target";

        // A weapon found while another tab is open shows from the next opening, with what it becomes at the top
        // rarity.
        GameplayRecords::Instance->UpdateItemReceivedRecord(Assets::Load<ItemData>("Driftwood Club"));
        player.Tap("Diary Screen/Gear Tab");
        player.Advance(1);
        // The tab was filled when the diary opened, before the club was found, so it has no card
        // to open yet.
        EXPECT_FALSE(player.Sees("Diary Screen/Gear/Open"));
        player.Tap("Diary Screen/Close");
        player.Advance(1);
        player.Tap("Diary Button");
        player.Advance(1);
        player.Tap("Diary Screen/Gear Tab");
        player.Advance(1);
        player.Tap("Diary Screen/Gear/Open");
        player.Advance(1);
        player.Screenshot("diary-gear-page");
        EXPECT_FALSE(player.Sees("Gear Page/Perks/Perk 0")) << "the page opens on what the weapon is";
        EXPECT_FALSE(player.CanTap("Gear Page/About Tab")) << "the open page's tab";
        player.Tap("Gear Page/Perks Tab");
        player.Advance(0.3);
        player.Screenshot("diary-gear-perks");
        EXPECT_TRUE(player.Sees("Gear Page/Perks/Perk 0"));
        // The two tabs share the page: showing the perks hides the detail.
        EXPECT_FALSE(player.Sees("Gear Page/Detail"));
        player.Tap("Gear Page/Claim");
        player.Advance(0.5);
        // After a claim the button keeps its label as long as steps remain; the done mark must not
        // appear yet.
        EXPECT_TRUE(player.Sees("Gear Page/Claim/Label")) << "more steps to go";
        EXPECT_FALSE(player.Sees("Gear Page/Claim/Done"));
        EXPECT_EQ(player.Reads("Gear Page/Step"), "Step 1");
    });
}

TEST_F(GameTest, TheCreatureTabHasOneSectionPerAreaInOrderWithItsBossesApart)
{
    Seed("SSK_DiaryUnlocked", "1");
    Start([](Player& player) {
        player.Tap("Diary Button");
        player.Advance(1);
        const auto& areas = DiaryManager::Instance->m_AreaCollection->Areas();
        std::vector<AreaId> ids;
        for (const auto& [id, area] : areas)
            ids.push_back(id);
        // Sorted here so that the expected order does not rest on how the collection iterates.
        std::ranges::sort(ids);
        ASSERT_GT(ids.size(), 1u) << "one placed section, copied for the others";

        std::vector<Ref<AreaSection>> shown;
        // Inactive sections are fetched too and then filtered by their own flag, so only those
        // switched on are counted, whatever the state of their parents.
        for (const Ref<AreaSection>& section :
             SceneObject::Find("Diary Screen")->GetComponentsInChildren<AreaSection>(Inactive::Include))
            if (section->GetSceneObject()->IsActiveSelf())
                shown.push_back(section);
        // Has to stop the test on a mismatch, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(shown.size(), ids.size());
        // Sections are paired with areas by position, so a section out of order fails on its
        // heading.
        for (size_t i = 0; i < ids.size(); ++i) {
            const Ref<Transform> section = shown[i]->GetTransform();
            EXPECT_EQ(section->Find("Heading")->GetComponent<Text>()->GetText(),
                      fmt::format("Chapter {}: Area {}", ChapterNumber(ids[i].Chapter), ids[i].AreaNumber));
            // Each block shows only if the area has something for it: an area with nothing but a
            // boss has Bosses on and Cards off.
            const auto& kinds = areas.at(ids[i]).EnemyEntities;
            const bool bosses = std::ranges::any_of(kinds, &EnemyEntityData::m_IsBossEntity);
            const bool others = std::ranges::any_of(kinds, [](const auto& kind) { return !kind->m_IsBossEntity; });
            EXPECT_EQ(section->Find("Cards")->GetSceneObject()->IsActiveSelf(), others) << ids[i].ToString();
            EXPECT_EQ(section->Find("Bosses")->GetSceneObject()->IsActiveSelf(), bosses) << ids[i].ToString();
        }
    });
}

TEST_F(GameTest, TheDiaryTakesATallScreensHeight)
{
    Seed("SSK_DiaryUnlocked", "1");
    // The world is hidden behind it, so a panel of a fixed height left bare backdrop above and below on a tall phone.
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260)}) {
        SCOPED_TRACE(size.y);
        // Read by Start, so it is set first; each size gets its own launch.
        options.size = size;
        Start([](Player& player) {
            player.Tap("Diary Button");
            player.Advance(1);
            const Rect panel = RectOf(SceneObject::Find("Diary Screen/Canvas/Body/Panel"))->ScreenRect();
            // Less than a tenth of the height may stay free at either end: on a screen 960 high
            // the panel must begin before 96 and end after 864.
            EXPECT_LT(panel.y, Screen::Height() * 0.1f);
            EXPECT_GT(panel.YMax(), Screen::Height() * 0.9f);
            EXPECT_TRUE(player.Sees("Diary Screen/Close"));
        });
    }
}

TEST_F(GameTest, ACreaturePageListsItsDropsWithTheirChancesAndLeavesOutBagsOfDrops)
{
    Seed("SSK_DiaryUnlocked", "1");
    Start([](Player& player) {
        // The snail's own drops, swapped for a list that shows each rule.
        const Ref<EnemyEntityData> snail = Assets::Load<EnemyEntityData>("Snail Data");
        // A chance below 1 switches the probability on; a chance of 1 makes a sure drop, whose
        // probability is not used.
        const auto drop = [](const char* currency, float chance) {
            DroppableItemContainer entry;
            entry.Currency = Assets::Load<Currency>(currency);
            entry.Amount = 1;
            entry.m_UseProbability = chance < 1;
            entry.m_Probability = chance;
            return entry;
        };
        DroppableItemContainer bag;
        bag.m_Type = DroppableItemContainer::Type::Others;
        bag.CollectibleItemData = Assets::Load<RarityTableCollectableItem>("Common Item Drop");
        // The bag sits second on purpose. Drops are numbered without it, so the pearl becomes Drop
        // 1 and the meat Drop 2. Both fractions are exact in binary, which makes 12.5 and 37.5
        // true halves for the rounding.
        snail->DroppableItemList = {drop("Gem Currency", 0.125f), bag, drop("Pearl Currency", 0.375f),
                                    drop("Meat Currency", 1)};
        player.Advance(1);
        player.Tap("Diary Button");
        player.Advance(1);
        // The page is shown through its instance rather than by tapping a card, so it must exist
        // before the call below.
        ASSERT_TRUE(EnemyDiaryPopupUI::Instance);
        DiaryInfoData entry;
        entry.m_Subject = snail;
        EnemyDiaryPopupUI::Instance->Show(entry);
        player.Advance(1);
        // Halves go to the even neighbour; the bag of item drops is no single thing to show.
        EXPECT_EQ(player.Reads("Creature Page/Drop 0/Amount"), "12%");
        // 37.5 lies between 37 and 38 and goes up to the even 38, whereas 12.5 above goes down to
        // 12.
        EXPECT_EQ(player.Reads("Creature Page/Drop 1/Amount"), "38%");
        EXPECT_TRUE(player.Sees("Creature Page/Drop 2"));
        EXPECT_FALSE(player.Sees("Creature Page/Drop 2/Amount")) << "a sure drop has no chance to show";
    });
}

} // namespace

} // namespace Pelanor
