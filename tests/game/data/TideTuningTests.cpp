/*
 * Checks that the boat in the Gallery scene bobs at a speed from remote config and a height kept
 * in the save. The config is added before the scene loads, then the panel is opened and its
 * buttons tapped, and labels, save and motion are read back. The helpers find things by name under
 * the Tide Tuning object, so they work only once that scene is loaded.
 */
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/data/keys/SaveSystemKey.h"
#include "sdk/statics/DataBase.h"
#include "tests/support/EngineTest.h"

using namespace Pelanor;

namespace {

class TideTuning : public EngineTest {
protected:
    static Ref<Transform> Part(std::string_view name)
    {
        return SceneObject::Find("Tide Tuning")->GetTransform()->FindDescendant(name);
    }
    static Vec2 Middle(std::string_view name) { return RectOf(Part(name))->ScreenCenter(); }
    static std::string Label(std::string_view name) { return Part(name)->GetComponent<Text>()->GetText(); }

    /// How far the boat strays from its rest over a few seconds.
    float Swing()
    {
        // Starting from the opposite infinities lets the first sample replace both bounds.
        float lowest = Math::Infinity, highest = -Math::Infinity;
        // 60 steps of 0.05 make three seconds of sampled motion.
        for (int frame = 0; frame < 60; ++frame) {
            Advance(0.05);
            const float y = RectOf(Part("Boat"))->AnchoredPosition().y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
        return highest - lowest;
    }
};

} // namespace

TEST_F(TideTuning, TheBoatBobsAtTheRemoteSpeedAndTheSavedHeight)
{
    Orvanta::Statics::DataBase::AddRemoteConfig("gallery_tide_speed", "2.25");
    Scenes::LoadNow("Gallery");
    Advance(2);
    Screenshot("tide_button");
    TapAt(Middle("Open Tide Tuning"));
    Advance(0.5);
    EXPECT_EQ(Label("Speed"), "Tide speed (remote): 2.25");
    EXPECT_EQ(Label("Height"), "Tide height (saved): 0.5") << "the key's default";
    const float low = Swing();

    TapAt(Middle("Raise"));
    TapAt(Middle("Raise"));
    Advance(0.1);
    EXPECT_EQ(Label("Height"), "Tide height (saved): 1");
    EXPECT_EQ(SaveSystem::GetFloat(Assets::Load<SaveSystemFloatKey>("Tide Height")->GetKey()), 1);
    // Two raises double the height from 0.5 to 1. Asking for 1.5 times the swing leaves room for
    // peaks that fall between samples.
    EXPECT_GT(Swing(), low * 1.5f) << "a higher tide swings the boat further";
    Screenshot("tide_tuning");

    TapAt(Middle("Reset"));
    Advance(0.1);
    EXPECT_EQ(Label("Height"), "Tide height (saved): 0.5");
    // Reset removes the key instead of storing 0.5, so the label above shows the default again.
    EXPECT_FALSE(SaveSystem::HasKey("SSK_Tide Height"));
}
