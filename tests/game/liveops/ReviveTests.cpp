/*
 * Fells the crab with one huge hit and follows the ways out of the revive screen: an ad, diamonds,
 * or giving up. Values seeded before Start set the balances and decide which offer comes up.
 * Giving up takes two steps, since the first tap, or the countdown running out, only swaps the
 * revive buttons for an offer, and the next tap sends the crab home. Two tests look elsewhere, at
 * the layout during the entrance and at the tip that follows a revive.
 */
#include "engine/content/Content.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using Looks = std::pair<std::string, std::string>;

/// A pack card sits inside the panel and clear of the button under it, and the panel closes up around the two.
void ExpectSnugAround(const std::string& pack)
{
    const std::string panelPath = "Revive/Canvas/Body/Panel";
    const auto rect = [](const std::string& path) { return RectOf(SceneObject::Find(path))->ScreenRect(); };
    const Rect panel = rect(panelPath), card = rect(panelPath + "/Content/" + pack),
               button = rect(panelPath + "/Content/Give Up");
    // Two opposite corners are enough, because a screen rect is aligned to the axes.
    EXPECT_TRUE(panel.Contains(card.Min()) && panel.Contains(card.Max())) << pack;
    EXPECT_FALSE(card.Overlaps(button)) << pack;
    // With a card 300 high and a button 100 high, the panel must stay under 800, so one left at
    // the size of a fuller layout fails.
    EXPECT_LT(panel.height, 2 * (card.height + button.height)) << pack;
}

TEST_F(GameTest, AFallenCrabGetsUpForAnAdOrDiamondsOrElseGoesHome)
{
    Seed("Experience_save_data", "60");
    // A revive costs 50 here, so 60 pays for one and leaves 10, too little for the second attempt.
    Seed("Diamond_save_data", "60");
    // Keeps the Area 2 pack unbought, so that it can be offered once the countdown is over.
    Seed("Area 2 Packpurchased key", "0");
    Start([](Player& player) {
        const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
        const auto die = [&] {
            player.Advance(1.5);
            crab->TakeDamage(100'000, HealthComponent::DamageType::Normal);
            // ASSERT_TRUE returns from this lambda only, so after a failed wait the scenario still
            // carries on with its next step.
            ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 5));
        };
        const auto getsUpAt = [&](float z) {
            // The position is read only once the crab is alive again, and must be within 1 of the
            // expected z.
            return player.StepUntil([&] { return !crab->IsDead; }, 15) && std::abs(player.Position().z - z) < 1;
        };
        // Falling at z -3 keeps the two outcomes apart: a paid or watched revive gets up here,
        // while going home ends at -11.
        Teleport(player, {0, 0, -3});

        const auto payLook = [] {
            Ref<Button> pay;
            for (const Ref<Button>& button : FindComponents<Button>())
                if (const std::string path = button->GetSceneObject()->Path();
                    path.ends_with("/Pay") && path.find("Revive") != path.npos)
                    pay = button;
            EXPECT_TRUE(pay->SpriteSwap);
            // The pair tells whether the button looks affordable: green with its own pressed
            // sprite, or the same grey for both states so that a press shows no change.
            return std::pair(pay->HighlightedSprite->Path(), pay->PressedSprite->Path());
        };
        die();
        player.Screenshot("revive");
        EXPECT_EQ(payLook(), Looks("ui/kit/button_green", "ui/kit/button_green_pressed"));
        player.Tap("Revive/Watch");
        EXPECT_TRUE(getsUpAt(-3));
        EXPECT_EQ(SaveSystem::GetInt("ReviveSystem_DailyAdCount"), 1);

        die();
        player.Tap("Revive/Pay");
        EXPECT_TRUE(getsUpAt(-3));
        EXPECT_EQ(CurrencyManager::Instance->DiamondCurrency->CurrencyInAccount(), 10);

        // The countdown waits for the top-up.
        die();
        EXPECT_EQ(payLook(), Looks("ui/kit/button_grey", "ui/kit/button_grey"));
        // With 10 diamonds against a price of 50, the tap opens the top-up and takes nothing. It
        // is then left open for 15 seconds, as long as the later wait for the countdown to finish.
        player.Tap("Revive/Pay");
        player.Advance(15);
        EXPECT_TRUE(crab->IsDead);
        player.Tap("Diamond Top-up/No Thanks");
        // Out of time: the newest area's pack is offered, and the button now leads home.
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Revive/Area Pack"); }, 15));
        EXPECT_TRUE(crab->IsDead);
        EXPECT_FALSE(player.Sees("Revive/Pay"));
        EXPECT_FALSE(player.Sees("Revive/Offers/Blessings"));
        EXPECT_EQ(player.Reads("Revive/Give Up/Label"), "Respawn at Base");
        player.Advance(0.5);
        player.Screenshot("revive_pack");
        ExpectSnugAround("Area Pack");
        player.Tap("Revive/Give Up");
        EXPECT_TRUE(getsUpAt(-11));
    });
}

TEST_F(GameTest, TheReviveButtonsRiseClearOfGiveUp)
{
    Seed("Experience_save_data", "60");
    Start([](Player& player) {
        player.Advance(1.5);
        LevelController::Instance->PlayerEntity->TakeDamage(100'000, HealthComponent::DamageType::Normal);
        const Ref<Transform> screen = SceneObject::Find("Revive")->GetTransform();
        // Measured afresh on each call, because the buttons move during the entrance.
        const auto rect = [&](const char* name) { return RectOf(screen->FindDescendant(name))->ScreenRect(); };
        // Every frame of the entrance, from the first one in which the screen shows.
        int frames = 0;
        (void)player.StepUntil(
            [&] {
                // Frames before the screen shows are not counted, so the numbering in a failure
                // message starts at the first visible one.
                if (player.Sees("Revive/Give Up")) {
                    ++frames;
                    for (const char* button : {"Pay", "Watch"})
                        EXPECT_FALSE(rect(button).Overlaps(rect("Give Up"))) << button << " at frame " << frames;
                }
                return frames > 60;
            },
            5);
        // Without this, a screen that never appeared would pass, since no overlap would have been
        // checked.
        EXPECT_GT(frames, 60);
    });
}

TEST_F(GameTest, TheTipAfterAFallToLobstersWaitsForTheReviveAndNamesTheUpgradesInThePlayersLanguage)
{
    // The tip must contain each of the words and must not contain the foreign one, which catches
    // an English name left in a translated sentence. English has no foreign word, hence the null.
    const struct {
        const char* language;
        std::vector<std::string> words;
        const char* foreign;
    } cases[] = {
        {"en", {"\"Damage\" and \"Health\" to"}, nullptr},
        {"ar", {"\"الضرر\" و\"الصحة\" لتردّ"}, "Damage"},
        {"de", {"\"Schaden\" und \"Lebenspunkte\" und"}, "Damage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Seed("Experience_save_data", "60");
        Seed("SSK_UpgradeButtonUnlock", "1");
        // Doubled braces are how fmt writes literal ones, so "de" gives "device: {language: de}".
        WriteSettings(fmt::format("device: {{language: {}}}\n", c.language));
        Start([&](Player& player) {
            const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
            const Ref<EnemySpawnZone> lobsters = SceneObject::Find("Lobster Zone")->GetComponent<EnemySpawnZone>();
            // The zone may still be empty at the start, and front() on an empty list is undefined.
            ASSERT_TRUE(player.StepUntil([&] { return !lobsters->Entities().empty(); }, 5));
            player.Advance(1.5);
            // The damage is credited to a lobster, unlike the plain TakeDamage of the other tests,
            // because the tip depends on who felled the crab.
            crab->TakeDamageFromEntity(lobsters->Entities().front(), 100'000, HealthComponent::DamageType::Normal);
            ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 5));
            player.Advance(5);
            EXPECT_FALSE(player.Sees("Tip/Message")) << "not over the revive's buttons";
            player.Tap("Revive/Watch");
            ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Tip/Message"); }, 20));
            const std::string tip = player.Reads("Tip/Message");
            for (const std::string& word : c.words)
                EXPECT_THAT(tip, testing::HasSubstr(word));
            // The null of the English case must not reach HasSubstr, which would build a string
            // from it.
            if (c.foreign)
                EXPECT_THAT(tip, testing::Not(testing::HasSubstr(c.foreign)));
        });
    }
}

TEST_F(GameTest, WithEveryPackBoughtGivingUpOffersTheBlessings)
{
    Seed("Experience_save_data", "60");
    // With both packs marked as bought there is none left to sell, and the blessings take their
    // place.
    Seed("Area 2 Packpurchased key", "1");
    Seed("Starter Packpurchased key", "1");
    Start([](Player& player) {
        const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
        player.Advance(1.5);
        crab->TakeDamage(100'000, HealthComponent::DamageType::Normal);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 5));
        // The first tap ends the countdown early and brings up the offer. The crab stays down
        // until the second.
        player.Tap("Revive/Give Up");
        EXPECT_TRUE(player.Sees("Revive/Offers/Blessings"));
        EXPECT_FALSE(player.Sees("Revive/Special Pack"));
        player.Advance(0.5);
        player.Screenshot("revive_offer");
        player.Tap("Revive/Give Up");
        EXPECT_TRUE(player.StepUntil([&] { return !crab->IsDead; }, 15));
    });
}

TEST_F(GameTest, WithTheAreaPacksBoughtGivingUpOffersTheSpecialPack)
{
    Seed("Experience_save_data", "60");
    Start([](Player& player) {
        const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
        player.Advance(1.5);
        crab->TakeDamage(100'000, HealthComponent::DamageType::Normal);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 5));
        player.Tap("Revive/Give Up");
        // The starter pack is not seeded as bought here, unlike in the test above, and a pack is
        // shown instead of the blessings.
        EXPECT_TRUE(player.Sees("Revive/Special Pack"));
        EXPECT_FALSE(player.Sees("Revive/Area Pack"));
        EXPECT_FALSE(player.Sees("Revive/Offers/Blessings"));
        player.Advance(0.5);
        player.Screenshot("revive_special_pack");
        ExpectSnugAround("Special Pack");
        player.Tap("Revive/Give Up");
        EXPECT_TRUE(player.StepUntil([&] { return !crab->IsDead; }, 15));
    });
}

/// Brings the crab down and waits for the revive screen's buttons.
void Fall(Player& player)
{
    player.Advance(1.5);
    LevelController::Instance->PlayerEntity->TakeDamage(100'000, HealthComponent::DamageType::Normal);
    ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 5));
}

TEST_F(GameTest, ASkippedAdPaysNothingAndDiamondsBoughtOnTheWayPayForTheRevive)
{
    Seed("Experience_save_data", "60");
    Seed("Diamond_save_data", "10");
    Start([](Player& player) {
        const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
        Fall(player);
        player.Tap("Revive/Watch");
        // Closing the video early counts as not watched: the crab stays down and the daily count
        // stays at 0.
        player.Tap("Simulated Video/Close", 5);
        player.Advance(1);
        EXPECT_TRUE(crab->IsDead);
        EXPECT_EQ(SaveSystem::GetInt("ReviveSystem_DailyAdCount"), 0);
        // The countdown goes on from where the ad stopped it.
        const std::string before = player.Reads("Revive/Count");
        player.Advance(2);
        EXPECT_NE(player.Reads("Revive/Count"), before);

        player.Tap("Revive/Pay");
        player.Tap("Diamond Top-up/Small/Buy");
        player.Tap("Simulated Store/Accept");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(1);
        // Buying diamonds does not revive by itself, so Pay has to be tapped again. The sums are
        // 10 + 100 = 110 after the purchase and 110 - 50 = 60 after the revive.
        ASSERT_TRUE(crab->IsDead);
        EXPECT_EQ(CurrencyManager::Instance->DiamondCurrency->CurrencyInAccount(), 110);
        player.Tap("Revive/Pay");
        EXPECT_TRUE(player.StepUntil([&] { return !crab->IsDead; }, 5));
        EXPECT_EQ(CurrencyManager::Instance->DiamondCurrency->CurrencyInAccount(), 60);
    });
}

TEST_F(GameTest, WithoutAReviveCurrencyThePayButtonDoesNothing)
{
    Seed("Experience_save_data", "60");
    // Enough for the usual price of 50, so a short balance cannot be why the tap does nothing.
    Seed("Diamond_save_data", "60");
    beforeStart = [](Player&) {
        // The tilde is YAML's null, which leaves the revive terms without a currency.
        Content::AddFile("test/revive.add.yaml", "- {asset: Revive Terms, order: 999, set: {m_ReviveCurrency: ~}}");
    };
    Start([](Player& player) {
        const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
        Fall(player);
        player.Tap("Revive/Pay");
        player.Advance(1);
        EXPECT_TRUE(crab->IsDead);
        // Not even the top-up opens, unlike when the balance is merely too low.
        EXPECT_FALSE(player.Sees("Diamond Top-up"));
        EXPECT_EQ(CurrencyManager::Instance->DiamondCurrency->CurrencyInAccount(), 60);
        // The countdown still runs out into the offers.
        EXPECT_TRUE(player.StepUntil([&] { return player.Reads("Revive/Give Up/Label") == "Respawn at Base"; }, 12));
    });
}

} // namespace
} // namespace Pelanor
