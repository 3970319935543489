// The lobby: its step name, the preload's progress as whole percentages, and the hide on completion.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "services/app/AppFacade.h"
#include "services/app/LobbyScene.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

using AnyListener = Delegate<void(const std::any&)>;

class LobbySceneTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AppFacade::progressDelay = 0;
        auto& app = AppDispatcher::Instance();
        app.AddListener(AppMsg::SetLoadingUIText, AnyListener::FromLambda([this](const std::any& p) {
            // The pointer form of any_cast gives null for another payload type, so a message with
            // a non-string payload leaves no event instead of throwing.
            if (const auto* s = std::any_cast<std::string>(&p)) events.push_back("text:" + *s);
        }));
        app.AddListener(AppMsg::SetLoadingUIProgress, AnyListener::FromLambda([this](const std::any& p) {
            if (const int* v = std::any_cast<int>(&p)) events.push_back(std::string("progress:").append(std::to_string(*v)));
        }));
        app.AddListener(AppMsg::HideLoadingUI, AnyListener::FromLambda([this](const std::any&) { events.push_back("hide"); }));
    }
    void TearDown() override {
        scene.Dispose();
        EngineFixture::TearDown();
    }

    LobbyScene scene;
    std::vector<std::string> events;
};

TEST_F(LobbySceneTest, ProgressIsTheTruncatedShareOfLoadedItems) {
    // 3 of 8 is 37.5 percent, cut to 37 and not rounded to 38; a total of zero gives 0.
    EXPECT_EQ(LobbyScene::ProgressPercent(3, 8), 37);
    EXPECT_EQ(LobbyScene::ProgressPercent(8, 8), 100);
    EXPECT_EQ(LobbyScene::ProgressPercent(0, 0), 0);
}

TEST_F(LobbySceneTest, PreloadsItsGroupAndHidesTheWindowWhenComplete) {
    struct Pipeline final : ScenePreloadPort {
        explicit Pipeline(LobbyScene& scene) : scene(scene) {}
        void PreLoad(int group, AssetLoader* loader, const Assets&, Progress onProgress, Complete onComplete) override {
            EXPECT_EQ(group, 1);
            EXPECT_EQ(loader, scene.GetAssetLoader());
            // Progress and completion are both reported before PreLoad returns, so the scene must
            // cope with being called back inside its own call.
            onProgress(3, 8);
            onComplete();
        }
        void ReleasePreLoad(int group) override { released = group; }
        LobbyScene& scene;
        int released = -1;
    };
    // Static, so that the pipeline outlives the test body: TearDown disposes the scene again after
    // the body's locals are gone.
    static std::unique_ptr<Pipeline> pipeline;
    pipeline = std::make_unique<Pipeline>(scene);
    Port<ScenePreloadPort>::StandIn(*pipeline);
    const int& released = pipeline->released;

    scene.Enter();
    scene.OnSceneLoaded({});
    StepFrames(90, 1.0f / 60.0f);
    // The whole list is compared, so a repeated, missing or reordered message fails; 37 comes from
    // the reported 3 of 8.
    EXPECT_EQ(events, (std::vector<std::string>{"text:加载大厅", "progress:0", "progress:37", "hide"}));
    EXPECT_TRUE(LogContains("[LobbyScene]ShowScene"));

    // The listener stays until the lobby is left.
    AppFacade::SetLoadingUIProgressComplete(false);
    EXPECT_EQ(events.back(), "hide");
    // Still the initial -1, so finishing the preload does not release the group.
    EXPECT_EQ(released, -1);
    // Disposed (a restart), it hears nothing more.
    scene.Dispose();
    // Emptied after the disposal, so anything found below can only come from the call that
    // follows.
    events.clear();
    AppFacade::SetLoadingUIProgressComplete(false);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace tovrane
