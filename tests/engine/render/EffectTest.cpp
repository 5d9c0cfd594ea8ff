/*
 * Plays particle effects and trails built from YAML and checks, as simulated time advances, how
 * many particles or points remain. Playing, stopping and restarting the top system also drives the
 * child system, so counts on both show how a call travels down. The expectations depend on elapsed
 * time, which Step and Advance add up.
 */
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

using EffectTest = EngineTest;

Ref<ParticleSystem> Make(std::string_view yaml) { return InstantiateYaml(yaml)->GetComponent<ParticleSystem>(); }

TEST_F(EffectTest, StoppingLetsParticlesFinishAndReachesChildren)
{
    const Random::State before = Random::GetState();
    const Ref<ParticleSystem> top = Make(R"(
        ParticleSystem: {loop: true, rate: 10, life: 2, playOnEnable: false}
        children: [{name: Inner, ParticleSystem: {burst: 5, life: 9, playOnEnable: false}}])");
    const Ref<ParticleSystem> inner = top->GetTransform()->Child(0)->GetComponent<ParticleSystem>();
    Step();
    EXPECT_FALSE(top->IsAlive());

    top->Play();
    // At 10 per second, 1.05 seconds gives 10 particles; the extra 0.05 keeps clear of the moment
    // of emission.
    Advance(1.05);
    EXPECT_EQ(top->Particles().size(), 10u);
    EXPECT_EQ(inner->Particles().size(), 5u);

    top->Stop();
    Advance(0.5);
    EXPECT_EQ(top->Particles().size(), 10u);
    // By now 2.5 seconds have passed since Stop, longer than the outer life of 2 but not the inner
    // 9, so the child alone keeps the effect alive.
    Advance(2);
    EXPECT_FALSE(top->IsPlaying());
    EXPECT_TRUE(top->IsAlive());

    top->Play();
    Step();
    EXPECT_EQ(inner->Particles().size(), 10u) << "a second burst joins the first";
    top->Restart();
    Step();
    EXPECT_EQ(inner->Particles().size(), 5u);
    EXPECT_EQ(Random::GetState(), before) << "effects leave the game's randomness alone";
}

TEST_F(EffectTest, OnlyUnscaledSystemsRunWhilePaused)
{
    const Ref<ParticleSystem> world = Make("ParticleSystem: {rate: 10}");
    const Ref<ParticleSystem> interface = Make("ParticleSystem: {rate: 10, unscaledTime: true}");
    Time::SetScale(0);
    Advance(0.55);
    EXPECT_EQ(world->Particles().size(), 0u);
    EXPECT_EQ(interface->Particles().size(), 5u);
}

TEST_F(EffectTest, AnEffectEndsItselfOnlyAfterItsChildren)
{
    const Ref<ParticleSystem> effect = Make(R"(
        ParticleSystem: {burst: 1, life: 0.1, whenDone: Destroy}
        children: [{name: Late, ParticleSystem: {burst: 1, delay: 0.5, life: 0.5}}])");
    // The child needs 0.5 of delay plus 0.5 of life, so the effect must survive 0.9 seconds and be
    // gone at 1.2.
    Advance(0.9);
    EXPECT_TRUE(effect);
    Advance(0.3);
    EXPECT_FALSE(effect);
}

TEST_F(EffectTest, ATrailAgesAndDoesNotBridgeAReuse)
{
    const Ref<TrailRenderer> trail = InstantiateYaml("TrailRenderer: {seconds: 0.5}")->GetComponent<TrailRenderer>();
    for (int frame = 0; frame < 60; ++frame) {
        trail->GetTransform()->Translate(Math::Right);
        Step();
    }
    // Sixty moves end at x = 60, and half a second keeps about 30 of them, so the oldest point
    // lies near 30.
    EXPECT_NEAR(trail->WorldPoints().back().x, 30, 1.1f);

    trail->SetObjectActive(false);
    trail->GetTransform()->SetPosition({});
    trail->SetObjectActive(true);
    Step();
    EXPECT_EQ(trail->WorldPoints().back(), Vec3());
}

} // namespace
