/*
 * Plays the rolling offer in the Gallery scene as a player would: opening the trail with its
 * button, reading the clock, claiming the front card, then letting two skipped hours carry the
 * offer into its pause and on to the next list. Taps and label reads go through the Player, while
 * the popup and the manager are asked directly for layout state and indices. The steps build on
 * one another, so the card counts 8, 7 and 6 hold only in this order. A second fixture repeats the
 * opening on a tall screen.
 */
#include "framework/save/SaveSystem.h"
#include "game/liveops/rolling/RollingRewardManager.h"
#include "game/liveops/rolling/RollingSnakeUIManager.h"
#include "tests/support/Playtest.h"

namespace Pelanor {
namespace {

class RollingOfferGallery : public Playtest {
protected:
    RollingOfferGallery() { options.scene = "Gallery"; }
};

TEST_F(RollingOfferGallery, TheSimpleButtonOpensTheTrailAndAClaimSlidesTheCards)
{
    Launch([](Player& player) {
        player.Advance(1);
        ASSERT_TRUE(player.Sees("Trail Button"));
        player.Tap("Trail Button");
        player.Advance(0.02);
        EXPECT_THAT(player.Reads("Trail Popup/Timer/Label"), testing::MatchesRegex("[0-9]+:[0-9][0-9]:[0-9][0-9]"))
            << "the clock shows from the opening, before the cards are measured";
        const std::string opened = player.Reads("Trail Popup/Timer/Label");
        // More than a second has to pass, since the label shows whole seconds and could otherwise
        // read the same as before.
        player.Advance(1.2);
        EXPECT_NE(player.Reads("Trail Popup/Timer/Label"), opened) << "the scene's controller ticks the clock";
        player.Screenshot("rolling_gallery_open");
        const Ref<RollingSnakeUIManager> popup = FindComponents<RollingSnakeUIManager>().front();
        ASSERT_TRUE(popup->IsLayoutValid());
        EXPECT_EQ(Count(popup->Cards()), 8);

        player.Tap("Trail Popup/Trail Card/Free");
        // The index moves with the tap itself; the card count is read only after the three seconds
        // in which the cards slide.
        EXPECT_EQ(RollingRewardManager::Instance->GetCurrentIndex(), 1);
        player.Advance(3);
        player.Screenshot("rolling_gallery_claimed");
        EXPECT_EQ(Count(popup->Cards()), 7);
        EXPECT_EQ(player.Reads("Trail Popup/Trail Card/Watch/Label"), "0/3");

        // The cycle's end flies the popup into its button, which hides until the pause is over.
        RollingRewardManager& offer = *RollingRewardManager::Instance;
        offer.FastForwardByAnHour();
        EXPECT_TRUE(offer.IsInDelayPhase());
        player.Advance(1.5);
        EXPECT_FALSE(popup->IsVisible());
        EXPECT_FALSE(popup->IsLayoutValid());
        EXPECT_FALSE(player.CanTap("Trail Button"));
        offer.FastForwardByAnHour();
        EXPECT_FALSE(offer.IsInDelayPhase());
        EXPECT_EQ(offer.GetCurrentRollingOfferId(), 2);
        player.Advance(1);
        player.Tap("Trail Button");
        player.Advance(1.2);
        EXPECT_TRUE(popup->IsLayoutValid()) << "measured again for the new list";
        // Cards() also holds hidden cards, so the active ones are counted: 7 were left after the
        // claim, the new list needs 6, and 1 stays inactive.
        const auto shown = [&] {
            return std::ranges::count_if(popup->Cards(),
                                         [](const auto& card) { return card->GetSceneObject()->IsActiveSelf(); });
        };
        EXPECT_EQ(shown(), 6) << "the cards are kept; the one too many waits hidden";
        player.Screenshot("rolling_gallery_next_list");
    });
}

} // namespace
} // namespace Pelanor

namespace Pelanor {
namespace {

class RollingOfferTallScreen : public RollingOfferGallery {
protected:
    // The base constructor has already chosen the scene; 540 by 1260 gives 1260 / 540 = 21 / 9.
    RollingOfferTallScreen() { options.size = Engine::Vec2i(540, 1260); }
};

TEST_F(RollingOfferTallScreen, TheTrailFitsA21By9Screen)
{
    Launch([](Player& player) {
        player.Advance(1);
        player.Tap("Trail Button");
        player.Advance(1.2);
        player.Screenshot("rolling_gallery_tall");
        EXPECT_TRUE(player.CanTap("Trail Popup/Close"));
        EXPECT_TRUE(player.CanTap("Trail Popup/Trail Card/Free"));
        EXPECT_TRUE(player.Sees("Trail Popup/More")) << "the third row is cut by the edge";
    });
}

} // namespace
} // namespace Pelanor
