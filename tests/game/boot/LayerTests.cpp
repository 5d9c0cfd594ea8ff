/*
 * Checks two small helpers: the choice of a layer mask by side, and a routine whose life is tied
 * to a scene object. The routine cases share StartTwoStepsBoundTo, whose counter shows how far the
 * inner work came while the returned handle shows whether the wrapper still runs.
 */
#include "engine/scene/Scene.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/boot/layers/RoutineLifetimeExtensions.h"
#include "tests/support/EngineTest.h"

namespace Pelanor {
namespace {

using LayerChoice = EngineTest;

// Counts a step, waits three frames, counts another; bound to the owner's life.
RoutineHandle StartTwoStepsBoundTo(const Ref<SceneObject>& owner, int& steps)
{
    return Routines::Start(Owner::Process(), RoutineLifetimeExtensions::CancelWhenDestroyed(
                                                 [](int* steps) -> Routine {
                                                     // The counter comes in as a parameter because
                                                     // parameters are copied into the coroutine's frame.
                                                     // A capture would live in the lambda object, which
                                                     // is gone before the routine resumes.
                                                     ++*steps;
                                                     co_await Frames(3);
                                                     ++*steps;
                                                 }(&steps),
                                                 owner));
}

TEST_F(LayerChoice, AHitChoosesItsSideAndBothSidesTakeEveryLayerOfEither)
{
    GameLayerTag::InitializeSingletonFromResources();
    const GameLayerTag& tags = *GameLayerTag::Instance;
    using Type = GameLayerTag::LayerMaskType;
    const auto chosen = [](Type type) { return GameLayerTag::GameLayerMask{type}.GetChosenLayerMask(); };

    EXPECT_EQ(chosen(Type::Enemy), tags.EnemyLayerMask());
    EXPECT_EQ(chosen(Type::Player), tags.PlayerLayerMask());
    const LayerMask both = chosen(Type::PlayerEnemyBoth);
    EXPECT_TRUE(both.Contains(Layers::Index("Player")) && both.Contains(Layers::Index("Enemy")));
    EXPECT_EQ(both, tags.PlayerLayerMask() | tags.EnemyLayerMask());
    // A value outside the three sides gives an empty mask, so it hits nothing instead of falling
    // back to a side.
    EXPECT_EQ(chosen(static_cast<Type>(9)), LayerMask{});
}

TEST_F(LayerChoice, WorkBoundToAnObjectThatGoesWhileItWaitsNeverTakesItsNextStep)
{
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    int steps = 0;
    const RoutineHandle wrapper = StartTwoStepsBoundTo(owner, steps);
    EXPECT_EQ(steps, 1);
    Destroy(owner);
    // Six frames go well past the wait of three, so a second step would have been counted by now.
    Step(6);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(wrapper.IsRunning()) << "the wrapper ends with the object";
}

TEST_F(LayerChoice, WorkBoundToALivingObjectRunsToItsEndAndTheWrapperWaitsForIt)
{
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    int steps = 0;
    const RoutineHandle wrapper = StartTwoStepsBoundTo(owner, steps);
    // Two frames are short of the wait of three; the four that follow take the routine past it.
    Step(2);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(wrapper.IsRunning());
    Step(4);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(wrapper.IsRunning());
}

} // namespace
} // namespace Pelanor
