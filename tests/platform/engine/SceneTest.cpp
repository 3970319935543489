/*
 * Loads scenes by name and by index and checks the order of the hooks, which objects outlive a
 * load, and how unknown scenes are refused. The build list set in SetUp gives each scene its
 * index, and the hooks write to one shared list, so a single comparison covers their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

using test::EngineFixture;

class SceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The position in this list is the build index: "0_Main" is 0 and "1_Game" is 1.
        SceneManager::SetBuildScenes({"0_Main", "1_Game"});
    }
    std::vector<std::string> j;
};

TEST_F(SceneTest, FirstLoadRunsStartHooksAroundTheLoadedHooks) {
    EXPECT_FALSE(SceneManager::GetActiveScene().IsValid());
    // Registered before the other start hook on purpose of order: the phase decides when a hook
    // runs, not the order of registration.
    SceneManager::RegisterStartHook(StartHookPhase::AfterSceneLoad, "MainLauncher.SceneLoadAfter",
                                    [&] { j.push_back("after:" + SceneManager::GetActiveScene().name); });
    SceneManager::RegisterStartHook(StartHookPhase::BeforeSceneLoad, "MainLauncher.SceneMain",
                                    [&] { j.push_back("before:" + SceneManager::GetActiveScene().name); });
    SceneManager::AddSceneLoaded([&](const Scene& s) { j.push_back("loaded:" + s.name); });
    SceneManager::AddSceneUnloaded([&](const Scene& s) { j.push_back("unloaded:" + s.name); });

    ASSERT_TRUE(SceneManager::LoadScene("0_Main"));
    // The first entry carries the scene's name, so the scene is already the active one when the
    // early hook runs.
    EXPECT_EQ(j, (std::vector<std::string>{"before:0_Main", "loaded:0_Main", "after:0_Main"}));
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);

    j.clear();
    ASSERT_TRUE(SceneManager::LoadScene(1));
    EXPECT_EQ(j, (std::vector<std::string>{"unloaded:0_Main", "loaded:1_Game"})) << "start hooks run once";
    EXPECT_EQ(SceneManager::GetActiveScene().name, "1_Game");
}

TEST_F(SceneTest, LoadDestroysEverythingNotKept) {
    SceneManager::LoadScene("0_Main");
    auto* kept = GameObject::Create("[Frame]");
    Object::DontDestroyOnLoad(kept);
    auto* keptChild = GameObject::Create("child", kept);
    auto* plain = GameObject::Create("plain");
    // Handles can be asked whether their object still exists; the plain pointers must not be used
    // once the load has destroyed it.
    Handle<GameObject> hKept = kept, hChild = keptChild, hPlain = plain;

    // The request is refused for a child, so this object goes down with its parent.
    auto* nested = GameObject::Create("nested", plain);
    Object::DontDestroyOnLoad(nested);
    EXPECT_TRUE(LogContains("[Object]DontDestroyOnLoad only works for top-level objects"));

    SceneManager::LoadScene("1_Game");
    EXPECT_TRUE(hKept.Alive());
    EXPECT_TRUE(hChild.Alive());
    // A child of a kept object counts as kept without a request of its own.
    EXPECT_TRUE(keptChild->keepAcrossLoads());
    EXPECT_FALSE(hPlain.Alive());
    // Only "[Frame]" is left as a root; its child hangs below it and is not counted.
    EXPECT_EQ(engine().roots().size(), 1u);
}

TEST_F(SceneTest, UnknownSceneIsRefused) {
    EXPECT_FALSE(SceneManager::LoadScene("Nope"));
    // The list holds two scenes, so 7 is out of range.
    EXPECT_FALSE(SceneManager::LoadScene(7));
    EXPECT_TRUE(LogContains("[SceneManager]"));
    EXPECT_FALSE(SceneManager::GetActiveScene().IsValid());
}

}  // namespace
}  // namespace tovrane::engine
