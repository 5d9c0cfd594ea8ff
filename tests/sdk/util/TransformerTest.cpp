/*
 * Checks tweens that move, scale and shake an object between named anchors along named curves. A
 * small track built from YAML supplies the anchors and curves, and its Mover child is usually the
 * object being changed. The tests advance time to the middle of a change and then past its end,
 * comparing positions with values worked out from the curve. Finished and refused changes are both
 * counted through the same callback.
 */
#include "engine/scene/Prefab.h"
#include "sdk/util/SimpleTransformer.h"
#include "tests/support/EngineTest.h"

namespace Orvanta {
namespace {

using enum SimpleTransformer2::EOption;

// "Over" rises to 1.2 halfway and settles on 1.
class Transformer : public EngineTest {
protected:
    Transformer()
        : root(InstantiateYaml(R"(
name: Track
SimpleTransformer2:
  _infos: [Home, Far, Top]
  _curves:
    - {Key: Over, Curve: [[0, 0, 2.4, 2.4], [0.5, 1.2, 0, 0], [1, 1, -0.4, -0.4]]}
    - {Key: Line, Curve: [[0, 0, 1, 1], [1, 1, 1, 1]]}
children:
  - {name: Home, SimpleTransformInfo: {Key: Home}}
  - {name: Far, position: [10, 0, 0], scale: [3, 3, 3], SimpleTransformInfo: {Key: Far}}
  - {name: Top, position: [5, 4, 0], SimpleTransformInfo: {Key: Top}}
  - {name: Mover}
)")),
          mover(root->GetComponent<SimpleTransformer2>()), target(root->GetTransform()->Find("Mover"))
    {}

    Ref<Transform> Anchor(std::string_view name) const { return root->GetTransform()->Find(name); }
    Action Count()
    {
        return {root, [this] { ++done; }};
    }

    // Kept ahead of the others because members are initialised in the order they are declared, and
    // the mover and target are looked up through it.
    Ref<SceneObject> root;
    Ref<SimpleTransformer2> mover;
    Ref<Transform> target;
    int done = 0;
};

TEST_F(Transformer, RefusedChangesLogAndCallBackAtOnce)
{
    ExpectError("[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: 0");
    ExpectError("[SimpleTransformer2.Change] 끝 정보를 찾을 수 없습니다. key: Nowhere");
    ExpectError("[SimpleTransformer2.Change] 시작 정보의 키가 없습니다.");
    ExpectError("[SimpleTransformer2.ChangeBezier] 중간 정보를 찾을 수 없습니다. key: Nowhere");
    EXPECT_FALSE(mover->Change(target, 0, 1, "Far", "Line", Count(), true).IsRunning());
    mover->Change(target, Position, 1, "Nowhere", "Line", Count(), true);
    mover->Change(target, Position, 1, "", "", "Line", Count(), true);
    mover->ChangePositionBezier(target, SimpleTransformer2::EUpdateOption::PerFrame, 1, "Nowhere", "Far", "Line",
                                Count());
    // No time has passed, so the four refusals must have called back from within the calls
    // themselves. A caller waiting for the callback is not left hanging.
    EXPECT_EQ(done, 4);
    // An unknown key gives a zero scale instead of failing.
    EXPECT_EQ(mover->GetScale("Nowhere"), Math::Zero);
}

TEST_F(Transformer, ClampedChangesStopAtTheEndAndAllEndOnTheMovedAnchor)
{
    const Ref<Transform> other = Anchor("Home");
    // The last argument decides whether the curve may carry past the end. Halfway it stands at
    // 1.2, which would mean x = 12 and scale 3.4; clamped, they stay at 10 and 3.
    mover->Change(target, Position | Scale, 1, "Far", "Over", Count(), true);
    // Starts from Top at x = 5 and is not clamped, so halfway it reaches 5 + 5 * 1.2 = 11, beyond
    // the anchor at 10.
    mover->Change(other, Position, 1, "Top", "Far", "Over", Count(), false);
    Advance(0.5);
    EXPECT_NEAR(target->Position().x, 10, 0.2f);
    EXPECT_GT(other->Position().x, 10.5f);
    EXPECT_NEAR(target->LocalScale().x, 3, 0.1f);

    // The end is read from the anchor while the change runs, so moving it midway redirects both
    // objects.
    Anchor("Far")->SetPosition({0, 0, 8});
    Advance(0.6);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(target->Position(), Vec3(0, 0, 8));
    EXPECT_EQ(other->Position(), Vec3(0, 0, 8));
}

TEST_F(Transformer, BezierPathsKeepTheirPointsAndScatterWithinTheSpread)
{
    mover->ChangeRangePositionBezier(target, SimpleTransformer2::EUpdateOption::PerFixedStep, 0.5f, "Top", {}, "Far",
                                     {2, 0, 2}, "Line", Count());
    // Unlike the changes above, a path fixes its points when it starts, so this move must not
    // affect where it ends.
    Anchor("Far")->SetPosition({0, 0, -20});
    Advance(0.25);
    // Halfway along a quadratic path the middle point weighs one half: 0.5 * 4 = 2, well clear of
    // the straight line at 0.
    EXPECT_GT(target->Position().y, 1);
    Advance(0.3);
    EXPECT_EQ(done, 1);
    // The spread of 2 is a full width, so the end lands within 1 either side of the anchor's old
    // place. The y spread is 0, which makes that coordinate exact.
    EXPECT_NEAR(target->Position().x, 10, 1);
    EXPECT_NEAR(target->Position().z, 0, 1);
    EXPECT_EQ(target->Position().y, 0);
}

TEST_F(Transformer, ShakesDieDownOrBuildUpAndHeadBackToTheOrigin)
{
    // The range is scaled by the ratio once per remaining power: 0.5 to the fourth is 0.0625, and
    // a power of 0 leaves it whole.
    EXPECT_FLOAT_EQ(SimpleTransformer2::CalcShakeToLargeRange(1, 0.5f, 4), 0.0625f);
    EXPECT_FLOAT_EQ(SimpleTransformer2::CalcShakeToLargeRange(1, 0.5f, 0), 1);

    for (const bool toSmall : {true, false}) {
        // Both passes measure their distance from this point, so the second must not start where
        // the first one ended.
        target->SetPosition({0, 2, 0});
        mover->Shake(target, 1, 4, 1, 0.5f, toSmall);
        float furthest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Advance(1.0 / 60);
            furthest = std::max(furthest, glm::length(target->Position() - Vec3(0, 2, 0)));
            // The shake stays in the horizontal plane; height never changes.
            EXPECT_FLOAT_EQ(target->Position().y, 2);
        }
        // Dying down begins near the full range of 1, while building up gets no further than half
        // of it, hence the two sets of bounds.
        EXPECT_GT(furthest, toSmall ? 0.5f : 0.2f) << toSmall;
        EXPECT_LE(furthest, toSmall ? 1.0f : 0.5f) << toSmall;
        // The way back takes the fifth quarter second.
        const float before = glm::length(target->Position() - Vec3(0, 2, 0));
        Advance(0.3);
        // If the object is already almost home, it need not get closer still; staying within 0.05
        // is enough.
        EXPECT_LT(glm::length(target->Position() - Vec3(0, 2, 0)), std::max(0.05f, before)) << toSmall;
    }
}

} // namespace
} // namespace Orvanta
