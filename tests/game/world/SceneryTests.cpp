/*
 * Checks scenery that changes with time, with the crab's place or at a switch. The volcano test
 * boots the game through Start and watches when a particle system plays, while the other two run
 * on EngineTest and set up GameLayerTag themselves before they build or load anything. The wall is
 * driven by raising its trigger events directly, so no body has to move. In the water test each
 * call flips a state that the next lines read, so the order of its calls matters.
 */
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/data/pools/ParticlePlayers.h"
#include "game/world/props/WaterMaterialChanger.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

TEST_F(GameTest, TheVolcanoEruptsNowAndThen)
{
    Start([](Player& player) {
        Ref<TimedParticlePlayer> volcano;
        // The volcano is known by where it stands, with a tenth of a unit for rounding. If nothing
        // stands there the reference stays null, and the assert stops the test before it is used.
        for (const auto& candidate : FindComponents<TimedParticlePlayer>())
            if (Math::Distance(candidate->GetTransform()->Position(), Vec3(0, 0, 418)) < 0.1f)
                volcano = candidate;
        ASSERT_TRUE(volcano);
        const auto eruption = volcano->GetTransform()->Find("Eruption")->GetComponent<ParticleSystem>();
        Teleport(player, {0, 0, 411});

        // Never before its shortest pause, and always by its longest.
        player.Advance(2.5);
        EXPECT_FALSE(eruption->IsPlaying());
        // The 2.5 seconds already waited count towards the pause: with 6 more they make 8.5, the
        // same limit that the second pause gets in full below.
        ASSERT_TRUE(player.StepUntil([&] { return eruption->IsPlaying(); }, 6));
        player.Advance(0.35);
        player.Screenshot("world/volcano eruption");
        ASSERT_TRUE(player.StepUntil([&] { return !eruption->IsPlaying(); }, 3));
        EXPECT_TRUE(player.StepUntil([&] { return eruption->IsPlaying(); }, 8.5));
    });
}

using Water = EngineTest;
using SeeThrough = EngineTest;

TEST_F(SeeThrough, AWallFadesByHalfNearItsBackAndWhollyBehindIt)
{
    GameLayerTag::InitializeSingletonFromResources();
    const Ref<SceneObject> wall = InstantiateYaml(R"(
name: Wall
MeshRenderer: {}
ObjectSeeThrough: {m_Renderers: [.], m_TriggerStart: Near, m_TriggerMain: Behind}
children:
  - {name: Near, TriggerEventLauncher: {}}
  - {name: Behind, TriggerEventLauncher: {}}
)");
    // The setup gives only the crab the Player tag. The stone has the same kind of collider
    // without it, and must not fade the wall.
    const Ref<Collider> crab =
        InstantiateYaml("{name: Crab, tag: Player, SphereCollider: {}}")->GetComponent<Collider>();
    const Ref<Collider> other = InstantiateYaml("{name: Stone, SphereCollider: {}}")->GetComponent<Collider>();
    const auto near = wall->GetTransform()->Find("Near")->GetComponent<TriggerEventLauncher>();
    const auto behind = wall->GetTransform()->Find("Behind")->GetComponent<TriggerEventLauncher>();
    const auto renderer = wall->GetComponent<Renderer>();
    Step();

    enum Crossing { EnterNear, EnterBehind, LeaveNear, LeaveBehind, StoneEntersBehind };
    // Turns a crossing into one raised event: first the trigger is chosen, then its enter or exit
    // side. LeaveNear, for example, raises the exit event of Near with the crab.
    const auto cross = [&](Crossing crossing) {
        const Ref<TriggerEventLauncher> trigger = crossing == EnterNear || crossing == LeaveNear ? near : behind;
        auto& event = crossing == EnterNear || crossing == EnterBehind || crossing == StoneEntersBehind
                          ? trigger->OnTriggerEnterEvent
                          : trigger->OnTriggerExitEvent;
        event.Raise(trigger->GetSceneObject(), crossing == StoneEntersBehind ? other : crab);
    };
    // Being behind outranks being near, in whichever order the triggers are crossed. Leaving only
    // Behind falls back to 0.5, and the wall is whole again at 1 once the crab is out of both.
    const struct {
        std::vector<Crossing> crossings;
        float fade;
    } cases[] = {
        {{EnterNear}, 0.5f},
        {{EnterNear, EnterBehind}, 0},
        {{EnterNear, EnterBehind, LeaveNear}, 0},
        {{EnterNear, EnterBehind, LeaveNear, LeaveBehind}, 1},
        {{EnterNear, EnterBehind, LeaveBehind}, 0.5f},
        {{EnterBehind}, 0},
        {{EnterBehind, LeaveBehind}, 1},
        {{StoneEntersBehind}, 1},
    };
    for (const auto& each : cases) {
        for (const Crossing crossing : each.crossings)
            cross(crossing);
        // The fade takes time, and the value is compared without a tolerance, so it must have come
        // to rest first.
        Step(60);
        EXPECT_FLOAT_EQ(renderer->Overrides.GetFloat("_Fade", 1), each.fade) << each.crossings.size();
        // Back outside both, for the next case.
        near->OnTriggerExitEvent.Raise(near->GetSceneObject(), crab);
        behind->OnTriggerExitEvent.Raise(behind->GetSceneObject(), crab);
        Step(60);
    }
}

TEST_F(Water, TheBoardsSwitchesChangeTheWatersLook)
{
    GameLayerTag::InitializeSingletonFromResources();
    Scenes::LoadNow("Gallery");
    Step();
    PressKey(Key::F3);
    Step(20);
    Screenshot("world/water board");
    EXPECT_TRUE(SceneObject::Find("Water Board/Board"));

    const Ref<WaterMaterialChanger> changer = FindComponent<WaterMaterialChanger>();
    changer->GetAllWaterRenderers();
    // The zone check at the end compares the first renderer with the last, which says something
    // only if there are at least two.
    ASSERT_GT(changer->WaterRenderers.size(), 1u);
    const Ref<Material> water = changer->WaterRenderers.front()->SharedMaterial();
    EXPECT_EQ(water->Shader, ShaderKind::Water);

    Tap("Water Board/Board/Surface Foam");
    EXPECT_FALSE(water->HasKeyword("_SURFACE_FOAM", true));
    Tap("Water Board/Board/Surface Foam");
    EXPECT_TRUE(water->HasKeyword("_SURFACE_FOAM", true));

    // Despite its name this is a switch: the first call turns the feature off and the second,
    // further down, turns it on again. The outlines must stay active meanwhile.
    changer->TurnOffWaterSeeThrough();
    EXPECT_FALSE(Rendering::Features[Rendering::WaterSeeThroughFeature].active);
    EXPECT_TRUE(Rendering::Features[Rendering::OutlinesFeature].active);
    EXPECT_TRUE(Logged("Disabled Renderer Feature: Water See-Through"));
    PressKey(Key::F3);
    Step(2);
    Screenshot("world/water without see-through");
    changer->TurnOffWaterSeeThrough();
    EXPECT_TRUE(Rendering::Features[Rendering::WaterSeeThroughFeature].active);

    changer->OnlyZone1Water();
    EXPECT_TRUE(changer->WaterRenderers.front()->IsEnabled());
    EXPECT_FALSE(changer->WaterRenderers.back()->IsEnabled());
    // The second call undoes the first, so the last renderer is enabled again.
    changer->OnlyZone1Water();
    EXPECT_TRUE(changer->WaterRenderers.back()->IsEnabled());
}

} // namespace
} // namespace Pelanor
