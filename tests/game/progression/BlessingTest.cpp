/*
 * Starts the game on seeded saves and checks how long a damage blessing lasts and when the label
 * on its button may show. The first two tests call Start twice: the first run buys the blessing
 * through the screen, and the second finds it again in the save, so their order matters. Time
 * moves in two ways: the player's Advance runs the game, while Clock::Advance shifts the clock
 * that blessings are timed by. The other tests trigger the label by respawn events or play it
 * directly, and follow it through its course of about six seconds.
 */
#include "engine/core/DateTime.h"
#include "engine/text/Text.h"
#include "framework/save/SaveSystem.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/stats/StatsType.h"
#include "game/data/upgrades/BoosterData.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/progression/blessings/BlessingButtonState.h"
#include "game/progression/blessings/BlessingManager.h"
#include "game/progression/blessings/ZodeBuffAttention.h"
#include "game/ui/feedback/HudCover.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

// Reads the stat afresh at each call, so calls before and after an expiry give the blessed and the
// plain value.
float Damage() { return StatsManager::Instance->GetStatValue(StatsType::BASE_ATTACK); }

TEST_F(GameTest, TheFirstBlessingIsFreeOutlastsARestartAndExpires)
{
    Seed("SSK_BlessingsUnlocked", "1");
    Start([](Player& player) {
        player.Advance(4);
        player.Tap("Blessing Button");
        player.Advance(1.5f);
        // It multiplies by 1.5, as a booster's "1.5x" says.
        EXPECT_EQ(player.Reads("Blessing Screen/Damage/Boost"), "+50%");
        player.Tap("Blessing Screen/Damage/Start");
        player.Advance(1);
        player.Screenshot("blessings");
        EXPECT_TRUE(BlessingManager::Instance->IsActive(StatBoostType::Damage));
        // Each HUD sign tells of the blessing that its place and name promise.
        const Ref<BlessingItem> damage =
            BlessingManager::Instance->CurrentlyActivatedBoosters.at(StatBoostType::Damage);
        // Comparing two booleans checks both directions: the damage sign must match this blessing,
        // and every other sign, shown or not, must reject it.
        for (const Ref<BlessingButtonState>& sign : FindComponents<BlessingButtonState>(Inactive::Include))
            EXPECT_EQ(sign->IsMatchingBlessing(damage), sign->GetSceneObject()->Name() == "Damage Sign")
                << sign->GetSceneObject()->Name();
    });
    // Nothing is bought in this run, so any boost in it was carried over by the save.
    Start([](Player& player) {
        player.Advance(4);
        // Taken before the clock moves, to be compared with the plain value at the end. With a
        // plain attack of 10 this must be 15; a blessing lost in the restart would give 10 both
        // times and fail the last check.
        const float blessed = Damage();
        // Shifts the clock in one jump; the short advance after it gives the game time to notice
        // the expiry and bring up the label.
        Clock::Advance(TimeSpan::FromSeconds(181));
        player.Advance(0.8f);
        player.Screenshot("blessing-expired");
        EXPECT_EQ(
            FindComponents<ZodeBuffAttentionAnimation>().front()->GetComponentsInChildren<Text>().back()->GetText(),
            "Buff Expired!");
        EXPECT_FLOAT_EQ(blessed, 1.5f * Damage());
    });
}

TEST_F(GameTest, ABlessingLastsItsTimeWhenTheClockIsSetBackAYear)
{
    Seed("SSK_BlessingsUnlocked", "1");
    Start([](Player& player) {
        player.Advance(4);
        player.Tap("Blessing Button");
        player.Advance(1.5f);
        // It multiplies by 1.5, as a booster's "1.5x" says.
        EXPECT_EQ(player.Reads("Blessing Screen/Damage/Boost"), "+50%");
        player.Tap("Blessing Screen/Damage/Start");
        player.Advance(1);
        ASSERT_TRUE(BlessingManager::Instance->IsActive(StatBoostType::Damage));
        // An end time kept as a plain date would now lie a year ahead. The blessing must stay
        // active after this jump and the restart, yet still end after the 181 seconds of the
        // second run.
        Clock::Advance(TimeSpan::FromDays(-365));
        player.Advance(1);
        // Saved after the clock has moved, so that the second start reads the state as it stands
        // after the jump.
        SaveSystem::Save();
    });
    Start([](Player& player) {
        player.Advance(2);
        EXPECT_TRUE(BlessingManager::Instance->IsActive(StatBoostType::Damage));
        Clock::Advance(TimeSpan::FromSeconds(181));
        player.Advance(1);
        EXPECT_FALSE(BlessingManager::Instance->IsActive(StatBoostType::Damage));
    });
}

TEST_F(GameTest, TheBuffLabelTakesOneTriggerAtATimeAndADeathOnlyOnceInAWhile)
{
    Seed("SSK_BlessingsUnlocked", "1");
    Seed("BlessingTutorialKey", "1");
    Start([](Player& player) {
        player.Advance(10);
        ASSERT_FALSE(player.Sees("Blessing Button/Notice")) << "the label of the start has gone";
        const Ref<ZodeBuffAttentionGrabber> grabber = FindComponents<ZodeBuffAttentionGrabber>().front();
        const Ref<ReviveHandler> respawns = FindComponents<ReviveHandler>(Inactive::Include).front();
        const auto text = [] {
            return FindComponents<ZodeBuffAttentionAnimation>()
                .front()
                ->GetComponentsInChildren<Text>()
                .back()
                ->GetText();
        };

        // The event carries true for a revive and false for a respawn after a death; only the
        // second may bring the label.
        respawns->OnPlayerRespawn.Raise(true);
        player.Advance(1.5);
        EXPECT_FALSE(player.Sees("Blessing Button/Notice")) << "a revive shows nothing";

        respawns->OnPlayerRespawn.Raise(false);
        player.Advance(1.5);
        ASSERT_TRUE(player.Sees("Blessing Button/Notice")) << "the first death after the start shows it";
        EXPECT_EQ(text(), "Buff Available!");
        player.Screenshot("buff_label");
        // The first label is about 1.5 s into its course here, so this request is dropped and the
        // old text stays.
        grabber->PlayAttention("Buff Expired!");
        EXPECT_EQ(text(), "Buff Available!") << "one label at a time";
        // It pops, shakes at 1 s and 3 s, and slides out from 5 s for 1 s.
        player.Advance(3.8);
        // About 5.3 s after the death the label is still sliding out; the next two seconds bring
        // it to 7.3 s, past its end at 6 s.
        EXPECT_TRUE(player.Sees("Blessing Button/Notice"));
        player.Advance(2);
        EXPECT_FALSE(player.Sees("Blessing Button/Notice"));

        // The earlier label has gone by now, so it cannot be what blocks this one: the pause
        // between deaths is.
        respawns->OnPlayerRespawn.Raise(false);
        player.Advance(1.5);
        EXPECT_FALSE(player.Sees("Blessing Button/Notice")) << "a second death soon after shows nothing";
    });
}

TEST_F(GameTest, TheBuffLabelStandsClearOfTheReminderHandAndTheButtonsName)
{
    // Both can show at once: the start's reminder hand stays until the button is tapped, and a death brings the label.
    Seed("SSK_BlessingsUnlocked", "1");
    Seed("BlessingTutorialKey", "1");
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260)}) {
        SCOPED_TRACE(size.y);
        // Has to be set before Start, which launches the game anew for each screen size.
        options.size = size;
        Start([](Player& player) {
            player.Advance(10);
            // Played directly, so that the layout check does not depend on the rules for triggers.
            FindComponent<ZodeBuffAttentionAnimation>()->Play("Buff Available!");
            player.Advance(1);
            ASSERT_TRUE(player.Sees("Blessing Button/Notice"));
            const Ref<RectTransform> notice = RectOf(SceneObject::Find("Blessing Button/Notice"));
            const Rect name = HudCover::WordBox(*SceneObject::Find("Blessing Button/Label")->GetComponent<Text>());
            EXPECT_FALSE(notice->ScreenRect().Overlaps(name)) << "the name";
            SceneObject::Find("Blessing Button/Hand")->GetComponent<HandUIIndicator>()->ShowHand(HandPosition::Right);
            player.Advance(0.5);
            const Ref<RectTransform> finger =
                RectOf(SceneObject::Find("Blessing Button/Hand/Canvas/Body/Hands/From Right/Finger"));
            // Through a whole tap of the finger, which dips toward the icon and back.
            bool clear = true;
            (void)player.StepUntil(
                [&] {
                    // One overlap at any step makes this false for good, even if the finger moves
                    // clear again afterwards.
                    clear = clear && !notice->ScreenRect().Overlaps(finger->ScreenRect());
                    // Never true, so StepUntil runs its full second and the predicate serves as a
                    // check at each step. The label is then about 2.5 s old, well before it slides
                    // out at 5 s.
                    return false;
                },
                1);
            EXPECT_TRUE(clear) << "the hand";
        });
    }
}

TEST_F(GameTest, TheBuffLabelWaitsWhileAnotherSidebarButtonsHandShows)
{
    // Every spot beside the sidebar's buttons lies in some button's hand path; the diary's rises by the label.
    Seed("SSK_BlessingsUnlocked", "1");
    Seed("SSK_DiaryUnlocked", "1");
    Seed("BlessingTutorialKey", "1");
    // No start-up reminder on the label's own button, which would take its turn after the diary's.
    Seed("BlessingTutorialCounterKey", "99");
    Start([](Player& player) {
        player.Advance(10);
        const Ref<HandUIIndicator> diary = SceneObject::Find("Diary Hand")->GetComponent<HandUIIndicator>();
        const Ref<ZodeBuffAttentionAnimation> label = FindComponent<ZodeBuffAttentionAnimation>();
        const Ref<SceneObject> notice = label->GetTransform()->FindDescendant("Notice")->GetSceneObject();
        diary->ShowHand(HandPosition::Right);
        player.Advance(0.5);
        label->Play("Buff Available!");
        // Longer than the label's whole course of about 6 s. If its time ran on while it waited,
        // nothing would be left to show once the hand goes.
        player.Advance(8);
        EXPECT_FALSE(player.Sees("Blessing Button/Notice")) << "waits however long the hand stays";
        diary->PlayHide();
        player.Advance(1);
        EXPECT_TRUE(player.Sees("Blessing Button/Notice")) << "comes back once the hand has gone";
        // And runs its whole course from there: it shakes and slides out some 5 s after it came.
        player.Advance(2.5);
        EXPECT_TRUE(player.Sees("Blessing Button/Notice"));
        // About 3.5 s after the label came back, so the hand interrupts it during the second
        // shake.
        diary->ShowHand(HandPosition::Right);
        player.Advance(0.5);
        EXPECT_FALSE(player.Sees("Blessing Button/Notice")) << "steps aside again mid-shake";
        diary->PlayHide();
        // Enough for the rest of the course, and even for a full one of about 6 s.
        player.Advance(6);
        EXPECT_FALSE(player.Sees("Blessing Button/Notice")) << "and is gone in the end";
        EXPECT_FALSE(notice->IsActiveSelf());
    });
}

} // namespace

} // namespace Pelanor
