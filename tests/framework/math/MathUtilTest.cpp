/*
 * Checks the random, angle, rounding, expression, geometry and vector helpers. Functions with a
 * fixed answer are compared with small tables of worked values. Random ones are drawn many times
 * and judged by the set of values seen or by their frequency within a tolerance wide enough that
 * chance alone practically never fails them. Faulty input must give a fixed answer, for some
 * helpers with a log line, so those tests read the captured log too. The steering test at the end
 * also needs the engine's objects and its frame clock.
 */
#include "framework/math/MathUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "framework/math/GeometryUtil.h"
#include "framework/math/SeededRandom.h"
#include "framework/math/VectorUtil.h"
#include "platform/engine/Log.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

using engine::Vector2;
using engine::Vector3;

class MathUtilTest : public test::EngineFixture {};

TEST_F(MathUtilTest, WeightedIndexNeverPicksAZeroWeightAndFollowsTheWeights) {
    const std::vector<float> weights{1, 0, 3};
    std::map<int, int> counts;
    for (int i = 0; i < 8000; ++i) ++counts[MathUtil::WeightedIndex(std::span<const float>(weights))];
    // Uses count because operator[] would insert the missing key and so hide the difference
    // between never drawn and drawn.
    EXPECT_EQ(counts.count(1), 0u);
    EXPECT_EQ(counts.count(-1), 0u);
    // The weights sum to 4, so index 0 is due 1/4 and index 2 is due 3/4 of the draws. With 8000
    // draws the usual spread is about 0.005, far inside the tolerance of 0.03.
    EXPECT_NEAR(counts[0] / 8000.0, 0.25, 0.03);
    EXPECT_NEAR(counts[2] / 8000.0, 0.75, 0.03);

    // A zero weight at the front matters: a draw of exactly 0 must not land on index 0.
    const std::vector<int> ints{0, 2, 0, 2};
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        seen.insert(MathUtil::WeightedIndex(std::span<const int>(ints)));
        seen.insert(MathUtil::WeightedIndexAsFloat(std::span<const int>(ints)));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 3}));
    // The temporary vector lives until the full expression ends, so the span is valid during the
    // call but could not be kept for later.
    EXPECT_EQ(MathUtil::WeightedIndex(std::span<const float>(std::vector<float>{0, 0, 5})), 2);
}

TEST_F(MathUtilTest, WeightsWithNothingToPickAnswerMinusOneWithAnErrorLine) {
    // Nothing, all zero, negative and not a number. The last needs its own row because every
    // ordered comparison with NaN is false, so a plain test for a sum of zero or less would let it
    // through.
    const std::vector<std::vector<float>> floats = {{}, {0, 0, 0}, {-1, -2}, {std::nanf("")}};
    for (const auto& w : floats) {
        engine::LogSink::Instance().Clear();
        EXPECT_EQ(MathUtil::WeightedIndex(std::span<const float>(w)), -1);
        EXPECT_TRUE(LogContains("[MathUtil]WeightedIndex: the weights sum to")) << w.size();
    }
    EXPECT_EQ(MathUtil::WeightedIndex(std::span<const int>(std::vector<int>{0, -3})), -1);
    // With no weight to pick from, the answer is an empty key, the counterpart of index -1.
    EXPECT_EQ(MathUtil::WeightedKey(std::vector<std::pair<std::string, int>>{{"a", 0}}), "");
    EXPECT_EQ(MathUtil::WeightedKey(std::vector<std::pair<int, float>>{{7, 0}, {9, 2}}), 9);
}

TEST_F(MathUtilTest, RangesOfTheEngineSource) {
    std::set<int> ints, inclusive;
    for (int i = 0; i < 3000; ++i) {
        ints.insert(MathUtil::RandomInRange(2, 6));
        inclusive.insert(MathUtil::RandomInRangeInclusive(1, 6));
        const float f = MathUtil::RandomInRange(-1.5f, 2.5f);
        // ASSERT ends the test at the first bad draw instead of repeating the same failure for
        // thousands of rounds.
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        const float u = MathUtil::Random01();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(ints, (std::set<int>{2, 3, 4, 5}));  // max excluded
    EXPECT_EQ(inclusive, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // An empty integer range answers its lower bound, although the upper bound is normally
    // excluded.
    EXPECT_EQ(MathUtil::RandomInRange(3, 3), 3);
    EXPECT_EQ(MathUtil::RandomInRange(2.0f, 2.0f), 2.0f);

    // A list works as a range: {2, 4} draws 2 or 3, the single entry {5} is a fixed value, and a
    // null list gives 0.
    const std::vector<int> one{5}, two{2, 4};
    std::set<int> pair;
    for (int i = 0; i < 200; ++i) pair.insert(MathUtil::RandomInRange(&two));
    EXPECT_EQ(pair, (std::set<int>{2, 3}));
    EXPECT_EQ(MathUtil::RandomInRange(&one), 5);
    EXPECT_EQ(MathUtil::RandomInRange(static_cast<const std::vector<int>*>(nullptr)), 0);
    EXPECT_EQ(MathUtil::RandomIndex(0), -1);
    EXPECT_EQ(MathUtil::RandomIndex(1), 0);
    // An index can say "none" with -1, but an item has no such spare value, so an empty list
    // throws.
    EXPECT_THROW(MathUtil::RandomItem(std::vector<int>{}), std::out_of_range);
    for (int i = 0; i < 50; ++i) {
        const Vector2 c = MathUtil::RandomInCircle();
        // The squared length keeps points of the enclosing square out: (0.9, 0.9) would give 1.62.
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
    }
}

TEST_F(MathUtilTest, ChancePercentZeroNeverWinsAndHundredAlwaysDoes) {
    int zero = 0, hundred = 0, one = 0, half = 0;
    for (int i = 0; i < 20000; ++i) {
        // The bool result counts as 0 or 1, so each sum is the number of wins.
        zero += MathUtil::ChancePercent(0);
        hundred += MathUtil::ChancePercent(100);
        one += MathUtil::ChancePercent(1);
        half += MathUtil::ChancePercent(50);
    }
    // The two ends are exact, with no tolerance: a single win at 0 or a single loss at 100 is an
    // error.
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(hundred, 20000);
    // Also guards the boundary: comparing a draw of 0 to 99 with "at most 1" would win 2% of the
    // time, outside the allowed 0.014.
    EXPECT_NEAR(one / 20000.0, 0.01, 0.004);
    EXPECT_NEAR(half / 20000.0, 0.5, 0.02);
}

// Every order of three items should come out a sixth of the time; swapping with any index (rather
// than one not yet placed) gives 4/27 and 5/27 instead.
template <class ShuffleFn>
void ExpectUniformOrders(ShuffleFn shuffle) {
    std::map<std::vector<int>, int> counts;
    constexpr int kRuns = 60000;
    for (int i = 0; i < kRuns; ++i) {
        // Each run starts from the same order; shuffling the previous result again would mix away
        // a bias and hide it.
        std::vector<int> v{0, 1, 2};
        shuffle(v);
        ++counts[v];
    }
    // Three items have 3! = 6 orders, and each of them must turn up.
    ASSERT_EQ(counts.size(), 6u);
    // The biased shares are about 0.148 and 0.185 against 0.167, so a tolerance of 0.01 tells them
    // apart, while chance moves a share by only about 0.0015.
    for (const auto& [order, n] : counts) EXPECT_NEAR(n / double(kRuns), 1.0 / 6, 0.01);
}

TEST_F(MathUtilTest, ShufflesAreFisherYates) {
    // A fixed seed makes this first check repeatable, and the reference capture lets the
    // generator's state advance from run to run.
    std::mt19937 generator(99);
    ExpectUniformOrders([&](std::vector<int>& v) { MathUtil::Shuffle(v, generator); });
    ExpectUniformOrders([](std::vector<int>& v) { MathUtil::ShuffleFisherYates(v); });
    std::vector<float> many{1, 2, 3, 4, 5, 6, 7};
    MathUtil::Shuffle(many);
    // Sorting afterwards shows that the shuffle neither lost nor repeated an element.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<float>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(MathUtilTest, SeededRandomRepeatsForASeed) {
    SeededRandom::Init(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(SeededRandom::Range(3, 7));
    // The same seed must replay the same sequence, so the draws below are compared one by one,
    // with no other draw in between.
    SeededRandom::Init(42);
    std::set<int> seen;
    for (int i = 0; i < 20; ++i) {
        const int v = SeededRandom::Range(3, 7);
        EXPECT_EQ(v, first[static_cast<size_t>(i)]);
        seen.insert(v);
    }
    for (int i = 0; i < 500; ++i) {
        seen.insert(SeededRandom::Range(3, 7));
        const float f = SeededRandom::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        // The upper end is excluded here, while the engine source's float range above may return
        // it.
        ASSERT_LT(f, 2.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(SeededRandom::Range(5, 5), 5);
}

TEST_F(MathUtilTest, AngleTable) {
    struct Case {
        float current, target, delta;
    };
    // The difference takes the short way round and stays above -180 up to and including 180: 350
    // to 10 is +20 across zero, 181 becomes -179, and 540 - 360 gives 180.
    const std::vector<Case> cases = {
        {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 181, -179}, {0, 540, 180}, {-720, 0, 0}, {90, 90, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(MathUtil::DeltaAngleDeg(c.current, c.target), c.delta, 1e-4f) << c.current << " → " << c.target;
    // The result is not wrapped: 350 plus half of 20 is 360, not 0.
    EXPECT_NEAR(MathUtil::LerpAngleDeg(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(MathUtil::MoveTowardAngleDeg(350, 10, 5), 355, 1e-4f);
    // A step of 30 is larger than the 20 left, so the target is returned as given, 10 and not 370.
    EXPECT_EQ(MathUtil::MoveTowardAngleDeg(350, 10, 30), 10);
}

TEST_F(MathUtilTest, IsInsideQuadTable) {
    const Vector2 a{0, 0}, b{1, 0}, c{1, 1}, d{0, 1};
    struct Case {
        Vector2 p;
        bool inside;
    };
    // The border does not count as inside: the edge point (0.5, 0) and the corner (0, 0) are both
    // false.
    const std::vector<Case> cases = {
        {{0.5f, 0.5f}, true}, {{0.5f, 0}, false}, {{0, 0}, false}, {{1.5f, 0.5f}, false}, {{0.99f, 0.01f}, true},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(GeometryUtil::IsInsideQuad(k.p, a, b, c, d), k.inside) << k.p.x << "," << k.p.y;
        // Reversing the corners flips the sign of every cross product, so the test must accept all
        // signs equal, whichever sign that is.
        EXPECT_EQ(GeometryUtil::IsInsideQuad(k.p, d, c, b, a), k.inside) << "the other winding";
    }
    // Only x and y of the first four corners may matter; the height of 9 and the far fifth point
    // must not change the answer. Fewer than four corners give false.
    const std::array<Vector3, 5> corners{Vector3{0, 0, 9}, {1, 0, 9}, {1, 1, 9}, {0, 1, 9}, {5, 5, 5}};
    EXPECT_TRUE(GeometryUtil::IsInsideQuad({0.5f, 0.5f}, corners));
    EXPECT_FALSE(GeometryUtil::IsInsideQuad({0.5f, 0.5f}, std::span<const Vector3>(corners.data(), 3)));
    EXPECT_EQ(GeometryUtil::Cross2D({1, 0}, {0, 1}), 1);
}

TEST_F(MathUtilTest, NumberTable) {
    EXPECT_NEAR(MathUtil::RoundToDigits(2.345f, 2), 2.35f, 1e-5f);
    // Halves go up, not away from zero: -0.5 becomes 0 where std::round would give -1. The next
    // pair sends halves to the even neighbour, so 2.5 becomes 2 there and 3 here.
    EXPECT_EQ(MathUtil::RoundHalfUp(-0.5f), 0);
    EXPECT_EQ(MathUtil::RoundHalfUp(2.5f), 3);
    EXPECT_EQ(MathUtil::RoundNearestEven(2.5f), 2);
    EXPECT_EQ(MathUtil::RoundNearestEven(3.5f), 4);
    EXPECT_EQ(MathUtil::CeilInt(1.2f), 2);
    EXPECT_EQ(MathUtil::FloorInt(-1.2f), -2);
    EXPECT_EQ(MathUtil::ClampInt(9, 0, 4), 4);
    EXPECT_EQ(MathUtil::Clamp01(-2), 0);
    // Both ends are equal, so the usual formula would divide by zero; the answer is fixed at 0.
    EXPECT_EQ(MathUtil::InverseLerp(2, 2, 5), 0);
    EXPECT_EQ(MathUtil::InverseLerp(2, 4, 3), 0.5f);
    // The ratio 2 is cut to 1 here, while the unclamped form runs on past the end to 20.
    EXPECT_EQ(MathUtil::Lerp(0, 10, 2), 10);
    EXPECT_EQ(MathUtil::LerpUnclamped(0, 10, 2), 20);
    // The value climbs to 2 and turns back, so 3 lands on 1. The wrap below starts again instead
    // and lifts -1 to 2.
    EXPECT_NEAR(MathUtil::PingPongValue(3, 2), 1, 1e-6f);
    EXPECT_NEAR(MathUtil::WrapRepeat(-1, 3), 2, 1e-6f);
    EXPECT_EQ(MathUtil::MoveToward(0, 10, 3), 3);
    EXPECT_EQ(MathUtil::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_EQ(MathUtil::FormatOneDecimal(2.26f), "2.3");
    EXPECT_EQ(MathUtil::FormatOneDecimal(2), "2.0");
    EXPECT_TRUE(MathUtil::IsApproximately(1.0f, 1.0000001f));
    // The three comparisons differ in width: a gap of 0.002 is too much for this one, while
    // RoughlyEqual still accepts 0.04.
    EXPECT_FALSE(MathUtil::NearlyEqual(1.0f, 1.002f));
    EXPECT_TRUE(MathUtil::RoughlyEqual(1.0f, 1.04f));
    // In C++ -3 % 2 is -1, so a test for a remainder of 1 would miss negative odd numbers.
    EXPECT_TRUE(MathUtil::IsOdd(-3));
    EXPECT_NEAR(MathUtil::DegToRad(180), MathUtil::PI, 1e-6f);
    const float noise = MathUtil::PerlinNoise2D(3.7f, 1.2f);
    EXPECT_GE(noise, 0.0f);
    EXPECT_LE(noise, 1.0f);
    EXPECT_EQ(noise, MathUtil::PerlinNoise2D(3.7f, 1.2f));
    // Gradient noise is zero at whole coordinates, which is the middle, 0.5, on a scale of 0 to 1.
    EXPECT_EQ(MathUtil::PerlinNoise2D(2, 5), 0.5f);
    EXPECT_NE(MathUtil::PerlinNoise2D(0.3f, 0.4f), MathUtil::PerlinNoise2D(0.6f, 0.4f));
}

TEST_F(MathUtilTest, ExpressionsAndTheirFaults) {
    EXPECT_EQ(MathUtil::EvaluateExpression("1+2*3"), "7");
    EXPECT_EQ(MathUtil::EvaluateExpression("(1 + 2) * 3"), "9");
    EXPECT_EQ(MathUtil::EvaluateExpression("7/2"), "3.5");
    // The second minus is a sign, not an operator: -4 + 1.5 is -2.5.
    EXPECT_EQ(MathUtil::EvaluateExpression("-4 - -1.5"), "-2.5");
    for (const char* bad : {"1+", "abc", "(1", "1/0", ""}) {
        engine::LogSink::Instance().Clear();
        // The empty text stands for failure, so the log line is what tells the faults apart from a
        // result.
        EXPECT_EQ(MathUtil::EvaluateExpression(bad), "") << bad;
        EXPECT_TRUE(LogContains("[MathUtil]EvaluateExpression")) << bad;
    }
}

TEST_F(MathUtilTest, VectorTable) {
    const Vector2 r = MathUtil::RotateAroundXY(Vector2{0, 0}, Vector2{1, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6f);
    EXPECT_NEAR(r.y, 1, 1e-6f);
    // Both points have z 5 and the result has 0: the form for three-part vectors works in the
    // plane and drops the depth.
    EXPECT_EQ(MathUtil::RotateAroundXY(Vector3{0, 0, 5}, Vector3{1, 0, 5}, 0).z, 0);
    // The target is 5 away. A step of 10 stops on it, a step of 1 goes a fifth of the way, and a
    // step of -1 moves away from it.
    EXPECT_EQ(MathUtil::MoveTowardsPoint({0, 0, 0}, {3, 4, 0}, 10), (Vector3{3, 4, 0}));
    EXPECT_TRUE(Vector3::Near(MathUtil::MoveTowardsPoint({0, 0, 0}, {3, 4, 0}, 1), {0.6f, 0.8f, 0}));
    EXPECT_EQ(VectorUtil::MoveTowardsPoint({0, 0, 0}, {3, 4, 0}, -1), (Vector3{-0.6f, -0.8f, 0}));
    // The control point comes third, after start and end: half of (1, 2) plus a quarter of (2, 0)
    // is (1, 1).
    EXPECT_TRUE(Vector3::Near(MathUtil::QuadraticBezier({0, 0, 0}, {2, 0, 0}, {1, 2, 0}, 0.5f), {1, 1, 0}));
    // The height is ignored although 9 is the largest part; -3 outweighs 1, so the answer is -x.
    // In the next case x and z tie and z wins.
    EXPECT_EQ(MathUtil::NearestFlatAxis({-3, 9, 1}), (Vector3{-1, 0, 0}));
    EXPECT_EQ(MathUtil::NearestFlatAxis({1, 0, -1}), (Vector3{0, 0, -1}));
    Vector3 v{0, 3, 4};
    // Returns the length from before the change, while the vector itself becomes a unit vector.
    EXPECT_EQ(MathUtil::NormalizeInPlace(v), 5);
    EXPECT_TRUE(Vector3::Near(v, {0, 0.6f, 0.8f}));
    // The radius 2 is scaled by 1.5 to 3 and added to the centre at x 1, which gives 4. The offset
    // form below leaves the centre out and gives 2.
    EXPECT_TRUE(Vector3::Near(MathUtil::ClampPointToSphere({10, 0, 0}, {1, 0, 0}, 2, 1.5f), {4, 0, 0}));
    EXPECT_TRUE(Vector3::Near(MathUtil::ClampOffsetToSphere({10, 0, 0}, {1, 0, 0}, 2, 1), {2, 0, 0}));
    EXPECT_TRUE(Vector3::Near(MathUtil::PointAtRatio({0, 0, 0}, {0, 10, 0}, 0.25f), {0, 2.5f, 0}));
    EXPECT_NEAR(MathUtil::LineAngleDeg({0, 0, 0}, {1, 1, 0}), 45, 1e-4f);
    EXPECT_NEAR(MathUtil::SignedAngleXY({0, 1, 0}, {1, 0, 0}), -90, 1e-3f);
    // A point exactly on the surface counts as inside.
    EXPECT_TRUE(MathUtil::IsInsideSphere({0, 0, 0}, {1, 0, 0}, 1));
    EXPECT_EQ(VectorConvert::ToVector3(nullptr), (Vector3{}));
    const std::vector<float> two{1, 2}, four{1, 2, 3, 4};
    EXPECT_EQ(VectorConvert::ToVector3(&two), (Vector3{1, 2, 0}));
    // Four numbers are no vector and give zero, as null does, while two are accepted with z set to
    // 0.
    EXPECT_EQ(VectorConvert::ToVector3(&four), (Vector3{}));
    EXPECT_EQ(VectorConvert::ToVector2(&two), (Vector2{1, 2}));
    EXPECT_EQ(VectorConvert::FlatScale(3), (Vector3{3, 3, 1}));
}

TEST_F(MathUtilTest, SteeringMovesOnTheFrameClock) {
    auto* ship = engine::GameObject::Create("ship");
    auto* goal = engine::GameObject::Create("goal");
    goal->transform().SetPosition({10, 0, 0});
    // Time has to pass before steering, which takes its distance from the frame time: 4 units a
    // second for 0.25 seconds is one unit.
    Step(0.5f / 2);  // a quarter second
    VectorUtil::SteerFacing2D(ship, goal, 4, 0);
    EXPECT_TRUE(Vector3::Near(ship->transform().position(), {1, 0, 0}));  // faced right, moved a unit
    // The ship stands at x 1 with 9 units to go, so this step cannot arrive and must say so.
    EXPECT_FALSE(MathUtil::StepTransformTowards(ship, {10, 0, 0}, 0.5f, 4));
    auto* homing = engine::GameObject::Create("homing");
    VectorUtil::SteerHoming(homing, goal, 4);
    EXPECT_GT(homing->transform().position().x, 0);
}

}  // namespace
}  // namespace tovrane
