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
        player.Advance(1.2);
        player.Screenshot("rolling_gallery_open");
        const Ref<RollingSnakeUIManager> popup = FindComponents<RollingSnakeUIManager>().front();
        ASSERT_TRUE(popup->IsLayoutValid());
        EXPECT_EQ(Count(popup->Cards()), 8);

        player.Tap("Trail Popup/Trail Card/Free");
        EXPECT_EQ(RollingRewardManager::Instance->GetCurrentIndex(), 1);
        player.Advance(3);
        player.Screenshot("rolling_gallery_claimed");
        EXPECT_EQ(Count(popup->Cards()), 7);
        EXPECT_EQ(player.Reads("Trail Popup/Trail Card/Watch/Label"), "0/3");
    });
}

} // namespace
} // namespace Pelanor
