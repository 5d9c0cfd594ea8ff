/*
 * Plays one visit to the Gallery's showcase screen through taps, a drag and passing game time,
 * checking labels, the toast and an asset's event on the way. The helpers look objects up by name
 * at each call, so positions and texts are current. The steps build on one another and cannot be
 * reordered.
 */
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "framework/events/GameEvent.h"
#include "framework/ui/UIPanel.h"
#include "tests/support/EngineTest.h"

using namespace Kestra;

namespace {

class ShowcaseTest : public EngineTest {
protected:
    static Ref<Transform> Part(std::string_view name)
    {
        return SceneObject::Find("Showcase Screens")->GetTransform()->FindDescendant(name);
    }
    static Vec2 Middle(std::string_view name) { return RectOf(Part(name))->ScreenCenter(); }
    static std::string Label(std::string_view name) { return Part(name)->GetComponent<Text>()->GetText(); }
};

TEST_F(ShowcaseTest, ThePopupPutsTheFrameworkToWork)
{
    // Kept to prove at the end that this first scene object is gone.
    const Ref<Scene> firstVisit = Scenes::LoadNow("Gallery");
    Advance(2);
    Screenshot("showcase_closed");
    TapAt(Middle("Open Showcase"));
    Advance(1);
    EXPECT_EQ(Label("Status"), "The harbour answers. Buoy bumps: 1");

    // Declared before the listener, so it outlives the subscription whose callback writes to it.
    std::vector<Vec2> swipes;
    Lifetime listener;
    Assets::Load<GameEventVector2>("Chest Swiped")->Event.Subscribe(&listener, [&](Vec2 way) {
        swipes.push_back(way);
    });
    TapAt(Middle("Dig"));
    // The event carries a direction, not a distance: 100 to the right arrives as (1, 0).
    Drag(Middle("Chest"), Middle("Chest") + Vec2(100, 0));
    Advance(0.6);
    EXPECT_EQ(Label("Amount"), "15.99K");
    EXPECT_EQ(Label("Status"), "Swiped: Right");
    EXPECT_EQ(swipes, std::vector{Vec2(1, 0)});
    EXPECT_FALSE(Part("Toast")->GetSceneObject()->IsActiveSelf());
    Screenshot("showcase_popup");

    TapAt(Middle("Close"));
    Advance(1);
    EXPECT_TRUE(Part("Toast")->GetSceneObject()->IsActiveSelf());
    Screenshot("showcase_toast");

    TapAt(Middle("Open Showcase"));
    Advance(1);
    TapAt(Middle("Tide"));
    Advance(0.3);
    Screenshot("showcase_wipe");
    Advance(2);
    EXPECT_FALSE(firstVisit);
    EXPECT_EQ(Label("Amount"), "0");
}

} // namespace
