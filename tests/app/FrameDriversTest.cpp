/*
 * Boots the app into a real engine and checks the per-frame drivers the boot installs: the thread
 * dispatcher, the thread manager and the tweens. No test runs a loop of its own; time moves only
 * when it calls Step, so work queued between two steps can be seen waiting and then arriving. The
 * fixture builds the engine before the boot and resets the process-wide registries before
 * destroying it, since singletons outlive a single test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "app/Boot.h"
#include "platform/engine/Delegate.h"
#include "framework/launch/FrameRoot.h"
#include "framework/launch/LauncherComponents.h"
#include "framework/launch/MainLauncher.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/ThreadMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EntryRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/TestPaths.h"

namespace tovrane {
namespace {

namespace fs = std::filesystem;

// Keeps integers in order of arrival. The pointer form of any_cast gives null for another payload
// type, so such a message is skipped instead of throwing.
struct Receiver {
    std::vector<int> got;
    void On(const std::any& payload) {
        if (auto* v = std::any_cast<int>(&payload)) got.push_back(*v);
    }
};

class FrameDriversTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLauncher::isLaunched = false;
        engine::EntryRegistry::Clear();
        // Capture starts before the boot because the first test looks for lines logged during it.
        engine::LogSink::Instance().SetCapture(true);
        engine::LogSink::Instance().Clear();
        // The process id keeps test processes running at the same time out of each other's folder.
        data_ = fs::temp_directory_path() / ("tovrane-drivers-" + std::to_string(::getpid()));
        fs::create_directories(data_);
        engine_ = std::make_unique<engine::Engine>();
        app::Boot(test::SourceAssetsDir().string(), data_.string());
    }
    void TearDown() override {
        // The process-wide dispatchers and module lists go with the boot: kept, they would call
        // into the controllers this engine's boot made once the next test boots.
        engine::ResetRegistry::ResetAll();
        engine_.reset();
        fs::remove_all(data_);
    }
    fs::path data_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(FrameDriversTest, StartCreatesSingletonPlatformChannelAndDriverRoots) {
    auto* frame = FrameRoot::frameRoot.Get();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(FrameRoot::platformOSRoot->parent(), frame);
    EXPECT_EQ(FrameRoot::channelRoot->parent(), frame);
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[PlatformOS]Init"));
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[Channel]Init"));
    auto* singletons = FrameRoot::engineSingletonRoot.Get();
    ASSERT_NE(singletons, nullptr);
    EXPECT_EQ(singletons->parent(), frame);
    EXPECT_NE(singletons->FindChild("[MonoManager]/ThreadMgr"), nullptr);
    EXPECT_NE(singletons->FindChild("[Dispatcher]/MainThreadDispatcher"), nullptr);
    EXPECT_NE(singletons->FindChild("[Dispatcher]/ChannelDispatcher"), nullptr);
    std::vector<std::string> roots;
    for (auto* r : engine_->roots()) roots.push_back(r->name());
    EXPECT_NE(std::find(roots.begin(), roots.end(), "[Tween]"), roots.end());
    EXPECT_NE(std::find(roots.begin(), roots.end(), "[DelayedInvoke]"), roots.end());
}

TEST_F(FrameDriversTest, PostFromAnotherThreadArrivesInTheNextFrame) {
    Receiver r;
    auto listener = Delegate<void(const std::any&)>::Bind<&Receiver::On>(&r);
    MainThreadDispatcher::Instance().AddListener(MainThreadMsgId{7}, listener);
    std::thread worker([] {
        for (int i = 0; i < 5; ++i) MainThreadDispatcher::Instance().Dispatch(MainThreadMsgId{7}, i);
    });
    // After the join all five posts have been made, so an empty list here shows that Dispatch
    // queues them instead of calling the listener on the worker thread.
    worker.join();
    EXPECT_TRUE(r.got.empty());
    engine_->Step(0.016f);
    EXPECT_EQ(r.got, (std::vector<int>{0, 1, 2, 3, 4}));
    // The listener holds a pointer to the local receiver, so it must go before the test returns.
    MainThreadDispatcher::Instance().RemoveListener(MainThreadMsgId{7}, listener);
}

TEST_F(FrameDriversTest, ThreadMgrHandsBackInTheFrameLoop) {
    int ran = 0;
    ThreadMgr::Instance().RunMainThread(ThreadMgr::Action::FromLambda([&] { ++ran; }));
    engine_->Step(0.016f);
    EXPECT_EQ(ran, 1);
}

// Asks for its delayed call from Start, which runs inside a Step; the test can therefore set the
// counter pointer after AddComponent.
struct EarlyAsker : engine::Component {
    int* ran = nullptr;
    void Start() override {
        ThreadMgr::Instance().RunMainThread(0.15f, ThreadMgr::Action::FromLambda([r = ran] { ++*r; }));
    }
};

TEST_F(FrameDriversTest, DelayedHandBackAskedBeforeTheUpdateIsTimedFromThisFrame) {
    // Ten steps bring the clock to 1.0. Timed from that older frame, the call would be due at 1.15
    // and run at 1.2, failing the zero check; due at 1.25, it first runs at 1.3.
    for (int i = 0; i < 10; ++i) engine_->Step(0.1f);
    int ran = 0;
    engine::GameObject::Create("asker")->AddComponent<EarlyAsker>()->ran = &ran;
    engine_->Step(0.1f);  // Start asks at 1.1, before the thread manager's update: due at 1.25
    engine_->Step(0.1f);
    EXPECT_EQ(ran, 0);
    engine_->Step(0.1f);
    EXPECT_EQ(ran, 1);
}

TEST_F(FrameDriversTest, TweensRunFromTheFrameLoop) {
    float value = 0;
    tween::TweenManager::Instance().ToFloat(&value, 1.0f, 0.5f);
    // Forty steps make 0.8 s, well past the 0.5 s tween, so the value must have landed exactly on
    // its target.
    for (int i = 0; i < 40; ++i) engine_->Step(0.02f);
    EXPECT_EQ(value, 1.0f);
}

}  // namespace
}  // namespace tovrane
