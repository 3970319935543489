/*
 * Checks shakes at two levels: through a TweenManager, which moves a position around its starting
 * point, and on a ShakePath directly, where the single swing points can be read. Paths are random
 * but seeded, so a run can be repeated exactly. Time is fed in by hand as fixed frame steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenTestSupport.h"

namespace tovrane::tween {
namespace {

using testing::LinearSettings;
using testing::Vec3;

// Returns the position after each frame. Every call uses a fresh manager, seeded before the shake
// is made, so two runs share no random state.
std::vector<Vec3> Record(std::uint32_t seed, int frames) {
    TweenManager manager;
    manager.Init(LinearSettings());
    manager.SetRandomSeed(seed);
    Vec3 position{1.0f, 2.0f, 3.0f};
    manager.Shake<Vec3>([&] { return position; }, [&](const Vec3& v) { position = v; }, 0.5f,
                        Vec3{0.1f, 0.1f, 0.0f}, 30, 90.0f);
    std::vector<Vec3> path;
    for (int i = 0; i < frames; ++i) {
        manager.Update(0.05f, 0.05f);
        path.push_back(position);
    }
    return path;
}

TEST(ShakeTest, EndsExactlyWhereItStartedAndStaysWithinItsStrength) {
    // Ten frames of 0.05 fill the 0.5 duration, so the last entry is the end of the shake.
    const std::vector<Vec3> path = Record(7, 10);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        EXPECT_LE(std::fabs(path[i].x - 1.0f), 0.1f + 1e-6f);
        EXPECT_LE(std::fabs(path[i].y - 2.0f), 0.1f + 1e-6f);
        EXPECT_EQ(path[i].z, 3.0f);  // no strength on z
    }
    EXPECT_EQ(path.back(), (Vec3{1.0f, 2.0f, 3.0f}));
    bool moved = false;
    for (const Vec3& p : path) moved = moved || p.x != 1.0f;
    EXPECT_TRUE(moved);
}

TEST(ShakeTest, TheSeedDecidesThePath) {
    EXPECT_EQ(Record(42, 9), Record(42, 9));
    // Nine frames stop short of the end, where all seeds meet again at the starting point.
    EXPECT_NE(Record(42, 9), Record(43, 9));
}

TEST(ShakeTest, AnEndlessYoyoShakeRunsUntilKilled) {
    TweenManager manager;
    manager.Init(LinearSettings());
    Vec3 position{};
    int completions = 0;
    TweenPtr shake = manager.Shake<Vec3>([&] { return position; }, [&](const Vec3& v) { position = v; }, 0.1f,
                                         Vec3{0.05f, 0.05f, 0.0f}, 30, 90.0f);
    shake->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    for (int i = 0; i < 100; ++i) manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_TRUE(shake->IsPlaying());
    // A hundred frames of 1/60 are about 1.667 s, which holds 16 whole loops of 0.1.
    EXPECT_EQ(shake->CompletedLoops(), 16);
    shake->Kill();
    manager.Update(0.5f, 0.5f);
    // Killing an endless shake must not report it as complete.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST(ShakeTest, FadeOutShrinksTheSwings) {
    std::mt19937 random(3);
    const ShakePath path = ShakePath::Make(random, 1.0f, {1.0f, 1.0f, 0.0f}, 10, 0.0f, true);
    // Ten swings plus the starting point; the first and last points are both zero offset.
    ASSERT_EQ(path.Points().size(), 11u);
    EXPECT_EQ(path.Points().front(), (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(path.Points().back(), (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
    // Larger than a full swing on both axes, hypot(1, 1) = 1.41, so the first comparison has room.
    float previous = 2.0f;
    // The two end points are skipped because they are zero and not swings.
    for (size_t i = 1; i + 1 < path.Points().size(); ++i) {
        const auto& p = path.Points()[i];
        const float size = std::hypot(p[0], p[1]);
        EXPECT_LT(size, previous);
        previous = size;
    }
}

}  // namespace
}  // namespace tovrane::tween
