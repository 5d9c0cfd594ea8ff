/*
 * Checks the reward preview and the odds row in a running game by looking at what is on screen and
 * where it lies. ItemInfoPreviewUI::Show takes a reward and the card it belongs to, and ends
 * either in the item info panel or in a bubble beside the card. Time is advanced after each Show
 * and PlayHide, so that the screen has settled before it is read. The preview and the panel are
 * singletons, so what one step opens is hidden before the next step begins.
 */
#include "engine/content/ObjectBuilder.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/chance/RarityTable.h"
#include "game/data/chance/RarityVisuals.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/info/ItemInfoPanel.h"
#include "game/items/inventory/ItemRuntimeData.h"
#include "game/items/preview/ItemInfoPreviewUI.h"
#include "game/items/preview/ItemPreviewMover.h"
#include "game/items/preview/ProbabilityItemUI.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using RewardPreview = GameTest;

// Looks the path up in the whole scene. ASSERT macros cannot be used in a function that returns a
// value, so a miss is recorded with EXPECT and null is returned; a caller that must stop there
// asserts on the result.
Ref<RectTransform> Part(std::string_view path)
{
    const Ref<SceneObject> object = SceneObject::Find(path);
    EXPECT_TRUE(object) << path;
    return object ? RectOf(object) : nullptr;
}

// Searches only beneath the info panel, by name and not by path. It dereferences
// ItemInfoPanel::Instance, so it must not be called while a test has that set to null.
Ref<RectTransform> InInfo(std::string_view name)
{
    const Ref<Transform> found = ItemInfoPanel::Instance->GetTransform()->FindDescendant(name);
    EXPECT_TRUE(found) << name;
    return found ? RectOf(found) : nullptr;
}

TEST_F(RewardPreview, TheBubbleHangsTowardsTheMiddleStaysOnScreenAndPointsAtItsCard)
{
    Start([](Player& player) {
        player.Advance(1);
        struct Case {
            const char* target;
            // Whether the bubble is expected under its card. This picks which of the two
            // backgrounds must be seen, the other having to stay hidden, and whose arrow is
            // measured.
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
            // One unit of slack on either side absorbs rounding in the layout.
            EXPECT_GE(bubble.Min().x, screen.Min().x - 1);
            EXPECT_LE(bubble.Max().x, screen.Max().x + 1);
            const float middle = screen.Center().y;
            // Comparing distances from the middle covers both cases without a branch. With the
            // middle at 500, a card at 950 and a bubble at 800 pass, as 300 is less than 450; a
            // card at 50 and a bubble at 200 pass in the same way.
            EXPECT_LT(std::abs(bubble.Center().y - middle), std::abs(target->ScreenCenter().y - middle));

            // Pushed in from the edge, the arrow slides back to the card, up to its limit.
            const Ref<RectTransform> arrow = Part(c.below ? "Reward Preview/Canvas/Body/Bubble/Background/Arrow"
                                                          : "Reward Preview/Canvas/Body/Bubble/Background Above/Arrow");
            const float miss = std::abs(arrow->ScreenCenter().x - target->ScreenCenter().x);
            // An offset other than zero shows that the bubble really was shifted sideways, so the
            // checks on the arrow are not met trivially.
            EXPECT_NE(arrow->AnchoredPosition().x, 0);
            EXPECT_LE(std::abs(arrow->AnchoredPosition().x), ItemPreviewMover::ArrowMaxOffsetX);
            // An arrow at its limit may stop short of the card, so its aim is checked only while
            // it still has room to slide.
            if (std::abs(arrow->AnchoredPosition().x) < ItemPreviewMover::ArrowMaxOffsetX)
                EXPECT_LT(miss, 2);
            ItemInfoPreviewUI::Instance->PlayHide();
            player.Advance(0.5);
        }
    });
}

TEST_F(RewardPreview, AnItemOpensTheInfoPanelAboveItsCardAndOtherwiseTheBubbleExplainsIt)
{
    Start([](Player& player) {
        player.Advance(1);
        const Ref<ItemData> boots = Assets::Load<ItemData>("Kelp Boots");
        const auto reward = std::make_shared<ItemRewardData>(boots, 3, Rarity::Rare);
        const Ref<RectTransform> card = Part("Shop Button");
        ASSERT_TRUE(card);
        const Ref<Canvas> canvas = card->GetCanvas();
        // Kept so that the panel's order can be compared with the card's canvas: if that is 10,
        // the panel must be at 15 and so is drawn over it.
        const int order = canvas->SortingOrder();
        ItemInfoPreviewUI::Instance->Show(reward, card);
        player.Advance(0.5);
        EXPECT_TRUE(player.Sees("Item Info/Card"));
        EXPECT_FALSE(player.Sees("Item Info/Equip")) << "a preview offers no actions";
        player.Screenshot("item_info_preview");
        EXPECT_EQ(ItemInfoPanel::Instance->GetComponentInChildren<Canvas>()->SortingOrder(), order + 5);
        EXPECT_FALSE(player.Sees("Reward Preview/Canvas/Body/Bubble"));
        // With no dismantle button beside it the level bar takes its whole row; the panel ends below the perks.
        EXPECT_NEAR(InInfo("Level Bar")->ScreenRect().XMax(), InInfo("Stat")->ScreenRect().XMax(), 1);
        // Measured while the preview is still open, for comparison with the same item shown as
        // owned.
        const float previewHeight = InInfo("Panel")->ScreenRect().height;
        ItemInfoPanel::Instance->PlayHide();
        player.Advance(0.5);

        // An owned item gets its prices and buttons back, and the room for them.
        ItemInfoPanel::Instance->ShowItemInfo(ItemFactory::CreateItemRuntimeData(boots, 3, Rarity::Rare), false,
                                              ItemInfoPanel::OwnedItemSortingOrder);
        player.Advance(0.5);
        EXPECT_TRUE(player.Sees("Item Info/Upgrade"));
        EXPECT_TRUE(player.Sees("Item Info/First Price"));
        // The footer accounts for the whole difference: a preview 600 high with a footer of 120
        // must become 720 for the owned item.
        EXPECT_NEAR(InInfo("Panel")->ScreenRect().height - previewHeight, InInfo("Footer")->ScreenRect().height, 1);
        ItemInfoPanel::Instance->PlayHide();
        player.Advance(0.5);

        // Without the panel, the bubble tells what the item does.
        const Ref<ItemInfoPanel> panel = std::exchange(ItemInfoPanel::Instance, nullptr);
        // The same reward and card as before now lead to the bubble, because the panel's Instance
        // is null. The local reference holds the panel in the meantime.
        ItemInfoPreviewUI::Instance->Show(reward, card);
        player.Advance(0.5);
        EXPECT_TRUE(player.Sees("Reward Preview/Canvas/Body/Bubble"));
        EXPECT_EQ(player.Reads("Reward Preview/Canvas/Body/Bubble/Holder/Description"),
                  boots->GetLocalizedDescription());
        ItemInfoPreviewUI::Instance->PlayHide();
        player.Advance(0.5);

        // Nothing to show for a reward without an icon or a name.
        ItemInfoPreviewUI::Instance->Show(std::make_shared<ItemRewardData>(), card);
        // A null reward is tried straight after an empty one, and the single check below covers
        // both calls.
        ItemInfoPreviewUI::Instance->Show(std::shared_ptr<IRewardData>(), card);
        player.Advance(0.5);
        EXPECT_FALSE(player.Sees("Reward Preview/Canvas/Body/Bubble"));
        // Puts the singleton back for whatever uses it next. The checks since the swap are
        // EXPECTs, which carry on after a failure; a failing ASSERT among them would return from
        // the lambda and skip this line.
        ItemInfoPanel::Instance = panel;
    });
}

TEST_F(RewardPreview, AnOddsRowReadsItsWeightAsAPercentInTheRaritysColour)
{
    Start([](Player& player) {
        // The row's prefab is placed under a bare canvas of its own, so it can be tested without
        // opening the panel.
        const Ref<SceneObject> rows =
            InstantiateYaml("{rect: {}, Canvas: {}, children: [{prefab: items/info/odds_row}]}");
        const Ref<ProbabilityItemUI> row = rows->GetComponentInChildren<ProbabilityItemUI>();
        row->Init({Rarity::Rare, 12.5f});
        player.Advance(0.1);
        // Expected label and colour come from the game's own rarity data, so restyling a rarity
        // does not break the test.
        const RarityInfoProvider& rarities = *ItemCollection::Instance->RarityInfoProvider;
        const std::vector<Ref<Text>> texts = row->GetComponentsInChildren<Text>();
        // Must be an ASSERT, because the next lines index both texts: the label first, then the
        // percentage.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->GetText(), rarities.GetLabel(Rarity::Rare));
        EXPECT_EQ(texts[1]->GetText(), "12.5%");
        EXPECT_EQ(row->GetComponent<Image>()->GetColor(), rarities.GetColor(Rarity::Rare));
    });
}

} // namespace
} // namespace Pelanor
