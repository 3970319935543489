#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

using test::EngineFixture;

class PhaseProbe : public Component {
public:
    explicit PhaseProbe(std::vector<std::string>* j) : j_(j) {}
    std::vector<std::string>* j_;
    bool started = false;

protected:
    void Start() override {
        j_->push_back("Start");
        StartCoroutine(Loop());
        StartCoroutine(EndOfFrame());
        StartCoroutine(Fixed());
    }
    void FixedUpdate() override { j_->push_back("FixedUpdate"); }
    void Update() override { j_->push_back("Update"); }
    void LateUpdate() override { j_->push_back("LateUpdate"); }
    void OnDestroy() override { j_->push_back("OnDestroy"); }
    void OnApplicationFocus(bool f) override { j_->push_back(f ? "Focus" : "Blur"); }
    void OnApplicationPause(bool p) override { j_->push_back(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { j_->push_back("Quit"); }
    void OnLowMemory() override { j_->push_back("LowMemory"); }

    Routine Loop() {
        while (true) {
            co_await NextFrame{};
            j_->push_back("Routine");
        }
    }
    Routine EndOfFrame() {
        while (true) {
            co_await WaitForEndOfFrame{};
            j_->push_back("EndOfFrame");
        }
    }
    Routine Fixed() {
        while (true) {
            co_await WaitForFixedUpdate{};
            j_->push_back("FixedRoutine");
        }
    }
};

class FrameLoopTest : public EngineFixture {
protected:
    std::vector<std::string> j;
};

TEST_F(FrameLoopTest, StepRunsThePhasesInOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<PhaseProbe>(&j);
    engine().AddEndOfFrameHook([&] { j.push_back("Hook"); });
    Step(0.02f);
    // First frame: the fixed step comes before Start, so the new component sits it out.
    EXPECT_EQ(j, (std::vector<std::string>{"Start", "Update", "LateUpdate", "EndOfFrame", "Hook"}));
    j.clear();
    Object::Destroy(go);
    Step(0.02f);
    EXPECT_EQ(j, (std::vector<std::string>{"FixedUpdate", "FixedRoutine", "Update", "Routine", "LateUpdate",
                                           "EndOfFrame", "OnDestroy", "Hook"}));
}

TEST_F(FrameLoopTest, FixedStepsFollowTheAccumulator) {
    auto* go = GameObject::Create("a");
    go->AddComponent<PhaseProbe>(&j);
    Step(0.001f);
    j.clear();
    Step(0.05f);  // 0.051 accumulated: two fixed steps
    EXPECT_EQ(std::count(j.begin(), j.end(), "FixedUpdate"), 2);
    j.clear();
    Step(0.01f);  // 0.021 left over: one more
    EXPECT_EQ(std::count(j.begin(), j.end(), "FixedUpdate"), 1);
    j.clear();
    Time::SetTimeScale(0);
    Step(0.1f);
    EXPECT_EQ(std::count(j.begin(), j.end(), "FixedUpdate"), 0);
}

TEST_F(FrameLoopTest, ApplicationNoticesReachEnabledComponentsOnActiveObjects) {
    GameObject::Create("a")->AddComponent<PhaseProbe>(&j);
    auto* off = GameObject::Create("off");
    off->AddComponent<PhaseProbe>(&j);
    off->SetActive(false);
    auto* disabled = GameObject::Create("disabled")->AddComponent<PhaseProbe>(&j);
    disabled->SetEnabled(false);
    j.clear();
    engine().SendFocus(false);
    engine().SendPause(true);
    engine().SendLowMemory();
    EXPECT_EQ(j, (std::vector<std::string>{"Blur", "Pause", "LowMemory"}));
    EXPECT_FALSE(Application::isFocused());
}

TEST_F(FrameLoopTest, QuitNotifiesThenCommitsPreferences) {
    GameObject::Create("a")->AddComponent<PhaseProbe>(&j);
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    PlayerPrefs::SetInt("k", 5);
    j.clear();
    engine().Quit();
    EXPECT_EQ(j, (std::vector<std::string>{"Quit"}));
    EXPECT_TRUE(Application::isQuitting());
    RestartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 5);
}

TEST_F(FrameLoopTest, HooksAddedOrRemovedDuringTheHooksWaitAFrame) {
    int a = 0, b = 0;
    int idA = 0;
    idA = engine().AddEndOfFrameHook([&] {
        ++a;
        engine().RemoveEndOfFrameHook(idA);
        engine().AddEndOfFrameHook([&] { ++b; });
    });
    Step(0.01f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    Step(0.01f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(FrameLoopTest, CurrentEngineIsTheFixtureOne) { EXPECT_EQ(Engine::Current(), &engine()); }

}  // namespace
}  // namespace tovrane::engine
