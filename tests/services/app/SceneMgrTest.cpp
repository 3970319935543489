/*
 * Checks the order in which scene switches and global manager passes call back. Scenes and message
 * listeners append tagged strings to one shared list, so hooks and dispatched messages fall into a
 * single sequence that can be compared whole. Frames are stepped by hand, because a scene is
 * entered inside the call but completed only in a later frame. The manager test keeps its own log
 * and drives registration, start-up and disposal directly.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "platform/engine/Log.h"
#include "services/app/GlobalMgr.h"
#include "services/app/SceneMgr.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

using AnyListener = Delegate<void(const std::any&)>;

// Shared by the scenes, which SceneMgr owns, and by listeners that capture nothing. It outlives
// each test, so SetUp has to empty it.
std::vector<std::string> events;

class RecordingScene : public PlainScene {
public:
    RecordingScene(int id, std::string tag) : PlainScene(id, id), tag_(std::move(tag)) {}

protected:
    void OnEnter() override { events.push_back(tag_ + ".enter"); }
    void OnExit() override { events.push_back(tag_ + ".exit"); }
    void OnSwitchSceneComplete(const std::any& p) override {
        // An empty payload leaves nothing after the colon, while 5 on the main scene gives
        // "main.complete:5". A payload that is not an int makes any_cast throw.
        events.push_back(tag_ + ".complete:" + (p.has_value() ? std::to_string(std::any_cast<int>(p)) : ""));
    }

private:
    std::string tag_;
};

class SceneMgrTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        events.clear();
        // The delegates are fields because TearDown hands the same ones back for removal.
        AppDispatcher::Instance().AddListener(AppMsg::ShowLoadingUI, loading_);
        AppDispatcher::Instance().AddListener(AppMsg::SceneEnter, entered_);
    }
    void TearDown() override {
        AppDispatcher::Instance().RemoveListener(AppMsg::ShowLoadingUI, loading_);
        AppDispatcher::Instance().RemoveListener(AppMsg::SceneEnter, entered_);
        EngineFixture::TearDown();
    }
    // Called by the tests and not by SetUp, since one of them first needs a manager with no
    // scenes.
    static void AddBoth() {
        SceneMgr::Instance()->AddScene(std::make_unique<RecordingScene>(0, "main"));
        SceneMgr::Instance()->AddScene(std::make_unique<RecordingScene>(1, "lobby"));
    }
    static std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (auto& l : engine::LogSink::Instance().Lines())
            if (l.level == engine::LogLevel::Error) out.push_back(l.text);
        return out;
    }

    AnyListener loading_ = AnyListener::FromLambda([](const std::any&) { events.push_back("msg13"); });
    AnyListener entered_ = AnyListener::FromLambda(
        [](const std::any& p) { events.push_back("msg55:" + std::to_string(std::any_cast<int>(p))); });
};

TEST_F(SceneMgrTest, InitialEntryCompletesOneFrameLater) {
    AddBoth();
    SceneMgr::Instance()->InitialMain(std::any(5));
    EXPECT_TRUE(LogContains("[SceneMgr]Start To Init Main Scene 0 Idx"));
    // Entering happens inside InitialMain; the SceneEnter message and the completion are still to
    // come.
    EXPECT_EQ(events, (std::vector<std::string>{"msg13", "main.enter"}));
    Step(0.01f);
    Step(0.01f);
    // The message carries the scene id 0, and the completion that follows it carries the caller's
    // payload 5.
    EXPECT_EQ(events, (std::vector<std::string>{"msg13", "main.enter", "msg55:0", "main.complete:5"}));
    EXPECT_EQ(SceneMgr::Instance()->CurrentSceneId(), 0);
}

TEST_F(SceneMgrTest, SwitchRunsExitEnterThenCompletionAfterTheRoutine) {
    AddBoth();
    SceneMgr::Instance()->InitialMain();
    StepFrames(2, 0.01f);
    events.clear();
    SceneMgr::Instance()->SwitchScene(1, std::any(9));
    EXPECT_TRUE(LogContains("[SceneMgr]Switch Scene To 1 Idx"));
    EXPECT_EQ(events, (std::vector<std::string>{"main.exit", "msg13", "lobby.enter"}));
    // The new scene is already current here, before its completion has run.
    EXPECT_TRUE(SceneMgr::Instance()->IsCurrentScene(1));
    StepFrames(5, 0.01f);  // under the 0.1 s wait
    EXPECT_EQ(events.size(), 3u);
    // The first five frames add up to 0.05 s; these ten add 0.2 s, which takes the total past the
    // 0.1 s wait.
    StepFrames(10, 0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"main.exit", "msg13", "lobby.enter", "msg55:1", "lobby.complete:9"}));
}

TEST_F(SceneMgrTest, FailedSwitchesLogAndLeaveTheSceneCurrent) {
    SceneMgr::Instance()->InitialMain();
    EXPECT_TRUE(engine::LogSink::Instance().Lines().empty());  // nothing registered: nothing at all
    AddBoth();
    SceneMgr::Instance()->AddScene(std::make_unique<RecordingScene>(1, "second"));
    SceneMgr::Instance()->InitialMain();
    StepFrames(2, 0.01f);
    events.clear();
    // Emptied so that Errors() holds only what the next two switches log.
    engine::LogSink::Instance().Clear();
    // Scene 0 is current, so this gives one error. Id 7 gives two: the failed lookup, then the
    // refusal of the null scene it returned.
    SceneMgr::Instance()->SwitchScene(0);
    SceneMgr::Instance()->SwitchScene(7);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"[SceneMgr]Set Scene Failed: Switch Repetitive Scene",
                                                  "[SceneMgr]No Have This Scene: 7",
                                                  "[SceneMgr]Set Scene Failed: Scene Is Null"}));
    SceneMgr::Instance()->SwitchScene(1);
    StepFrames(20, 0.02f);
    // The list was emptied before the failed switches, so main.exit in front shows that they ran
    // no hook and left the main scene current.
    EXPECT_EQ(events.front(), "main.exit");
    EXPECT_EQ(events[2], "lobby.enter");  // the first registration of id 1 kept
    EXPECT_TRUE(SceneMgr::Instance()->IsCurrentScene(1));
}

struct RecordingMgr : IMgr {
    RecordingMgr(std::string n, std::vector<std::string>& log, bool throwInInit = false)
        : name(std::move(n)), out(log), fail(throwInInit) {}
    void Init() override {
        out.push_back(name + ".Init");
        // Thrown after the call is recorded, so the log still shows the attempt.
        if (fail) throw std::runtime_error("init failed");
    }
    void StartUp() override { out.push_back(name + ".StartUp"); }
    void DisposeBefore() override { out.push_back(name + ".DisposeBefore"); }
    void Dispose() override { out.push_back(name + ".Dispose"); }
    std::string name;
    // A reference to the test's vector, shared by its managers so that their calls interleave in
    // one log; the vector must outlive them.
    std::vector<std::string>& out;
    bool fail;
};

TEST_F(SceneMgrTest, GlobalPassesWalkTheListOncePerPass) {
    std::vector<std::string> log;
    RecordingMgr a("a", log), b("b", log);
    bool ended = false;
    auto onEnd = AnyListener::FromLambda([&](const std::any&) { ended = true; });
    AppDispatcher::Instance().AddListener(AppMsg::GlobalStartUpEnd, onEnd);
    auto* g = GlobalMgr::Instance();
    g->Register(&a);
    g->Register(&b);
    // Registering the same manager again is ignored, so the list stays at two and each pass
    // reaches it once.
    g->Register(&a);
    EXPECT_EQ(g->Managers().size(), 2u);
    g->StartUp();
    EXPECT_TRUE(ended);
    g->DisposeAll();
    // A pass finishes the list before the next begins: both Init calls come before either StartUp.
    // Disposal walks in registration order too, not in reverse.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Init", "b.Init", "a.StartUp", "b.StartUp", "a.DisposeBefore",
                                             "b.DisposeBefore", "a.Dispose", "b.Dispose"}));
    EXPECT_TRUE(g->Managers().empty());

    log.clear();
    ended = false;
    RecordingMgr bad("bad", log, true);
    g->Register(&bad);
    g->Register(&b);
    EXPECT_THROW(g->StartUp(), std::runtime_error);
    // The exception leaves StartUp at once, so b is not initialised, no StartUp pass runs and the
    // end message is not sent.
    EXPECT_EQ(log, (std::vector<std::string>{"bad.Init"}));
    EXPECT_FALSE(ended);
    // The listener writes to a local by reference, so it has to be removed before the test
    // returns.
    AppDispatcher::Instance().RemoveListener(AppMsg::GlobalStartUpEnd, onEnd);
    g->Dispose();
}

}  // namespace
}  // namespace tovrane
