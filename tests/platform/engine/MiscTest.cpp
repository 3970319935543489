/*
 * Checks three small engine services: named entry points, seeded random numbers, and the recorded
 * application, screen and quality settings. The suite names are aliases of one fixture, so each
 * test gets that fixture's engine, log and data directory without a class of its own.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Application.h"
#include "platform/engine/EntryRegistry.h"
#include "platform/engine/Random.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

using test::EngineFixture;
using EntryRegistryTest = EngineFixture;
using RandomTest = EngineFixture;
using ApplicationTest = EngineFixture;

TEST_F(EntryRegistryTest, RegisterFindInvoke) {
    int calls = 0;
    // The callback holds a reference to the local counter, so it must not be invoked after this
    // test; the Unregister below removes it while the counter still exists.
    EntryRegistry::Register("ProjectApp.Main.AppMain", "Main", [&] { ++calls; });
    EXPECT_TRUE(EntryRegistry::Has("ProjectApp.Main.AppMain", "Main"));
    EXPECT_FALSE(EntryRegistry::Has("ProjectApp.Main.AppMain", "Other"));
    EXPECT_TRUE(EntryRegistry::Invoke("ProjectApp.Main.AppMain", "Main"));
    auto entry = EntryRegistry::Find("ProjectApp.Main.AppMain", "Main");
    ASSERT_TRUE(entry);
    // Find hands out the callable itself, so this call and the Invoke above bring the count to 2.
    entry();
    EXPECT_EQ(calls, 2);

    // Adding ten tells replacing from chaining: 2 + 10 is 12, while running both callbacks would
    // give 13.
    EntryRegistry::Register("ProjectApp.Main.AppMain", "Main", [&] { calls += 10; });
    EntryRegistry::Invoke("ProjectApp.Main.AppMain", "Main");
    EXPECT_EQ(calls, 12) << "a second registration replaces the first";

    EXPECT_FALSE(EntryRegistry::Invoke("Nope", "Main"));
    EXPECT_TRUE(LogContains("[EntryRegistry]no entry Nope.Main"));
    EXPECT_TRUE(EntryRegistry::Unregister("ProjectApp.Main.AppMain", "Main"));
    EXPECT_FALSE(EntryRegistry::Find("ProjectApp.Main.AppMain", "Main"));
}

TEST_F(RandomTest, SeededSequencesRepeatAndStayInRange) {
    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 10));
    Random::InitState(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 10), first[static_cast<size_t>(i)]);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound of an integer range is excluded, so the possible values are -3 to 2, six
        // in all. With 2000 draws, missing one of them is practically impossible. The float range
        // may return either bound.
        const int v = Random::Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        seen.insert(v);
        const float f = Random::value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        const float g = Random::Range(2.0f, 4.0f);
        ASSERT_GE(g, 2.0f);
        ASSERT_LE(g, 4.0f);
    }
    EXPECT_EQ(seen.size(), 6u);
    // An empty or reversed integer range gives its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST_F(ApplicationTest, SettingsAreRecorded) {
    // The size the fixture's engine reports before anything sets a resolution.
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 2340);
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::width(), 720);
    Application::SetTargetFrameRate(60);
    Application::SetRunInBackground(true);
    Screen::SetSleepTimeout(Screen::NeverSleep);
    QualitySettings::SetQualityLevel(2);
    QualitySettings::SetVSyncCount(0);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_TRUE(Application::runInBackground());
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    EXPECT_TRUE(Application::engineVersion().starts_with("2019.2"));
    EXPECT_FALSE(Application::isEditor());
    // The mobile answer is taken from the platform set here, not from the machine that runs the
    // test.
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_EQ(Application::persistentDataPath(), dataDir().string());
}

}  // namespace
}  // namespace tovrane::engine
