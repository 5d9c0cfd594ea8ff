/*
 * Plays the crab in the Gallery scene by touch alone. SteerTo does the walking for both tests, and
 * its answer is itself the check: true where the way is open, false where the fence holds the crab
 * back. The fight is followed through the snail's animation and the number of hit sounds.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/Playtest.h"

using namespace Engine;

namespace {

Vec3 PlaceOf(std::string_view name) { return SceneObject::Find(name)->GetTransform()->Position(); }

/// Steers straight at a spot with the thumb, and tells whether the crab came that near.
bool SteerTo(Player& player, Vec3 spot, float distance = 0.3f)
{
    // The thumb goes down once and is then held 100 away from that point, turned anew each frame
    // towards the spot, with the world's z as the screen's y. After 240 frames it gives up, so a
    // blocked crab ends in false, not in an endless loop.
    const Vec2 thumb(Screen::Width() / 2, Screen::Height() / 3);
    const auto way = [&] { return Math::Flat(spot - PlaceOf("Crab")); };
    player.PressAt(thumb);
    for (int frame = 0; frame < 240 && Math::Length(way()) > distance; ++frame)
        player.MoveTo(thumb + Math::Normalize(Vec2(way().x, way().z)) * 100.0f);
    player.Release();
    return Math::Length(way()) <= distance;
}

class GalleryCrabTest : public Playtest {
protected:
    GalleryCrabTest() { options.scene = "Gallery"; }
};

TEST_F(GalleryCrabTest, TheFenceBlocksTheCrabUntilItStepsOnTheSwitch)
{
    Launch([](Player& player) {
        player.Step(2);
        const Vec3 fence = PlaceOf("Obstacle");
        ASSERT_TRUE(SteerTo(player, fence + Math::Back * 2));
        EXPECT_FALSE(SteerTo(player, fence + Math::Forward * 2));
        ASSERT_TRUE(SteerTo(player, PlaceOf("Switch")));
        // Returns to the near side first, so the last walk takes the same line that was blocked
        // before.
        ASSERT_TRUE(SteerTo(player, fence + Math::Back * 2));
        EXPECT_TRUE(SteerTo(player, fence + Math::Forward * 2));
    });
}

TEST_F(GalleryCrabTest, FourStrikesKnockTheSnailOver)
{
    Launch([](Player& player) {
        player.Advance(0.5);
        const Ref<Animator> snail = SceneObject::Find("Prey/Snail")->GetComponentInChildren<Animator>();
        // Stops 1.4 short of the snail. No further input follows, so the strikes have to start
        // from being near.
        ASSERT_TRUE(SteerTo(player, PlaceOf("Prey/Snail"), 1.4f));
        ASSERT_TRUE(player.StepUntil([] { return Audio::TimesPlayed("claw_hit") == 2; }, 3));
        player.Step(9);
        player.Screenshot("gallery_strike");
        EXPECT_TRUE(player.StepUntil([&] { return snail->IsPlaying("Death"); }, 3));
        EXPECT_EQ(Audio::TimesPlayed("claw_hit"), 3);
        // Death is not the last state: the snail must come back to Idle afterwards.
        EXPECT_TRUE(player.StepUntil([&] { return snail->IsPlaying("Idle"); }, 4));
    });
}

} // namespace
