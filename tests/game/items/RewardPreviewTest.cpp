#include "engine/ui/RectTransform.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/items/preview/ItemInfoPreviewUI.h"
#include "game/items/preview/ItemPreviewMover.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using RewardPreview = GameTest;

Ref<RectTransform> Part(std::string_view path)
{
    const Ref<SceneObject> object = SceneObject::Find(path);
    EXPECT_TRUE(object) << path;
    return object ? RectOf(object) : nullptr;
}

TEST_F(RewardPreview, TheBubbleHangsTowardsTheMiddleStaysOnScreenAndPointsAtItsCard)
{
    Start([](Player& player) {
        player.Advance(1);
        struct Case {
            const char* target;
            bool below;
            const char* shot;
        };
        for (const Case& c :
             {Case{"Pause Button", true, "preview_below"}, Case{"Shop Button", false, "preview_above"}}) {
            SCOPED_TRACE(c.target);
            const Ref<RectTransform> target = Part(c.target);
            ASSERT_TRUE(target);
            ItemInfoPreviewUI::Instance->Show(CurrencyManager::Instance->MeatCurrency, target);
            player.Advance(0.5);
            player.Screenshot(c.shot);
            EXPECT_EQ(player.Sees("Reward Preview/Canvas/Body/Bubble/Background"), c.below);
            EXPECT_EQ(player.Sees("Reward Preview/Canvas/Body/Bubble/Background Above"), !c.below);

            // The bubble lies wholly on the screen, on the far side of the card from the edge.
            const Rect bubble = Part("Reward Preview/Canvas/Body/Bubble")->ScreenRect();
            const Rect screen = Part("Reward Preview/Canvas/Body")->ScreenRect();
            EXPECT_GE(bubble.Min().x, screen.Min().x - 1);
            EXPECT_LE(bubble.Max().x, screen.Max().x + 1);
            const float middle = screen.Center().y;
            EXPECT_LT(std::abs(bubble.Center().y - middle), std::abs(target->ScreenCenter().y - middle));

            // Pushed in from the edge, the arrow slides back to the card, up to its limit.
            const Ref<RectTransform> arrow = Part(c.below ? "Reward Preview/Canvas/Body/Bubble/Background/Arrow"
                                                          : "Reward Preview/Canvas/Body/Bubble/Background Above/Arrow");
            const float miss = std::abs(arrow->ScreenCenter().x - target->ScreenCenter().x);
            EXPECT_NE(arrow->AnchoredPosition().x, 0);
            EXPECT_LE(std::abs(arrow->AnchoredPosition().x), ItemPreviewMover::ArrowMaxOffsetX);
            if (std::abs(arrow->AnchoredPosition().x) < ItemPreviewMover::ArrowMaxOffsetX)
                EXPECT_LT(miss, 2);
            ItemInfoPreviewUI::Instance->PlayHide();
            player.Advance(0.5);
        }
    });
}

} // namespace
} // namespace Pelanor
