/*
 * Checks the numeric core against values that can be worked out by hand: rotations, float
 * comparison, damping, noise, colours, curves and random draws. Vectors and rotations that pick up
 * rounding go through one distance matcher, while exact equality is kept for results that have to
 * come out exact, such as the zero vector or the identity. Most tests stand alone; the one on
 * random draws saves and restores the state of the shared generator.
 */
#include "engine/core/Math.h"
#include "engine/core/Curve.h"
#include "engine/core/Random.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Engine::Math;

namespace {

// The tolerance is absolute and knows nothing of wrapping, so Euler angles of 359.9999 and 0 would
// not count as near.
MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < 1e-3f; }

TEST(Math, EulerAnglesTurnAboutZThenXThenY)
{
    EXPECT_THAT(Euler(0, 90, 0) * Forward, IsNear(Right));
    EXPECT_THAT(Euler(90, 0, 0) * Forward, IsNear(Down));
    // Z takes Right to Up, X takes Up to Forward and Y takes Forward back to Right. With the order
    // reversed the result would be Left.
    EXPECT_THAT(Euler(90, 90, 90) * Right, IsNear(Right));
    // At a pitch of 90 or 270 the Y and Z turns share an axis, so many triples describe one
    // rotation; the expected triples put the whole turn in Y and leave Z at 0.
    for (const Vec3 angles : {Vec3(0), Vec3(10, 200, 30), Vec3(330, 45, 350), Vec3(90, 40, 0), Vec3(270, 300, 0)})
        EXPECT_THAT(ToEuler(Euler(angles)), IsNear(angles));
}

TEST(Math, RotationsSurviveZeroParallelAndOppositeDirections)
{
    // Up and Down are parallel to the usual up vector, and a direction and its opposite have no
    // single axis between them, so a plain cross product would be zero in these cases.
    for (const Vec3 direction : {Forward, Back, Up, Down, Normalize(Vec3(1, 2, -3))}) {
        EXPECT_THAT(LookRotation(direction) * Forward, IsNear(direction));
        EXPECT_THAT(FromToRotation(direction, -direction) * direction, IsNear(-direction));
        EXPECT_NEAR(Angle(RotateTowards(direction, -direction, 30), direction), 30, 1e-3);
    }
    EXPECT_THAT(LookRotation(Right) * Up, IsNear(Up));
    EXPECT_EQ(LookRotation(Zero), Identity);
    // The vector is about 1.7e-6 long, which counts as having no direction.
    EXPECT_EQ(Normalize(Vec3(1e-6f)), Zero);
}

TEST(Math, NearlyEqualFloatsAreApproximatelyEqual)
{
    // The smallest positive float passes as equal to 0 while 1e-30 does not, so the tolerance near
    // zero is far tighter than the relative one around 1.
    const float tiny = std::numeric_limits<float>::denorm_min();
    for (const auto& [a, b, equal] : {std::tuple{5.0f, 5.0f, true},
                                      {1.0f, 1.0000001f, true},
                                      {0.0f, tiny, true},
                                      {0.0f, 1e-30f, false},
                                      {1.0f, 1.001f, false}})
        EXPECT_EQ(Approximately(a, b), equal) << a << " " << b;
}

TEST(Math, AnglesTakeTheShortWay)
{
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(SignedAngle(Forward, Left, Up), -90);
    // From 10 to 300 the short way is 70 degrees backwards; 20 of them lead to -10, which reads
    // back as 350.
    EXPECT_THAT(ToEuler(RotateTowards(Euler(0, 10, 0), Euler(0, 300, 0), 20)), IsNear(Vec3(0, 350, 0)));
}

TEST(Math, SmoothDampArrivesWithoutOvershootWithinItsSpeed)
{
    float position = 0, velocity = 0;
    for (int step = 0; step < 100; ++step) {
        // The new position is computed before the exchange hands back the old one. At speed 5 a
        // step of 0.1 may cover 0.5, and the limit below adds a little for rounding. The velocity
        // carries over from step to step.
        const float before = std::exchange(position, SmoothDamp(position, 10, velocity, 0.2f, 0.1f, 5));
        ASSERT_LE(position, 10);
        ASSERT_LE(position - before, 0.501f);
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

TEST(Math, PerlinNoiseIsContinuousAndVaries)
{
    float lowest = 1, highest = 0;
    // The walk crosses zero and many whole coordinates, where a noise made of cells would show its
    // seams.
    for (float x = -20; x < 20; x += 0.01f) {
        const float value = Perlin(x, x * 0.37f);
        ASSERT_NEAR(value, Perlin(x + 0.01f, x * 0.37f), 0.02f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GT(highest - lowest, 0.5f);
}

TEST(Color, ReadsAndWritesHex)
{
    // Each short digit is doubled, so f80 becomes FF8800, and the absent alpha becomes FF.
    EXPECT_EQ(Color::FromHex("#f80")->ToHex(true), "FF8800FF");
    EXPECT_EQ(Color::FromHex("12345678")->ToHex(true), "12345678");
    // The last text would pass if each pair of characters went to a number parser that takes a
    // sign.
    for (const char* bad : {"", "#12", "12345", "12345g", "-1-1-1"})
        EXPECT_FALSE(Color::FromHex(bad)) << bad;
}

TEST(Curve, FollowsItsKeysAndIsLevelBeyondThem)
{
    EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(1.5f), 3);
    // The ease is 3t² - 2t³, which at 0.25 gives 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve::Linear().Evaluate(-1), 0);
    EXPECT_EQ(Curve::Linear().Evaluate(9), 1);
    // The steep rise to 0.95 followed by a nearly flat stretch would carry a naive tangent above
    // the key at 1.
    const Curve smooth = Curve::Smooth({{0, 0}, {0.1f, 0.95f}, {1, 1}, {2, 0}});
    for (float time = 0; time < 2; time += 0.01f)
        ASSERT_LE(smooth.Evaluate(time), 1.0001f);
    EXPECT_EQ((Gradient{{{0, Color::Black}, {2, Color::White}}}.Evaluate(1)), Color::Gray);
}

TEST(Curve, AWeightedSlopeBendsTheCurveOnlyAsFarAsItsHandleReaches)
{
    // Handles of a third of the span are the plain cubic.
    const Curve plain{{{0, 0, 0, 2}, {1, 1, -1, 0}}};
    Curve weighted = plain;
    // A span is shaped by the handles that face it: the outgoing one of its first key and the
    // incoming one of its second.
    weighted.keys[0].outWeight = weighted.keys[1].inWeight = 0.3333334f;
    for (const float time : {0.1f, 0.5f, 0.9f})
        EXPECT_NEAR(weighted.Evaluate(time), plain.Evaluate(time), 1e-4f) << time;

    // Steep, short handles: an arch that rises fast and then flattens.
    const Curve arch{{{.time = 0, .value = 0, .outTangent = 30, .outWeight = 0.01f},
                      {.time = 0.5f, .value = 0.25f},
                      {.time = 1, .value = 0, .inTangent = -30, .inWeight = 0.01f}}};
    // The first handle reaches 0.01 of a span of 0.5, so 0.005 in time, and rises 30 times that,
    // 0.15. The arch is its own mirror image, hence the equal values at 0.25 and 0.75.
    const std::pair<float, float> rows[] = {{0.05f, 0.09605f}, {0.1f, 0.13488f},  {0.25f, 0.20406f},
                                            {0.5f, 0.25f},     {0.75f, 0.20406f}, {0.95f, 0.09605f}};
    for (const auto [time, value] : rows)
        EXPECT_NEAR(arch.Evaluate(time), value, 2e-4f) << time;
}

TEST(Random, IntegersAreHalfOpenAndAStateReplays)
{
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Random::Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(4, 4), 4);

    const Random::State state = Random::GetState();
    // Drawn between the saved state and the number, but not in the replay: the number matches only
    // if making an id leaves the generator's state alone.
    const std::string id = Random::NewGuid();
    // The width of this range does not fit in an int.
    const int drawn = Random::Range(INT_MIN, INT_MAX);
    Random::SetState(state);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), drawn);
    EXPECT_NE(Random::NewGuid(), id);
}

} // namespace
