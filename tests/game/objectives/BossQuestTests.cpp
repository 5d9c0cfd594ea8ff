/*
 * Plays through the boss quest in the running game: a boss's announcement, the board that ticks
 * off first wins, the screen for summoning a beaten boss again and the banner itself. Tests that
 * need an earlier win seed the save or win in a first Start, then check in a second Start what was
 * carried over. Kill goes past the fight by dealing huge damage to the zone's first entity, and
 * Teleport puts the crab near a zone or the board so that its screen can open. Layout is compared
 * as rectangles in screen space, which lets one set of checks serve several window shapes.
 */
#include "engine/content/Content.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/displays/HealthBarUIEntity.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/objectives/bosses/BossQuest.h"
#include "game/objectives/bosses/BossScreens.h"
#include "game/objectives/targets/PlayerPosition.h"
#include "game/world/bosses/BossPreyZone.h"
#include "game/world/bosses/BossResummonUI.h"

#include "tests/support/GameTest.h"
#include <gmock/gmock.h>

using namespace Pelanor;

namespace {

using BossHunt = GameTest;

Ref<BossPreyZone> Zone(std::string_view name) { return SceneObject::Find(name)->GetComponent<BossPreyZone>(); }

void Kill(std::string_view zone)
{
    // Needs a boss in the zone, since it takes the first of the zone's entities. One hit of a
    // million replaces the fight, and callers count on the win being recorded when this returns.
    Zone(zone)->Entities().at(0)->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
}

} // namespace

TEST_F(BossHunt, TheBossIsAnnouncedAndEachFirstWinIsTickedOnTheBoard)
{
    Start([](Player& player) {
        const Ref<BossPreyZone> zone = Zone("Snapper Zone");
        Teleport(player, zone->GetTransform()->Position() - Vec3{0, 0, 5});
        ASSERT_TRUE(player.StepUntil([] { return BossIntroUI::Instance->IsVisible(); }, 8));
        EXPECT_FALSE(player.CanTap("Pause Button"));
        player.Advance(1);
        player.Screenshot("boss_intro");
        EXPECT_EQ(player.Reads("Boss Intro/Title"), "Snapper!");
        EXPECT_FALSE(player.Reads("Boss Intro/Affinities").empty());
        // The bars over the crab and the boss stay out of the close-up, and come back for the fight.
        const auto barsShown = [&] {
            // Inactive::Include is needed because a hidden bar is an inactive object, which the
            // search would otherwise pass over. The flag checked is the object's own, not that of
            // its parents.
            const auto shown = [](const Component& entity) {
                return entity.GetComponentInChildren<HealthBarUIEntity>(Inactive::Include)
                    ->GetSceneObject()
                    ->IsActiveSelf();
            };
            return std::array{shown(*LevelController::Instance->PlayerEntity), shown(*zone->Entities().at(0))};
        };
        EXPECT_THAT(barsShown(), testing::Each(false));
        player.Tap("Boss Intro/Fight");
        ASSERT_TRUE(player.StepUntil([] { return JoystickController::Instance->IsInputEnable(); }, 3));
        EXPECT_TRUE(player.CanTap("Pause Button"));
        EXPECT_THAT(barsShown(), testing::Each(true));

        Kill("King Lobster Zone");
        // Checked right after the hit, so the win must reach the save with the kill and not at
        // some later step.
        EXPECT_TRUE(SaveSystem::GetBool("BOSS_DEFEATED_King Lobster"));
        EXPECT_EQ(BossQuestManager::Instance->GetDefeatedCount(), 1);
        player.Kill();
    });
    Start([](Player& player) {
        // Only the first win counts.
        int announced = 0;
        // Subscribed before the board opens, to show that a win restored from the save is
        // displayed but not announced again: announced must still be 0 at the end.
        BossQuestManager::Instance->OnBossDefeated.Subscribe(Owner::Process(),
                                                             [&](Ref<EnemyEntityData>) { ++announced; });
        EXPECT_EQ(BossQuestManager::Instance->GetDefeatedCount(), 1);
        EXPECT_FALSE(BossQuestManager::Instance->IsQuestCompleted());

        Teleport(player, SceneObject::Find("Boss Board")->GetTransform()->Position() - Vec3{0, 0, 1.5f});
        player.Advance(1);
        player.Tap("Boss Board/Interaction/Button");
        player.Advance(1);
        player.Screenshot("boss_board");
        EXPECT_EQ(player.Reads("Boss Quest/Progress/Label"), "1/8");
        EXPECT_TRUE(player.Sees("Boss Quest/Card 0/Tick"));
        EXPECT_FALSE(player.Sees("Boss Quest/Card 1/Tick"));
        player.Tap("Boss Quest/Close");
        ASSERT_TRUE(player.StepUntil([] { return JoystickController::Instance->IsInputEnable(); }, 2));
        EXPECT_EQ(announced, 0);
        // The handler refers to announced, a local of this lambda, so it has to go before the
        // lambda returns.
        BossQuestManager::Instance->OnBossDefeated.UnsubscribeAll(Owner::Process());
    });
}

// Wherever the crab stands in the board's ring, the button and the bubble leave it in sight, keep apart and keep off
// the HUD.
TEST_F(BossHunt, TheBoardsButtonAndBubbleLeaveTheCrabInSightOnEveryShape)
{
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(1200, 600)}) {
        // Packs both sides into one number for the failure message: 540 by 960 reads 5400960.
        SCOPED_TRACE(size.x * 10000 + size.y);
        options.size = size;
        Start([size](Player& player) {
            const Vec3 board = SceneObject::Find("Boss Board")->GetTransform()->Position();
            const Ref<Camera> camera = Camera::Main();
            for (const Vec3 spot : {Vec3(0, 0, -1.8f), Vec3(-1.4f, 0, -1.2f), Vec3(1.4f, 0, -1.2f), Vec3(0, 0, -0.6f),
                                    Vec3(-1.8f, 0, 0), Vec3(1.8f, 0, 0)}) {
                SCOPED_TRACE(fmt::format("{} {}", spot.x, spot.z));
                Teleport(player, board + spot);
                player.Advance(1.5);
                // Comparing floats for equality works here because both sides come from the same
                // literal. Just the first spot matches, so each shape gives one screenshot.
                if (spot.z == -1.8f)
                    player.Screenshot(fmt::format("boss_board_ring_{}x{}", size.x, size.y));
                ASSERT_TRUE(player.CanTap("Boss Board/Interaction/Button"));
                const Rect button = RectOf(SceneObject::Find("Boss Board/Interaction/Canvas/Button"))->ScreenRect();
                const Rect bubble = RectOf(SceneObject::Find("Boss Board/Board Speech/Canvas/Bubble"))->ScreenRect();
                // The centre must be on screen, while the button's edges may reach past it.
                EXPECT_TRUE(Rect::FromMinMax({}, Screen::Size()).Contains(button.Center()));
                EXPECT_FALSE(button.Overlaps(bubble));
                for (const char* part : {"Hold/Shaker", "Hold/Rows"})
                    EXPECT_FALSE(RectOf(SceneObject::Find(part))->ScreenRect().Overlaps(button)) << part;
                // Three points up the crab's body, from near the ground to 0.85, are projected to
                // the screen, and none may fall inside the button.
                for (const float height : {0.15f, 0.5f, 0.85f}) {
                    const Vec3 crab = camera->WorldToScreenPoint(PlayerPosition() + Vec3(0, height, 0));
                    EXPECT_FALSE(button.Contains(Vec2(crab))) << "covers the crab at height " << height;
                }
            }
        });
    }
}

// Bosses are told apart by name: another asset of the same name is the same boss.
TEST_F(BossHunt, TheLastMissingBossCompletesTheQuestOnceAndANamesakeCountsAsIt)
{
    // Seven of the eight bosses are seeded as beaten, leaving King Lobster as the last. GetSaveKey
    // builds the keys, so the test does not depend on their form.
    for (const char* boss : {"Snail Queen", "Snapper", "Octopus", "Pirate Captain", "Giant", "Mage", "Dragon"})
        Seed(BossQuestManager::GetSaveKey(boss), "1");
    beforeStart = [](Player&) {
        Content::AddFile("test/Namesake.yaml", "asset: EnemyEntityData\nm_EnemyName: King Lobster\n");
    };
    Start([](Player&) {
        BossQuestManager& quest = *BossQuestManager::Instance;
        const auto namesake = Assets::Load<EnemyEntityData>("test/Namesake");
        EXPECT_TRUE(quest.IsBossInCollection(*namesake));
        EXPECT_EQ(quest.GetDefeatedCount(), 7);
        EXPECT_FALSE(quest.IsQuestCompleted());

        int defeated = 0, completed = 0;
        quest.OnBossDefeated.Subscribe(Owner::Process(), [&](Ref<EnemyEntityData>) { ++defeated; });
        quest.OnQuestCompleted.Subscribe(Owner::Process(), [&] { ++completed; });
        Kill("King Lobster Zone");
        EXPECT_EQ(defeated, 1);
        EXPECT_EQ(completed, 1);
        // The namesake was never fought; it counts as beaten because the lookup goes by
        // m_EnemyName.
        EXPECT_TRUE(quest.IsBossDefeated(*namesake));
        EXPECT_TRUE(quest.IsQuestCompleted());
        quest.OnBossDefeated.UnsubscribeAll(Owner::Process());
        quest.OnQuestCompleted.UnsubscribeAll(Owner::Process());
    });
    // Everything won already: done at once, and nothing announced again.
    Start([](Player&) {
        EXPECT_TRUE(BossQuestManager::Instance->IsQuestCompleted());
        EXPECT_EQ(BossQuestManager::Instance->GetDefeatedCount(), 8);
    });
}

TEST_F(BossHunt, TheSummonScreenPricesEachTierAndFoldsOutItsMultipliers)
{
    Seed("SSK_BossResummonUnlocked", "1");
    Seed("BossResummon_King Lobster Data_HighestUnlockedTier", "2");
    Start([](Player& player) {
        // The win in this launch leaves the zone without a boss in the next one, where the offer
        // to summon it is tapped.
        Kill("King Lobster Zone");
        player.Kill();
    });
    Start([](Player& player) {
        const Ref<Currency> tokens = CurrencyManager::Instance->ResummonCurrency;
        // Takes out the whole balance, so that the price cannot be paid whatever the save began
        // with.
        tokens->DeductFromAccount(tokens->CurrencyInAccount());
        Teleport(player, Zone("King Lobster Zone")->GetTransform()->Position() - Vec3{0, 0, 4});
        player.Advance(1);
        player.Tap("King Lobster Zone/Offer/Button");
        player.Advance(0.3);
        player.Screenshot("resummon_entrance");
        player.Advance(1.2);
        EXPECT_TRUE(player.Sees("Resummon Screen/Tier/Cost"));
        EXPECT_FALSE(player.Sees("Resummon Screen/Info Panel"));
        player.Tap("Resummon Screen/Info");
        player.Advance(0.5);
        EXPECT_TRUE(player.Sees("Resummon Screen/Info Panel"));
        // A multiplier with decimals must follow, such as x1.50; a whole x2 would not match.
        EXPECT_THAT(player.Reads("Resummon Screen/Health"), testing::MatchesRegex(".* x[0-9]+\\.[0-9]+"));
        player.Screenshot("resummon_info");

        // Without tokens the price is red, and a tap offers more instead of summoning.
        const auto labels = BossResummonUI::Instance->GetComponentsInChildren<Text>();
        // The colour tag is part of the raw text, so finding it in one label of the screen is
        // enough to show that a price is red.
        EXPECT_TRUE(std::ranges::any_of(labels, [](const Ref<Text>& label) {
            return label->GetText().find("<color=#FF0000>") != std::string::npos;
        }));
        player.Tap("Resummon Screen/Summon");
        player.Advance(1);
        EXPECT_TRUE(Zone("King Lobster Zone")->Entities().empty());
        EXPECT_TRUE(BossResummonUI::Instance->IsVisible());
    });
}

TEST_F(BossHunt, TheSummonScreenScrollsToTheSelectedTierAndFollowsTheLanguage)
{
    Seed("SSK_BossResummonUnlocked", "1");
    Seed("BossResummon_King Lobster Data_HighestUnlockedTier", "4");
    Start([](Player& player) {
        Kill("King Lobster Zone");
        player.Kill();
    });
    Start([](Player& player) {
        Teleport(player, Zone("King Lobster Zone")->GetTransform()->Position() - Vec3{0, 0, 4});
        player.Advance(1);
        // Five tiers fit the row; narrowed to half, it must scroll the highest unlocked one, selected on opening,
        // into sight.
        ASSERT_TRUE(BossResummonUI::Instance);
        const Ref<Transform> row = BossResummonUI::Instance->GetTransform()->FindDescendant("Tier Row");
        ASSERT_TRUE(row);
        // Pulls the right edge in by half the width: a row 400 wide ends 200 further left. It must
        // happen before the screen opens, since the scrolling is done on opening.
        RectOf(row)->SetOffsetMax(RectOf(row)->OffsetMax() - Vec2(RectOf(row)->Width() / 2, 0));
        player.Tap("King Lobster Zone/Offer/Button");
        player.Advance(2);
        player.Screenshot("resummon_last_tier");

        const Rect view = RectOf(row->Find("Viewport"))->ScreenRect();
        const auto cards = BossResummonUI::Instance->GetComponentsInChildren<BossResummonTierCardUI>();
        // The saves of this key count from 1: the fourth tier is the highest unlocked.
        const auto last = std::ranges::find_if(cards, [](const auto& card) { return card->TierNumber == 4; });
        ASSERT_NE(last, cards.end());
        const Rect card = RectOf(*last)->ScreenRect();
        // One pixel of slack on either side allows for rounding.
        EXPECT_GE(card.x, view.x - 1);
        EXPECT_LE(card.XMax(), view.XMax() + 1);
        const auto first = std::ranges::find_if(cards, [](const auto& tier) { return tier->TierNumber == 1; });
        // Tier 1 lying left of the view shows that the row really scrolled, and that the checks
        // above did not pass just because everything fitted.
        EXPECT_LT(RectOf(*first)->ScreenRect().x, view.x) << "the row did not need to scroll";
        EXPECT_TRUE(player.Sees("Resummon Screen/Heading"));

        player.Tap("Resummon Screen/Info");
        player.Advance(0.5);
        EXPECT_THAT(player.Reads("Resummon Screen/Health"), testing::StartsWith("Health x"));
        // Switched while the info panel is open, so labels already on screen have to change their
        // text, not just those built later.
        Localization::Select(*Localization::FindLocale("it"));
        player.Advance(0.1);
        EXPECT_THAT(player.Reads("Resummon Screen/Health"), testing::StartsWith("Salute x"));
        EXPECT_THAT(player.Reads("Resummon Screen/Damage"), testing::StartsWith("Danno x"));
        // Puts English back, since the selection is not tied to this test's objects.
        Localization::Select(*Localization::FindLocale("en"));
    });
}

TEST_F(BossHunt, TheBannerJoinsTheAffinitiesOrDropsTheirLineAndStaysTheOnlyOne)
{
    Start([](Player& player) {
        player.Advance(2);
        const Ref<BossIntroUI> intro = BossIntroUI::Instance;
        ASSERT_TRUE(intro);
        // The holder's height tells the two layouts apart: y is 0 when the affinity line is
        // dropped and something else when it shows.
        const Ref<RectTransform> holder = RectOf(intro->GetTransform()->FindDescendant("Holder"));
        const DamageAffinity blunt{.m_DamageType = DamageType::Blunt, .m_ValuePercent = 50};
        const DamageAffinity slash{.m_DamageType = DamageType::Slash, .m_ValuePercent = -50};
        const DamageAffinity pierce{.m_DamageType = DamageType::Piercing, .m_ValuePercent = 25};
        const std::vector<std::vector<DamageAffinity>> cases = {{}, {blunt, slash, pierce}};
        for (const std::vector<DamageAffinity>& affinities : cases) {
            intro->ShowBossInfo("Snapper", 1, affinities);
            player.Advance(1);
            EXPECT_EQ(player.Reads("Boss Intro/Title"), "Snapper!");
            if (affinities.empty()) {
                EXPECT_FALSE(player.Sees("Boss Intro/Affinities"));
                EXPECT_EQ(holder->AnchoredPosition().y, 0);
            } else {
                const std::string line =
                    intro->GetTransform()->FindDescendant("Affinities")->GetComponent<Text>()->GetText();
                // Built from the same descriptions, so the check is about their order and the
                // comma between them, not about their wording.
                EXPECT_EQ(line, blunt.GetDescriptionWithIcon() + ", " + slash.GetDescriptionWithIcon() + ", " +
                                    pierce.GetDescriptionWithIcon());
                EXPECT_NE(holder->AnchoredPosition().y, 0);
            }
            intro->PlayHide();
            player.Advance(1);
        }

        // A Ref to a destroyed object tests as false, so the check on second shows that the new
        // banner is gone, while Instance still points to the first.
        const Ref<SceneObject> second = Instantiate(Prefab<>("bosses/boss_intro"));
        player.Advance(0.1);
        EXPECT_FALSE(second) << "a second banner takes itself away";
        EXPECT_EQ(BossIntroUI::Instance, intro);
    });
}
