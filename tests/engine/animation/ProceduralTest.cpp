/*
 * The tests build small rigs from YAML, step the engine by frames or by seconds, and measure where
 * the animated transforms end up. They check the motion while an animator runs and, for legs and
 * tail, the return to the resting pose once it is disabled. Distances are compared within
 * tolerances, since easing and solving need not land exactly.
 */
#include "engine/animation/AimRig.h"
#include "engine/animation/LegsAnimator.h"
#include "engine/animation/TailAnimator.h"
#include "engine/scene/Prefab.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

using ProceduralTest = EngineTest;

TEST_F(ProceduralTest, FeetStayPlantedAndStepInTurn)
{
    const Ref<LegsAnimator> legs =
        InstantiateYaml("{prefab: models/crab/crab, Animator: ~}")->GetComponent<LegsAnimator>();
    const Ref<Transform> pelvis = legs->GetTransform()->FindDescendant("Body");
    const Vec3 restPelvis = pelvis->LocalPosition();
    const Vec3 restFoot = legs->FootPosition(3);

    legs->AddImpulse({.offset = {0, -0.1f, 0}, .duration = 0.5f});
    Step(6);
    // The push is 0.1 downwards, and 0.08 of it has to show within six frames while the foot stays
    // where it was. A second later the half-second impulse is over and the body is back.
    EXPECT_LT(pelvis->LocalPosition().y, restPelvis.y - 0.08f);
    EXPECT_LT(Math::Distance(legs->FootPosition(3), restFoot), 0.001f);
    Advance(1);
    EXPECT_LT(Math::Distance(pelvis->LocalPosition(), restPelvis), 0.001f);

    int lifted[2] = {};
    for (int frame = 0; frame < 120; ++frame) {
        // The walk covers 120 * 0.02 = 2.4 units, enough for both feet to step repeatedly.
        legs->GetTransform()->Translate({0, 0, 0.02f});
        Step();
        const bool first = legs->FootPosition(0).y > restFoot.y + 0.04f;
        const bool second = legs->FootPosition(1).y > restFoot.y + 0.04f;
        EXPECT_FALSE(first && second);
        lifted[0] += first;
        lifted[1] += second;
    }
    EXPECT_GT(std::min(lifted[0], lifted[1]), 20);

    legs->SetEnabled(false);
    // The root has moved by now, so the foot is brought into its local space. That can be compared
    // with the recorded position because the root had not yet been moved when it was taken.
    EXPECT_LT(Math::Distance(legs->GetTransform()->InverseTransformPoint(legs->FootPosition(3)), restFoot), 0.001f);
}

TEST_F(ProceduralTest, ATailWavesReachesAndLetsGo)
{
    const Ref<TailAnimator> tail = InstantiateYaml(R"(
        name: Tentacle
        TailAnimator: {segments: [A, B, C], tip: [0, 1, 0], wavingAxis: [2, 2, 2], IKTarget: Target}
        children:
          - {name: Target, position: [1.5, 1, 1]}
          - {name: A, children: [{name: B, position: [0, 1, 0], children: [{name: C, position: [0, 1, 0]}]}]})")
                                       ->GetComponent<TailAnimator>();
    Advance(0.5);
    const Vec3 before = tail->TipPosition();
    Advance(0.5);
    EXPECT_GT(Math::Distance(tail->TipPosition(), before), 0.2f);

    tail->UseIK = true;
    Advance(1);
    // The target lies about 2.06 from the root, well inside the chain's length of 3, so it can be
    // reached.
    EXPECT_LT(Math::Distance(tail->TipPosition(), {1.5f, 1, 1}), 0.1f);

    tail->SetEnabled(false);
    EXPECT_LT(Math::Distance(tail->TipPosition(), {0, 3, 0}), 0.001f);
}

TEST_F(ProceduralTest, AnAimDoesNotBuildUpOverFrames)
{
    const Ref<AimRig> aim = InstantiateYaml(R"({name: Top, children: [{name: Target, position: [1, 0, 1]},
        {name: Head, AimRig: {target: $Target, weight: 0.5}}]})")
                                ->GetComponentInChildren<AimRig>();
    Advance(1);
    // The target is at 45 degrees, and half weight gives 22.5. Were each frame to start from the
    // last one's result, the angle would creep on through 33.75 towards 45.
    EXPECT_NEAR(aim->GetTransform()->Euler().y, 22.5f, 0.1f);
}

} // namespace
