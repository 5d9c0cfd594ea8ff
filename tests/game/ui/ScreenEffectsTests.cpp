/*
 * Plays the running game through a scripted player and checks the revive screen, the tip shown
 * after a death and the mission centre. Saved values are seeded before Start, whose callback then
 * runs inside the game. The tests wait for a condition with a time limit, so that slow loading
 * does not upset them, and use fixed times to look into an animation or to show that something
 * stays away.
 */
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/missions/MissionCenterUI.h"
#include "game/ui/effects/ReviveUIFX.h"
#include "game/world/zones/PreyZone.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

// The name has to exist below the given transform, as the result is used straight away.
float Scale(const Ref<Transform>& at, std::string_view name) { return at->FindDescendant(name)->LocalScale().x; }

/// The crab falls to one of the first zone's lobsters, so that the zone's tips may follow, and the revive screen comes
/// up.
bool FellToALobster(Player& player)
{
    player.Advance(1.5);
    const Ref<PreyZone> lobsters = SceneObject::Find("Lobster Zone")->GetComponent<PreyZone>();
    // The zone may still be empty at this point. Returning false lets the caller end its test
    // before front() is asked of an empty list.
    if (!player.StepUntil([&] { return !lobsters->Entities().empty(); }, 5))
        return false;
    // The damage names the lobster as its source, which ties the death to that zone; the plain
    // TakeDamage used in other tests carries no such link.
    LevelController::Instance->PlayerEntity->TakeDamageFromEntity(lobsters->Entities().front(), 100'000,
                                                                  HealthComponent::DamageType::Normal);
    return player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 5);
}

TEST_F(GameTest, TheReviveScreenComesInAndBeatsWithItsCountdown)
{
    Seed("Experience_save_data", "60");
    Start([](Player& player) {
        const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
        player.Advance(1.5);
        crab->TakeDamage(100'000, HealthComponent::DamageType::Normal);
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Revive/Heart"); }, 5));
        const Ref<Transform> countdown = FindComponents<ReviveUIFX>().front()->GetTransform();
        // A few frames in, while the heart is still growing.
        player.Step(3);
        player.Screenshot("revive_entrance");
        EXPECT_LT(Scale(countdown, "Heart"), 1);
        player.Advance(1.2);
        player.Screenshot("revive_settled");
        EXPECT_NEAR(Scale(countdown, "Heart"), 1, 0.01f);
        EXPECT_NEAR(Scale(countdown, "Count"), 1, 0.01f);
        // The buttons lie beside the countdown and not below it, so they are looked up from its
        // parent. Zero is their resting height.
        EXPECT_NEAR(RectOf(countdown->Parent()->FindDescendant("Buttons"))->AnchoredPosition().y, 0, 0.01f);
        EXPECT_TRUE(player.CanTap("Revive/Give Up"));
    });
}

TEST_F(GameTest, TheDeathTipWaitsForTheReviveScreenItWouldCover)
{
    Seed("Experience_save_data", "60");
    Seed("SSK_UpgradeButtonUnlock", "1");
    Start([](Player& player) {
        ASSERT_TRUE(FellToALobster(player));
        // The upgrades are marked at once, even though the tip that names them is held back.
        for (const char* stat : {"Player Damage", "Player Health"})
            EXPECT_TRUE(Assets::Load<UpgradableStatSo>(stat)->NeedToShowRecommendedTier()) << stat;
        player.Advance(6);
        EXPECT_FALSE(player.Sees("Tip/Okay")) << "not over the revive screen's buttons";
        ASSERT_TRUE(player.CanTap("Revive/Give Up"));
        // Giving up first offers a way to come back stronger, the same button then takes the crab home.
        player.Tap("Revive/Give Up");
        // The button goes away and returns with the offer, so wait for it before looking for the
        // tip.
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 5));
        player.Advance(3);
        EXPECT_FALSE(player.Sees("Tip/Okay")) << "nor over the offer to come back stronger";
        player.Tap("Revive/Give Up");
        // This wait also proves that the tip was only put off by the checks above, not lost.
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Tip/Okay"); }, 8)) << "once the crab is back";
        // The zone's upgrades, in its order, each in yellow quotes.
        EXPECT_EQ(SceneObject::Find("Tip")->GetTransform()->FindDescendant("Message")->GetComponent<Text>()->GetText(),
                  "Tough crowd! Upgrade <color=yellow>\"Damage\"</color> and <color=yellow>\"Health\"</color> to hit "
                  "back harder.");
    });
}

TEST_F(GameTest, PastTheZonesLevelTheDeathTipStaysAwayButTheUpgradesAreMarked)
{
    // Level 6, one past the lobsters' tips.
    Seed("Experience_save_data", "400");
    Seed("SSK_UpgradeButtonUnlock", "1");
    Start([](Player& player) {
        const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
        ASSERT_TRUE(FellToALobster(player));
        // The mark does not depend on the level; only the tip does.
        EXPECT_TRUE(Assets::Load<UpgradableStatSo>("Player Damage")->NeedToShowRecommendedTier());
        player.Tap("Revive/Give Up");
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 5));
        player.Tap("Revive/Give Up");
        // There is no tip to wait for here, so the crab's return to life marks the moment from
        // which one could come.
        ASSERT_TRUE(player.StepUntil([&] { return !crab->IsDead; }, 8));
        // The offer of this level comes first; the tip would come once it is closed.
        if (player.StepUntil([&] { return player.CanTap("Movie Night/Close"); }, 5))
            player.Tap("Movie Night/Close");
        // As long as the earlier test allows the tip to appear, so its absence means something.
        player.Advance(8);
        EXPECT_FALSE(player.Sees("Tip/Okay"));
    });
}

TEST_F(GameTest, TheReviveCountdownWaitsBehindALevelGainedAsTheCrabFell)
{
    Seed("Experience_save_data", "60");
    Start([](Player& player) {
        const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
        player.Advance(1.5);
        crab->TakeDamage(100'000, HealthComponent::DamageType::Normal);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 5));
        // Together with the seeded 60 this makes 140, enough for a new level while the revive
        // screen is already up.
        CurrencyManager::Instance->XpCurrency->AddToAccount(80);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Level Up Reward/Claim"); }, 5));
        // Longer than the whole countdown, spent looking at the new level.
        player.Advance(15);
        // The level is closed in two steps, claim and then collect, and the countdown must wait
        // through both.
        player.Tap("Level Up Reward/Claim");
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Reward Panel/Collect"); }, 5));
        player.Tap("Reward Panel/Collect");
        player.Advance(1);
        EXPECT_TRUE(player.Sees("Revive/Heart")) << "the choice to get back up is still there";
        // Had the countdown gone on behind the reward, its end would have taken away the choice by
        // now.
        EXPECT_TRUE(crab->IsDead);
    });
}

TEST_F(GameTest, TheMissionCentreOpensOutAndSettlesEvenWhenClosedHalfWay)
{
    Seed("SSK_MissionCenterUnlocked", "1");
    Start([](Player& player) {
        const Ref<MissionCenterUI> screen = MissionCenterUI::Instance;
        // Nothing is tapped: with the centre unlocked, the screen comes up by itself.
        ASSERT_TRUE(player.StepUntil([&] { return screen->IsVisible(); }, 8));
        const Ref<Transform> daily = screen->GetTransform()->FindDescendant("Daily");
        const Ref<VerticalLayout> items = daily->FindDescendant("Items")->GetComponent<VerticalLayout>();
        const Ref<RectTransform> steps = RectOf(daily->FindDescendant("Steps"));
        // The resting sizes, checked after the first entrance and again after the interrupted one.
        const auto settled = [&] {
            EXPECT_NEAR(items->Spacing, 14, 0.01f);
            EXPECT_NEAR(steps->Size().x, 720, 0.5f);
        };
        // Caught a few frames in, with the rows still spread and the steps still narrow.
        player.Step(8);
        player.Screenshot("missions_entrance");
        EXPECT_GT(items->Spacing, 14);
        EXPECT_LT(steps->Size().x, 720);
        player.Advance(1.5);
        player.Screenshot("missions_settled");
        settled();

        // Closed half-way through its entrance, it must not take the half-open sizes for its own next time.
        player.Tap("Mission Screen/Close");
        ASSERT_TRUE(player.StepUntil([&] { return !screen->IsVisible(); }, 3));
        screen->ShowPopup();
        player.Step(6);
        // Six frames into the entrance the spacing and width are still on the move, so the next
        // showing must start from the remembered sizes.
        screen->PlayHide();
        ASSERT_TRUE(player.StepUntil([&] { return !screen->IsVisible(); }, 3));
        screen->ShowPopup();
        player.Advance(1.5);
        settled();
        EXPECT_TRUE(player.CanTap("Mission Screen/Close"));
    });
}

} // namespace
} // namespace Pelanor
