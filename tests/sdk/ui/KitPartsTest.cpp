/*
 * Exercises the interface widgets in small scenes written as text: snapping and recycled lists,
 * culling, currency counters, glyph printing, particles, scaling, click bounces and link buttons.
 * A typical test shows a scene, fetches its widgets, starts an action and steps or advances the
 * clock until layout and animation have caught up. Shared state such as glyph pools, counter lists
 * and safe insets lives outside the widgets, so several tests also check what remains after a
 * change. Much of the weight lies on empty lists, stale indices, zero sizes and calls made before
 * Init.
 */
#include "engine/content/Register.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Stamps.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "sdk/ui/currency/CurrencyHUDBase.h"
#include "sdk/ui/imagetext/PrintImageText.h"
#include "sdk/ui/scrollview/CustomScrollView.h"
#include "sdk/ui/widgets/SnapScrollView.h"
#include "sdk/ui/widgets/UICuller.h"
#include "sdk/ui/widgets/UIParticle.h"
#include "sdk/ui/widgets/UIv2.h"
#include "sdk/ui/widgets/Widgets.h"
#include "tests/engine/ui/InterfaceTest.h"

using namespace Engine;
using namespace Orvanta::UI;
using namespace Orvanta::UI::ScrollView;
using namespace Orvanta::UI::Util;

namespace {

using KitParts = InterfaceTest;

// Five cards of 200 with four gaps of 20 and 200 of padding at each end make 1480. In a viewport
// as wide as the 600 view the content can travel 880, so the 220 from one card to the next is a
// quarter of the way. The padding puts the first card in the middle at position 0 and the last one
// at position 1.
constexpr std::string_view Snap = R"(
  - name: Snap
    rect: {size: [600, 300]}
    Image: {}
    SnapScrollView: {content: Viewport/Cards, horizontal: true, vertical: false, movement: clamped, HLG_Contents: Viewport/Cards, RTF_Item: Viewport/Cards/Card 0, _snapLimitDuration: 0.2}
    children:
      - name: Viewport
        RectMask: {}
        children:
          - name: Cards
            rect: {anchor: fillLeft, width: 100}
            HorizontalLayout: {spacing: 20, padding: [200, 0, 200, 0]}
            SizeFitter: {width: true}
            children: [{name: "Card {i}", repeat: 5, rect: {size: [200, 200]}, Image: {}}])";

TEST_F(KitParts, SnapViewSurvivesEmptyAndStaleListsAndMovesWithoutARival)
{
    Show(Snap);
    const Ref<SnapScrollView> snap = Get<SnapScrollView>("Snap");
    // Before `Init` the item width is 0: the walk would never end.
    snap->ResetItemNormals();
    EXPECT_EQ(snap->TotalItemCount(), 0);
    // There is no item to go to yet; the call and the frames after it must pass without touching
    // an empty list.
    snap->GoItemPos(0, false);
    Step(20);

    snap->Init();
    // Still no positions: a move that settles must not snap to an item that is not there.
    snap->SetHorizontalPosition(0.5f);
    Step(2);
    EXPECT_FALSE(snap->IsSnapping());
    snap->ResetItemNormals();
    ASSERT_GE(snap->TotalItemCount(), 5);
    // Collects the index of each reported change, so a stop at an item passed on the way would
    // show up as an extra entry.
    std::vector<int> changes;
    snap->OnChangeItemIndexEvent.Subscribe(Owner::Process(), [&](int index) { changes.push_back(index); });
    // On the way to item 3 the view passes items 1 and 2; no snap may pull it back to one of them.
    snap->GoItemPos(3, false);
    // The list must hold 3 alone: items passed on the way are not reported as changes.
    Advance(0.6);
    EXPECT_EQ(changes, std::vector<int>{3});
    EXPECT_NEAR(snap->HorizontalPosition(), snap->ItemNormals()[3], 1e-4);

    // A second move asked for late in the first: when the first ends, the second still runs, and no snap may start
    // towards the item it happens to be near.
    snap->GoItemPos(0, false);
    Advance(0.2);
    snap->GoItemPos(1, false);
    Advance(0.8);
    EXPECT_EQ(snap->ItemIndex(), 1);
    EXPECT_NEAR(snap->HorizontalPosition(), snap->ItemNormals()[1], 1e-4);
    // A move cut short by switching the view off leaves it free to snap again.
    snap->GoItemPos(4, false);
    Step(3);
    // Switching the object off in mid-move must also clear the moving state, or the view would
    // come back believing that a move is still running.
    snap->GetSceneObject()->SetActive(false);
    Step();
    snap->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_FALSE(snap->IsSnapping());
    // Jumping to item 3 first leaves an index that will lie beyond the end once the cards are
    // switched off.
    snap->GoItemPos(3, true);

    // The list shrinks under a stale index: the next move starts from the last item there is.
    for (int i = 4; i >= 1; --i)
        Get("Card " + std::to_string(i))->GetSceneObject()->SetActive(false);
    // The positions follow the active cards, so they have to be rebuilt after the change; until
    // then they describe five cards.
    snap->ResetItemNormals();
    ASSERT_LT(snap->TotalItemCount(), 4);
    snap->GoItemPos(0, false);
    Advance(0.6);
    EXPECT_EQ(snap->ItemIndex(), 0);
    snap->OnChangeItemIndexEvent.UnsubscribeAll(Owner::Process());
}

TEST_F(KitParts, SnapViewSnapsSlowReleasesHonoursItsLockAndBreaksTiesLow)
{
    Show(Snap);
    const Ref<SnapScrollView> snap = Get<SnapScrollView>("Snap");
    snap->Init();
    snap->ResetItemNormals();
    ASSERT_GE(snap->TotalItemCount(), 3);
    const PointerEvent event{};
    // Brings the view to rest between cases: the velocity is cleared and frames run until the snap
    // has ended. The limit of 120 keeps a snap that never ends from hanging the test.
    const auto settle = [&] {
        snap->Velocity = {};
        for (int i = 0; i < 120 && snap->IsSnapping(); ++i)
            Step();
    };
    // The threshold holds its lower end and leaves out its upper one.
    for (const auto& [velocity, snapsAtOnce] : {std::pair{-10.f, true}, {10.f, false}, {9.5f, true}, {-10.5f, false}}) {
        SCOPED_TRACE(velocity);
        settle();
        snap->OnBeginDrag(event);
        // The velocity is set between the begin and the end of the drag, so it is the one
        // OnEndDrag judges. At -10 the view snaps at once; at 10 it goes on gliding.
        snap->Velocity = {velocity, 0};
        snap->OnEndDrag(event);
        EXPECT_EQ(snap->IsSnapping(), snapsAtOnce);
    }

    // A locked view neither begins a drag nor stops the snap under way.
    settle();
    int begun = 0;
    snap->OnBeginScrollEvent.Subscribe(Owner::Process(), [&] { ++begun; });
    // A drag that ends at zero velocity starts a snap, which gives the lock something it could
    // wrongly stop.
    snap->OnEndDrag(event);
    ASSERT_TRUE(snap->IsSnapping());
    snap->DragLock = true;
    snap->OnBeginDrag(event);
    EXPECT_EQ(begun, 0);
    EXPECT_FALSE(snap->IsDragging());
    EXPECT_TRUE(snap->IsSnapping());
    snap->DragLock = false;

    // Halfway between the first two items the first one wins.
    settle();
    // Starting from item 2 makes sure that the final index 0 comes from the snap and is not left
    // over from before. The first position is 0, so half of the second lies exactly between them,
    // 0.125 if the second is at 0.25.
    snap->GoItemPos(2, true);
    snap->SetHorizontalPosition(snap->ItemNormals()[1] / 2);
    Step();
    EXPECT_TRUE(snap->IsSnapping()) << "a view at rest snaps";
    settle();
    EXPECT_EQ(snap->ItemIndex(), 0);
    snap->OnBeginScrollEvent.UnsubscribeAll(Owner::Process());
}

/// Notes what the culler tells it.
class NotingCuller : public Culling::UICuller {
    ENGINE_TYPE(NotingCuller, Culling::UICuller)

public:
    // The test sets both rectangles itself, which lets one culler be moved in and out of view
    // without a scroll view around it.
    Ref<RectTransform> RTF() const override { return element; }
    Ref<RectTransform> element, viewport;
    std::vector<bool> told;

protected:
    Ref<RectTransform> Viewport() const override { return viewport; }
    // Keeps each report in order, so a repeated one would be seen as well as a missing one.
    void OnChangeVisible(bool visible) override { told.push_back(visible); }
};
REGISTER(NotingCuller);

TEST_F(KitParts, CullingCountsOnlyARealOverlapAndReportsOnlyChanges)
{
    // View covers 100 to 300 on both axes. Touching begins at x = 300 and shares just an edge,
    // Overlapping begins at 299 and shares one unit, and Above sits on the top edge. Thin and Flat
    // View have no area, so neither can overlap anything.
    Show(R"(
  - {name: View, rect: {anchor: bottomLeft, pivot: [0, 0], at: [100, 100], size: [200, 200]}}
  - {name: Inside, rect: {anchor: bottomLeft, pivot: [0, 0], at: [150, 150], size: [50, 50]}}
  - {name: Touching, rect: {anchor: bottomLeft, pivot: [0, 0], at: [300, 100], size: [100, 100]}}
  - {name: Overlapping, rect: {anchor: bottomLeft, pivot: [0, 0], at: [299, 100], size: [100, 100]}}
  - {name: Above, rect: {anchor: bottomLeft, pivot: [0, 0], at: [150, 300], size: [50, 50]}}
  - {name: Thin, rect: {anchor: bottomLeft, pivot: [0, 0], at: [150, 150], size: [0, 50]}}
  - {name: Flat View, rect: {anchor: bottomLeft, pivot: [0, 0], at: [100, 100], size: [200, 0]}})");
    const Ref<RectTransform> view = Get("View");
    for (const auto& [element, viewport, visible] : {std::tuple{"Inside", "View", true},
                                                     {"Touching", "View", false},
                                                     {"Overlapping", "View", true},
                                                     {"Above", "View", false},
                                                     {"Thin", "View", false},
                                                     {"Inside", "Flat View", false},
                                                     {"Inside", "", false}}) {
        SCOPED_TRACE(fmt::format("{} in {}", element, viewport));
        std::vector<bool> answers;
        // An empty name stands for a missing viewport and is passed on as null, for which the
        // answer is "not visible".
        const Ref<RectTransform> port = *viewport ? Get(viewport) : nullptr;
        Culling::UICullingHelper::CheckVisibility(Get(element).Get(), port.Get(),
                                                  [&](bool answer) { answers.push_back(answer); });
        // Comparing the whole list also proves that the callback ran exactly once.
        EXPECT_EQ(answers, std::vector<bool>{visible});
    }

    // Hidden from the start says nothing; coming into view and leaving it again say so once each.
    const Ref<NotingCuller> culler = Get("Above")->GetSceneObject()->AddComponent<NotingCuller>();
    culler->element = Get("Above");
    culler->viewport = view;
    Step(3);
    EXPECT_TRUE(culler->told.empty());
    // From y = 300 to 150 the 50-high element moves from the edge into the view. Three frames pass
    // after each move, but one report is expected, not three.
    culler->element->SetAnchoredPosition({150, 150});
    Step(3);
    culler->element->SetAnchoredPosition({150, 300});
    Step(3);
    EXPECT_EQ(culler->told, (std::vector<bool>{true, false}));
}

TEST_F(KitParts, SnapViewOfContentAsWideAsItsViewportHasOnePosition)
{
    // Content and viewport are both 600 wide, so the travel is 600 - 600 = 0. Dividing an item's
    // offset by it would give no usable number; the list must hold the single position 0.
    Show(R"(
  - name: Snap
    rect: {size: [600, 300]}
    SnapScrollView: {content: Viewport/Cards, horizontal: true, vertical: false, RTF_Item: Viewport/Cards/Card}
    children:
      - name: Viewport
        children: [{name: Cards, rect: {anchor: fillLeft, width: 600}, children: [{name: Card, rect: {size: [200, 200]}}]}])");
    const Ref<SnapScrollView> snap = Get<SnapScrollView>("Snap");
    snap->Init();
    snap->ResetItemNormals();
    EXPECT_EQ(snap->ItemNormals(), std::vector<float>{0});
}

TEST_F(KitParts, EffectorWithoutTemplateOrInitCallsBackAtOnce)
{
    Show("[{name: Fx, rect: {size: 0}, CurrencyEffector: {}}]");
    const Ref<CurrencyEffector> fx = Get<CurrencyEffector>("Fx");
    std::vector<float> told;
    bool finished = false;
    // With nothing to animate, the absorb callback still gets one call with zeros and the finish
    // callback runs before Play returns, so a caller waiting for the end is not left hanging.
    fx->Play(5, OnPlayAbsorb(Owner::Process(), [&](float a, float b) { told = {a, b}; }),
             Action(Owner::Process(), [&] { finished = true; }), nullptr);
    EXPECT_EQ(told, (std::vector<float>{0, 0}));
    EXPECT_TRUE(finished);
    fx->HideAllParticle();
    // Init without a template must leave the effector in the same harmless state: Play finishes at
    // once, here even with an empty absorb callback.
    fx->Init();
    finished = false;
    fx->Play(5, {}, Action(Owner::Process(), [&] { finished = true; }), nullptr);
    EXPECT_TRUE(finished);
}

TEST_F(KitParts, PrinterHandsItsSharedGlyphsBackWhenDestroyed)
{
    Show("[{name: Printer, rect: {size: [600, 100]}, PrintImageText: {_theme: Theme01, _fontSize: [40, 60]}}]");
    const Ref<PrintImageText> printer = Get<PrintImageText>("Printer");
    // The printer becomes ready during a frame, so one has to pass before anything is printed.
    Step();
    printer->PrintText(88888);
    EXPECT_EQ(printer->Shown(), "88888");
    // The pool belongs to the shared manager, by theme and then by digit. Holding a reference here
    // allows its count to be read after the printer is gone.
    const Ref<ImageTextPool> eights = ImageTextManager::Instance().Pools().at(ImageTextTheme::Theme01).at(8);
    EXPECT_EQ(eights->ActiveCount(), 5);
    // All five glyphs for "88888" come from the pool of 8s. If destroying the printer did not hand
    // them back, the count would stay at 5 for later printers.
    Destroy(printer->GetSceneObject());
    Step(2);
    EXPECT_EQ(eights->ActiveCount(), 0);

    Show("[{name: Unthemed, rect: {size: [600, 100]}, PrintImageText: {}}]");
    // The missing theme is reported during the next frame, and the printer stays uninitialised;
    // printing then logs an error instead of looking for glyphs.
    ExpectError("No theme data for None");
    Step();
    EXPECT_FALSE(Get<PrintImageText>("Unthemed")->IsInit());
    ExpectError("no init complete");
    Get<PrintImageText>("Unthemed")->PrintText(5);
}

TEST_F(KitParts, ListSurvivesANewDataSourceAndAnEmptyStart)
{
    Show(R"(
  - name: List
    rect: {size: [600, 600]}
    ScrollView: {content: Viewport/Items, movement: clamped}
    CustomScrollView: {_scrollRect: ., _content: Viewport/Items, _defaultItemWidth: 500}
    children:
      - {name: Viewport, RectMask: {}, children: [{name: Items, rect: {anchor: top, size: [500, 100]}}]}
      - {name: Row, active: false, rect: {size: [500, 80]}, Image: {}, ScrollItemComponent: {}})");
    const Ref<CustomScrollView> list = Get<CustomScrollView>("List");
    // The template map is keyed by item type, so the 0 passed to AddItem below picks Row.
    const auto templates = std::make_shared<TemplateMap>(TemplateMap{{0, Get<ScrollItemComponent>("Row")}});
    const auto types = std::make_shared<ItemTypeList>();
    // An empty list of types is a valid start: the list counts as initialised and shows no views
    // until items are added.
    list->Init(types, nullptr, templates);
    ASSERT_TRUE(list->IsInitialized());
    EXPECT_EQ(list->VisibleItemCount(), 0);
    for (int i = 0; i < 30; ++i)
        list->AddItem(0);
    EXPECT_GT(list->VisibleItemCount(), 3);
    // Rows measure 80: 30 of them, 10 apart, centre to centre, plus the viewport.
    EXPECT_FLOAT_EQ(Get("Items")->Height(), 29 * 90 + 600);

    // A new source empties the tables; adding goes on from a whole rebuild.
    list->SetDataSource(std::make_shared<ItemTypeList>(10, 0));
    // Ten items from the new source plus this one, with its own size, make 11. Views left from the
    // old 30 rows must not keep an index of 11 or more, which the loop below checks.
    list->AddItem(0, Vec2(500, 50));
    EXPECT_EQ(list->TotalItemCount(), 11);
    Step(2);
    for (const Ref<ScrollItemComponent>& view : list->VisibleItems())
        EXPECT_LT(view->DataIndex(), 11);

    // Removing the last item leaves no view showing it.
    list->SetDataSource(std::make_shared<ItemTypeList>(1, 0));
    EXPECT_EQ(list->VisibleItemCount(), 1);
    list->RemoveItem(0);
    EXPECT_EQ(list->VisibleItemCount(), 0);

    // Edits outside the list are refused: nothing to remove past the end, nothing to insert beyond one past it.
    list->RemoveItem(0);
    list->InsertItem(1, 0);
    list->InsertItems(-1, {0});
    EXPECT_EQ(Logged("범위를 벗어난 인덱스"), 3);
    EXPECT_EQ(list->TotalItemCount(), 0);
    list->InsertItem(0, 0);
    // Index 1 is one past the single item, the last place still allowed, so both new items go to
    // the end.
    list->InsertItems(1, {0, 0});
    EXPECT_EQ(list->TotalItemCount(), 3);

    // Init with the same objects again: the first Init's Release has emptied them.
    list->Init(types, nullptr, templates);
    EXPECT_FALSE(list->IsInitialized());
    EXPECT_EQ(Logged("Item Templates 설정이 유효하지 않습니다"), 1);
}

TEST_F(KitParts, ParticleQuadsTurnAndTakeTheirTile)
{
    // After the quarter turn corner 0 lies at (-1, 0.5). The comparison leaves a little room
    // because sine and cosine of 90 degrees are rounded.
    const std::array<Vec2, 4> turned = UIParticle::Corners({0, 0}, {1, 0.5f}, 90);
    EXPECT_NEAR(turned[0].x, -1, 1e-5f);
    EXPECT_NEAR(turned[0].y, 0.5f, 1e-5f);
    // Four columns by two rows make 8 tiles, and half of the way through is tile 4, the first of
    // the second row. That row lies at y = 0, so rows are counted from the top while y grows
    // upwards.
    const Rect half = UIParticle::SheetFrame({4, 2}, 0.5f);
    EXPECT_FLOAT_EQ(half.x, 0);
    EXPECT_FLOAT_EQ(half.width, 0.25f);
    EXPECT_FLOAT_EQ(half.y, 0);
    EXPECT_FLOAT_EQ(half.height, 0.5f);
    // With a row given, the progress runs over its four columns alone: 0.3 * 4 = 1.2 picks column
    // 1, at x = 0.25.
    const Rect row = UIParticle::SheetFrame({4, 2}, 0.3f, 1);
    EXPECT_FLOAT_EQ(row.x, 0.25f);
    EXPECT_FLOAT_EQ(row.y, 0);
    // A sheet of no tiles gives the whole texture instead of dividing by zero.
    const Rect none = UIParticle::SheetFrame({0, 0}, 0.7f);
    EXPECT_EQ(none, (Rect{0, 0, 1, 1}));

    // The bounce's curve swells to 1.2 at about a third and settles.
    const Curve bounce = Orvanta::UIv2::SimpleClickAnimation::BasicCurve();
    EXPECT_FLOAT_EQ(bounce.Evaluate(0), 1);
    EXPECT_NEAR(bounce.Evaluate(0.2984212f), 1.2f, 1e-4f);
    EXPECT_FLOAT_EQ(bounce.Evaluate(1), 1);
}

} // namespace

namespace {

TEST_F(KitParts, ParticlesWithoutASheetShowOnlyTheirStamp)
{
    Show(
        R"([{name: Sparks, rect: {size: 400}, ParticleSystem: {loop: false, rate: 0, life: 10, size: 40, look: Star}, UIParticle: {}}])");
    // The rate is 0, so these three particles are the only ones; with four corners each they make
    // 12 vertices.
    Get<ParticleSystem>("Sparks")->Emit(3);
    Step();
    const UIMesh& mesh = Get<UIParticle>("Sparks")->GetMesh();
    ASSERT_EQ(mesh.vertices.size(), 12u);
    // The coordinates must stay inside the star's own cell, or neighbouring stamps in the shared
    // texture would show at the edges.
    const Rect cell = Stamps::UvOf(Stamp::Star);
    for (const UIVertex& vertex : mesh.vertices) {
        EXPECT_GE(vertex.uv.x, cell.x - 1e-6f);
        EXPECT_LE(vertex.uv.x, cell.XMax() + 1e-6f);
        EXPECT_GE(vertex.uv.y, cell.y - 1e-6f);
        EXPECT_LE(vertex.uv.y, cell.YMax() + 1e-6f);
    }
    // The lower left corner takes the cell's bottom row, as a sheet's tile does.
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.y, cell.YMax());
}

TEST_F(KitParts, OnlyTheCounterEnabledLastAnimatesAGain)
{
    Show(R"(
  - {name: "Counter {i}", repeat: 3, rect: {size: [300, 80]}, CoinHUD: {_valueText: Label}, children: [{name: Label, Text: {}}]})");
    const Ref<Orvanta::UI::CurrencyHUDBase> last = Get<Orvanta::UI::CurrencyHUDBase>("Counter 2");
    // Focus and lists are kept by the counter's type, so RefreshAll with this type reaches the
    // three coin counters.
    const Type& coins = last->GetType();
    EXPECT_EQ(Orvanta::UI::CurrencyHUDBase::GetFocusedHUD(coins), last);
    EXPECT_EQ(Orvanta::UI::CurrencyHUDBase::GetHUDList(coins)->size(), 3u);
    const std::string start = Get<Text>("Label")->GetText();

    // Counter 0 takes 1000 at once while Counter 2, enabled last, still shows its old text until
    // its animation has run.
    Orvanta::UI::CurrencyHUDBase::RefreshAll(coins, 1000, true);
    EXPECT_EQ(Get("Counter 0")->GetTransform()->Find("Label")->GetComponent<Text>()->GetText(), "1000");
    EXPECT_EQ(Get("Counter 2")->GetTransform()->Find("Label")->GetComponent<Text>()->GetText(), start);
    Advance(0.3);
    EXPECT_EQ(Get("Counter 2")->GetTransform()->Find("Label")->GetComponent<Text>()->GetText(), "1000");
    // A loss shows at once, on every counter.
    Orvanta::UI::CurrencyHUDBase::RefreshAll(coins, 400, true);
    EXPECT_EQ(Get("Counter 2")->GetTransform()->Find("Label")->GetComponent<Text>()->GetText(), "400");
}

TEST(CurrencyCounters, TheShownValueIsRoundedAsOneSum)
{
    // The settled amount's parity decides a half, and its low digits survive any size.
    const struct {
        int64_t settled;
        double parts;
        int64_t shown;
    } cases[] = {{1, 0.5, 2}, {2, 0.5, 2},  {-1, 0.5, 0}, {4, -0.5, 4},
                 {3, 1.5, 4}, {3, 0.25, 3}, {3, 0.75, 4}, {(int64_t{1} << 53) + 1, 0.5, (int64_t{1} << 53) + 2}};
    // Halves go to the even neighbour of the whole sum: 1 + 0.5 and 2 + 0.5 both show 2, and 3 +
    // 1.5 = 4.5 shows 4. Adding in plain doubles would already lose the 1 in 2^53 + 1, whose half
    // rounds up to the even 2^53 + 2.
    for (const auto& [settled, parts, shown] : cases)
        EXPECT_EQ(Orvanta::UI::CurrencyHUDShared::RoundShownValue(settled, parts), shown) << settled << " + " << parts;
}

} // namespace

namespace {

TEST_F(KitParts, WidgetsFitTheirParentTurnAndFollowTheSafeArea)
{
    Show(R"(
  - name: Box
    rect: {size: [100, 100]}
    children:
      - {name: Wide, rect: {size: [200, 100]}, UISimpleRectMatchScaler: {_matchMode: Width}}
      - {name: Small, rect: {size: [50, 50]}, UISimpleRectMatchScaler: {_matchMode: Height}}
      - {name: Long, rect: {size: [200, 100]}, UISimpleRectMatchScaler: {}}
      - {name: Tall, rect: {size: [100, 400]}, UISimpleRectMatchScaler: {}}
      - {name: Flat, rect: {size: [0, 100]}, UISimpleRectMatchScaler: {_matchMode: Width}}
  - {name: Spinner, rect: {size: 50}, UISimpleRotation: {_rotationSpeed: -90}}
  - {name: Frame, rect: {}, SafeAreaFitter: {type: 3}})");
    // Expand takes the tighter side; an element of no width keeps its scale instead of dividing by zero.
    const std::pair<std::string_view, float> scales[] = {
        {"Wide", 0.5f}, {"Small", 2}, {"Long", 0.5f}, {"Tall", 0.25f}, {"Flat", 1}};
    for (const auto& [name, scale] : scales)
        EXPECT_FLOAT_EQ(Get(name)->LocalScale().x, scale) << name;

    // Turning backwards wraps below 0 to just under 360, never to a negative angle.
    const Ref<Orvanta::UI::UISimpleRotation> spinner = Get<Orvanta::UI::UISimpleRotation>("Spinner");
    // At -90 degrees a second the angle is a little under 360 shortly after the start; a bound of
    // 300 leaves room for the frames that Show runs.
    EXPECT_GT(spinner->Angle(), 300);
    EXPECT_LT(spinner->Angle(), 360);

    Screen::SetSafeInsets(0, 0, 0, 96);
    Step(2);
    const Ref<RectTransform> frame = Get("Frame");
    // An inset of 96 at the top lowers the upper anchor by that share of the screen height.
    EXPECT_NEAR(frame->AnchorMax().y, 1 - 96.0f / Screen::Size().y, 1e-5f);
    // Insets are screen-wide state, so clearing them checks that the frame grows back and leaves
    // none behind for other tests.
    Screen::SetSafeInsets(0, 0, 0, 0);
    Step(2);
    EXPECT_FLOAT_EQ(frame->AnchorMax().y, 1);
}

} // namespace

namespace {

TEST_F(KitParts, ScrollToIndexJumpsByTheUniformStepEitherWay)
{
    Show(R"(
  - name: Down
    rect: {at: [0, 400], size: [600, 600]}
    ScrollView: {content: Viewport/Items, movement: clamped}
    CustomScrollView: {_scrollRect: ., _content: Viewport/Items}
    children:
      - {name: Viewport, RectMask: {}, children: [{name: Items, rect: {anchor: top, size: [100, 100]}}]}
      - {name: Row, active: false, rect: {size: [100, 100]}, ScrollItemComponent: {}}
  - name: Across
    rect: {at: [0, -400], size: [600, 600]}
    ScrollView: {content: Viewport/Items, horizontal: true, vertical: false, movement: clamped}
    CustomScrollView: {_scrollRect: ., _content: Viewport/Items, _direction: Horizontal}
    children:
      - {name: Viewport, RectMask: {}, children: [{name: Items, rect: {anchor: left, size: [100, 100]}}]}
      - {name: Tile, active: false, rect: {size: [100, 100]}, ScrollItemComponent: {}})");
    const Ref<CustomScrollView> down = Get<CustomScrollView>("Down"), across = Get<CustomScrollView>("Across");
    // Before Init nothing moves.
    const Vec2 before = down->ScrollPosition();
    down->ScrollToIndex(3, false);
    EXPECT_EQ(down->ScrollPosition(), before);

    down->Init(std::make_shared<ItemTypeList>(20, 0), nullptr,
               std::make_shared<TemplateMap>(TemplateMap{{0, Get<ScrollItemComponent>("Row")}}));
    across->Init(std::make_shared<ItemTypeList>(20, 0), nullptr,
                 std::make_shared<TemplateMap>(TemplateMap{{0, Get<ScrollItemComponent>("Tile")}}));
    // Rows are 100 high and 10 apart, so each index adds 110: 350 + 3 * 110 = 680.
    const std::pair<int, Vec2> jumps[] = {{0, {0, 350}}, {3, {0, 680}}};
    for (const auto& [index, position] : jumps) {
        down->ScrollToIndex(index, false);
        EXPECT_EQ(down->ScrollPosition(), position) << index;
    }
    across->ScrollToIndex(2, false);
    // The horizontal list uses the same step with the sign turned round: -(350 + 2 * 110) = -570.
    EXPECT_EQ(across->ScrollPosition(), Vec2(-570, 0));

    // Animated, the along coordinate gets there within the snap's 0.3 s and the across one stays.
    down->ScrollToIndex(0, false);
    down->ScrollToIndex(3, true);
    Advance(0.4);
    EXPECT_NEAR(down->ScrollPosition().y, 680, 0.5f);
    EXPECT_EQ(down->ScrollPosition().x, 0);
}

TEST_F(KitParts, AClickBounceStartsOverOnEachClickAndRestsWhenSwitchedOff)
{
    Show(R"(
  - {name: Box, rect: {size: [100, 100]}, SimpleClickAnimation: {}})");
    const Ref<Orvanta::UIv2::SimpleClickAnimation> bounce = Get<Orvanta::UIv2::SimpleClickAnimation>("Box");
    const Ref<Transform> box = bounce->GetTransform();
    // The handler is called directly, so the scene needs no button.
    bounce->OnClickButton();
    Advance(0.1);
    EXPECT_GT(box->LocalScale().x, 1.05f);
    bounce->OnClickButton();
    EXPECT_FLOAT_EQ(box->LocalScale().x, 1) << "a second click cuts the first short";
    // By now 0.3 s have passed since the first click but 0.2 s since the second, so a clock that
    // was not restarted would already have ended the bounce.
    Advance(0.2);
    EXPECT_TRUE(bounce->IsPlaying()) << "and runs its own full time";
    Advance(0.1);
    EXPECT_FALSE(bounce->IsPlaying());
    EXPECT_FLOAT_EQ(box->LocalScale().x, 1);

    bounce->OnClickButton();
    Advance(0.1);
    // The object is off and on again without a frame in between, so the scale and the playing
    // state must be reset by the switch itself and not by a later update.
    box->GetSceneObject()->SetActive(false);
    box->GetSceneObject()->SetActive(true);
    EXPECT_FALSE(bounce->IsPlaying());
    EXPECT_FLOAT_EQ(box->LocalScale().x, 1) << "switched off mid-bounce, it comes back at rest";

    box->GetSceneObject()->SetActive(false);
    // A bounce started here would have no updates to finish it, so the click must be ignored.
    bounce->OnClickButton();
    EXPECT_FALSE(bounce->IsPlaying()) << "an inactive object does not bounce";
}

TEST_F(KitParts, ALinkButtonOpensItsAddressOnlyForItsOwnButton)
{
    Show(R"(
  - {name: Link, rect: {size: [100, 100]}, Image: {}, Button: {}, SimpleOpenURLBtn: {_url: "https://example.org/x", _button: .}}
  - {name: Bare, rect: {size: [100, 100]}, Image: {}, Button: {}, SimpleOpenURLBtn: {_button: .}}
  - {name: Other, rect: {size: [100, 100]}, Image: {}, Button: {}})");
    std::vector<std::string> opened;
    // The listener is declared after the list it writes to, so it is destroyed first.
    Lifetime listener;
    Application::OnUrlOpened.Subscribe(&listener, [&](const std::string& url) { opened.push_back(url); });
    const Ref<Orvanta::UIv2::SimpleOpenURLBtn> link = Get<Orvanta::UIv2::SimpleOpenURLBtn>("Link");
    // The handler compares the button it is given with its own _button. Link gets a foreign button
    // here, and Bare gets its own but has no address, so neither opens anything.
    link->OnClickButton_OpenUrlEvent(Get<Button>("Other"));
    Get<Orvanta::UIv2::SimpleOpenURLBtn>("Bare")->OnClickButton_OpenUrlEvent(Get<Button>("Bare"));
    EXPECT_TRUE(opened.empty()) << "another button, or no address";
    link->OnClickButton_OpenUrlEvent(Get<Button>("Link"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/x"});
}

} // namespace
