#include "engine/render/Material.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/ui/layout/LayoutHelpers.h"
#include "game/ui/widgets/SlidePanel.h"
#include "tests/support/EngineTest.h"

using namespace Pelanor;

namespace {

using GameWidgetTest = EngineTest;

} // namespace

TEST_F(GameWidgetTest, ASwipeNeedsAStartAndOneAxisPastTheMinimum)
{
    using Direction = TouchDetector::SlideDirection;
    const Ref<TouchDetector> detector =
        InstantiateYaml("{name: Swipe, rect: {}, TouchDetector: {}}")->GetComponent<TouchDetector>();
    struct Case {
        Vec2 from, to;
        Direction expected;
    };
    const Case cases[] = {
        {{100, 100}, {100.4f, 100}, Direction::None}, // under the default half pixel
        {{100, 100}, {140, 140}, Direction::None},    // exactly diagonal
        {{0, 0}, {300, 0}, Direction::None},          // no press was seen
        {{100, 100}, {100, 160}, Direction::Up},      {{100, 100}, {90, 20}, Direction::Down},
        {{100, 100}, {20, 110}, Direction::Left},     {{100, 100}, {101, 100}, Direction::Right},
    };
    std::vector<Direction> reported;
    detector->OnTouchComplete.Subscribe(Owner::Process(), [&](Direction direction) { reported.push_back(direction); });
    int started = 0;
    detector->OnTouchStarted.Subscribe(Owner::Process(), [&] { started++; });
    for (const Case& c : cases) {
        PointerEvent event;
        event.position = c.from;
        detector->OnPointerDown(event);
        event.position = c.to;
        detector->OnPointerUp(event);
        EXPECT_EQ(reported.back(), c.expected) << c.to.x << "," << c.to.y;
    }
    EXPECT_EQ(started, int(std::size(cases)));
}

TEST_F(GameWidgetTest, AutoWidthLabelsTakeTheirTextsWidthUpToTheirLimit)
{
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Root, rect: {}, Canvas: {}, children: [
        {name: Label, rect: {size: [40, 60]}, Text: {style: small, size: 34, text: "Hi"}, AutoWidthText: {}}]})");
    const Ref<Text> text = root->GetTransform()->FindDescendant("Label")->GetComponent<Text>();
    const Ref<RectTransform> rect = RectOf(text);
    Step(2);
    text->SetAutoSize(false);
    const float preferred = text->PreferredWidth();
    text->SetAutoSize(true);
    EXPECT_NEAR(rect->Size().x, preferred, 0.5f);
    EXPECT_LT(rect->Size().x, 175);

    text->SetText("A label far too long for its little box");
    Step(2);
    EXPECT_EQ(rect->Size().x, 175);
    // Once settled it rests, and wakes when enabled again.
    const Ref<AutoWidthText> width = text->GetComponent<AutoWidthText>();
    Step(12);
    EXPECT_FALSE(width->IsEnabled());
    text->SetText("Hi");
    width->SetEnabled(true);
    Step(1);
    EXPECT_NEAR(rect->Size().x, preferred, 0.5f);
}

TEST_F(GameWidgetTest, ACutoutLetsTouchesThroughItsEllipseOnly)
{
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Root, rect: {}, Canvas: {}, children: [
        {name: Dim, rect: {size: [400, 200]}, Image: {color: ink 0.5}, UICutoutRaycastFilter: {m_UseMaterialValues: false}}]})");
    Step(1);
    const Ref<UICutoutRaycastFilter> filter =
        root->GetTransform()->FindDescendant("Dim")->GetComponent<UICutoutRaycastFilter>();
    const Rect area = RectOf(filter)->ScreenRect();
    const auto at = [&](float u, float v) {
        return filter->IsRaycastLocationValid(area.Min() + area.Size() * Vec2(u, v), nullptr);
    };
    EXPECT_FALSE(at(0.5f, 0.5f));
    EXPECT_FALSE(at(0.95f, 0.5f));
    EXPECT_TRUE(at(0.95f, 0.95f)) << "the corners lie outside the inscribed ellipse";
    EXPECT_TRUE(at(0.5f, 1.2f)) << "outside the rectangle";

    // From the material, the hole can move and narrow.
    const Ref<Image> image = filter->GetComponent<Image>();
    image->SetMaterial(Material::Create(ShaderKind::Interface));
    image->GetMaterial()->Properties.SetFloat("_Radius", 0.1f);
    image->GetMaterial()->Properties.SetFloat("_OffsetX", 0.3f);
    image->GetMaterial()->Properties.SetFloat("_OffsetY", 0);
    filter->m_UseMaterialValues = true;
    EXPECT_TRUE(at(0.5f, 0.5f));
    EXPECT_FALSE(at(0.8f, 0.5f));
    image->RaycastTarget = false;
    EXPECT_TRUE(at(0.8f, 0.5f));
}
