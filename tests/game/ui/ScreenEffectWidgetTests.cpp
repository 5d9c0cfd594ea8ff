/*
 * Builds small scenes from inline YAML, plays UI effects on them and reads spacing, size,
 * rotation, particles or alpha after a set time. The effects are started through their own
 * methods, some of which run a timeline on the same node. What ties the tests together is the
 * resting state: an effect that is repeated, stopped or reset must leave its targets at their own
 * values and not at some half-way ones.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "game/shops/trader/TraderUIFx.h"
#include "game/ui/effects/MissionCenterUIFx.h"
#include "game/ui/effects/MultipleQuestUIFx.h"
#include "game/ui/effects/TreasureMapUIFx.h"
#include "tests/support/EngineTest.h"

#include <cmath>

using namespace Pelanor;

TEST_F(EngineTest, AListPoppedInAgainHalfWaySettlesAtItsOwnSpacing)
{
    // The timeline's single signal calls VerticalLayoutAnimation on this same node, so Play alone
    // sets the spacing in motion for 0.4 seconds.
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Root, rect: {}, Canvas: {}, children: [
        {name: Steps, rect: {size: [400, 600]}, VerticalLayout: {spacing: 14},
         MultipleQuestUIFx: {m_Timeline: ., m_VerticalLayoutGroup: ., m_StartSpace: 14, m_EffectSpace: 80, m_Duration: 0.4},
         Timeline: {steps: [{signal: [{target: ., call: VerticalLayoutAnimation}]}]},
         children: [{name: "Row {i}", rect: {size: [400, 80]}, repeat: 3}]}]})");
    const Ref<MultipleQuestUIFx> fx = root->GetComponentInChildren<MultipleQuestUIFx>();
    const Ref<VerticalLayout> layout = root->GetComponentInChildren<VerticalLayout>();
    fx->Play();
    Advance(0.1);
    EXPECT_GT(layout->Spacing, 14);
    // The spacing is still above 14 here. If the second run took the current value for its resting
    // one, the list would stay spread out.
    fx->Play();
    Advance(0.1);
    EXPECT_GT(layout->Spacing, 14);
    // Now 0.7 seconds after the second Play, well past the 0.4 it lasts.
    Advance(0.6);
    EXPECT_FLOAT_EQ(layout->Spacing, 14);
}

TEST_F(EngineTest, TheRewardPanelOpensOutToItsOwnWidthEvenUnderStretchedAnchors)
{
    // Under stretched anchors the size is counted against the parent: -100 in a Holder 800 wide is
    // a panel of 700. Writing a plain width there would give the wrong result, which is why both
    // kinds of anchor are tried.
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Root, rect: {}, Canvas: {}, children: [
        {name: Holder, rect: {size: [800, 600]}, children: [
            {name: Fixed, rect: {anchor: top, size: [300, 100]}},
            {name: Stretched, rect: {anchor: fillTop, size: [-100, 100]}}]},
        {name: Fx, Timeline: {}, MissionCenterUIFx: {m_TweenShow: .}}]})");
    const Ref<MissionCenterUIFx> fx = root->GetComponentInChildren<MissionCenterUIFx>();
    for (const char* name : {"Fixed", "Stretched"}) {
        const Ref<RectTransform> panel = RectOf(root->GetTransform()->FindDescendant(name));
        // Lets the layout settle, so that the size noted next is the resting one.
        Advance(0.05);
        const Vec2 size = panel->Size();
        fx->RewardPanelShow(panel);
        Advance(0.1);
        EXPECT_LT(panel->Size().x, size.x) << name;
        Advance(0.5);
        EXPECT_NEAR(panel->Size().x, size.x, 0.5f) << name;
        EXPECT_NEAR(panel->Size().y, size.y, 0.5f) << name;
    }
}

TEST_F(EngineTest, TheBottleStillSwaysWithAFlatFrequencyAndResetsUpright)
{
    // The curve is zero all along, yet the bottle must sway: the frequency has a base of half a
    // cycle per second that the curve does not cancel.
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Root, rect: {}, Canvas: {}, children: [
        {name: Bottle, rect: {size: 100}}, {name: Map, rect: {size: 100}, active: false},
        {name: Fx, Timeline: {}, TreasureMapUIFx: {m_Timeline: ., m_Bottle: ../Bottle, m_Map: ../Map, duration: 2,
            frequencyCurve: [[0, 0], [1, 0]]}}]})");
    const Ref<TreasureMapUIFx> fx = root->GetComponentInChildren<TreasureMapUIFx>();
    const Ref<Transform> bottle = root->GetTransform()->Find("Bottle");
    fx->Play();
    // The phase after this is 2π × 0.5 × 0.5 = π/2.
    Advance(0.5);
    // A quarter turn of a half-cycle-per-second sway leans it about as far as it goes.
    EXPECT_NEAR(fx->Phase(), std::numbers::pi_v<float> * 0.5f, 0.1f);
    // Euler angles may come back as 350 for a lean of -10; the remainder folds them to -180..180
    // so that either side counts.
    EXPECT_GT(std::abs(std::remainder(bottle->LocalEuler().z, 360.0f)), 8);
    // Runs past the duration of 2 before the map takes the bottle's place.
    Advance(2);
    fx->ActivateMapIcon();
    EXPECT_FALSE(bottle->GetSceneObject()->IsActiveSelf());
    // Reset has to undo both the swap of bottle and map and any lean left over.
    fx->Reset();
    EXPECT_TRUE(bottle->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(root->GetTransform()->Find("Map")->GetSceneObject()->IsActiveSelf());
    EXPECT_NEAR(std::remainder(bottle->LocalEuler().z, 360.0f), 0, 0.01f);
}

TEST_F(EngineTest, TheBottlesBlastStoppedHalfWayStartsOverWithItsBurst)
{
    // With a rate of 1 a second, 0.2 seconds add no particle to the bursts of 5 and 3, and a life
    // of 9 lets none die by itself. The counts therefore show the bursts alone, and an empty
    // system means it was cleared.
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Root, rect: {}, Canvas: {}, children: [
        {name: Bottle, rect: {size: 100}}, {name: Map, rect: {size: 100}, active: false},
        {name: Blast, rect: {size: 0}, ParticleSystem: {burst: 5, rate: 1, duration: 2, life: 9, playOnEnable: false},
            children: [{name: Sparks, rect: {size: 0}, ParticleSystem: {burst: 3, rate: 1, duration: 2, life: 9, playOnEnable: false}}]},
        {name: Fx, Timeline: {}, TreasureMapUIFx: {m_Timeline: ., m_Bottle: ../Bottle, m_Map: ../Map, m_BlastParticle: ../Blast}}]})");
    const Ref<TreasureMapUIFx> fx = root->GetComponentInChildren<TreasureMapUIFx>();
    const Ref<ParticleSystem> blast = root->GetTransform()->Find("Blast")->GetComponent<ParticleSystem>();
    const Ref<ParticleSystem> sparks = root->GetTransform()->FindDescendant("Sparks")->GetComponent<ParticleSystem>();

    fx->PlayBlastParticle();
    Advance(0.2);
    EXPECT_EQ(blast->Particles().size(), 5u);
    EXPECT_EQ(sparks->Particles().size(), 3u);

    // Stopping also clears what is in the air, and reaches the Sparks child as well as the Blast
    // itself.
    fx->StopParticle();
    Advance(0.2);
    EXPECT_TRUE(blast->Particles().empty());
    EXPECT_TRUE(sparks->Particles().empty());
    EXPECT_FALSE(blast->IsPlaying());

    // Played again by hand, the blast begins anew instead of resuming a run whose burst has already gone off.
    blast->Play();
    Advance(0.2);
    EXPECT_EQ(blast->Particles().size(), 5u);
    EXPECT_EQ(sparks->Particles().size(), 3u);
}

TEST_F(EngineTest, TheTradersRowsStopAtTheFirstHiddenOneAndASecondCascadeFinishesTheFirst)
{
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Root, rect: {}, Canvas: {}, children: [
        {name: Fx, Timeline: {}, TraderUIFx: {m_Timeline: ., m_Content: ../Content}},
        {name: Content, rect: {size: [600, 800]}, children: [
            {name: Row 0, rect: {at: [0, 300], size: [600, 100]}, CanvasGroup: {}},
            {name: Row 1, rect: {at: [0, 150], size: [600, 100]}, CanvasGroup: {}},
            {name: Row 2, rect: {at: [0, 0], size: [600, 100]}, CanvasGroup: {}, active: false},
            {name: Row 3, rect: {at: [0, -150], size: [600, 100]}, CanvasGroup: {}}]}]})");
    const Ref<TraderUIFx> fx = root->GetComponentInChildren<TraderUIFx>();
    const auto row = [&](int i) { return RectOf(root->GetTransform()->FindDescendant(fmt::format("Row {}", i))); };
    const auto alpha = [&](int i) { return row(i)->GetComponent<CanvasGroup>()->Alpha(); };
    // A scale left over from elsewhere, which the reset must bring back to 1.
    row(1)->SetLocalScale(0.5f);

    // Takes the rows in child order up to the first inactive one and makes them transparent, ready
    // for the cascade.
    fx->GetAndResetActiveItem();
    EXPECT_EQ(alpha(0), 0);
    EXPECT_EQ(alpha(1), 0);
    EXPECT_FLOAT_EQ(row(1)->LocalScale().x, 1);
    // Past the hidden row nothing is taken, though the row after it shows.
    EXPECT_EQ(alpha(3), 1);

    fx->PlayAllItemAnimations();
    Advance(0.1);
    // Row 1 is still on its way in from the left.
    EXPECT_LT(row(1)->AnchoredPosition().x, -10);
    fx->PlayAllItemAnimations();
    // The first cascade ended where it was headed before the second began from the left again.
    EXPECT_FLOAT_EQ(alpha(1), 1);
    Advance(0.5);
    // Only the two rows before the hidden one take part.
    for (const int i : {0, 1}) {
        EXPECT_FLOAT_EQ(row(i)->AnchoredPosition().x, 0) << i;
        EXPECT_FLOAT_EQ(row(i)->LocalScale().x, 1) << i;
        EXPECT_FLOAT_EQ(alpha(i), 1) << i;
    }
    // Row 3 lies beyond the hidden row and was never moved.
    EXPECT_EQ(row(3)->AnchoredPosition().x, 0);
}
