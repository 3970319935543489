/*
 * Boots the whole application on the test engine and checks what start-up, focus changes, quitting
 * and restart do to it. Most checks read the engine's log or listen on the dispatchers, and time
 * moves only when a test steps frames. Settings, dispatchers and the log are shared beyond a
 * single test body, so the fixture resets the launcher state and tests take back the listeners and
 * settings they changed. Listeners capture locals by reference and must be removed before the test
 * returns.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/ProjectApplication.h"
#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/FrameRoot.h"
#include "framework/launch/MainLauncher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/MainThreadMsg.h"
#include "net/login/LoginServices.h"
#include "platform/engine/Application.h"
#include "platform/engine/EntryRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ListenerHolders.h"
#include "platform/engine/Log.h"
#include "services/app/AppFacade.h"
#include "services/app/GlobalMgr.h"
#include "services/app/SceneMgr.h"
#include "services/module/ModuleFactory.h"
#include "services/bundle/AssetBundleMgr.h"
#include "services/module/ModuleMgr.h"
#include "services/version/AppSettingVersion.h"
#include "services/version/VersionInfo.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestPaths.h"

namespace tovrane {
namespace {

using AnyListener = Delegate<void(const std::any&)>;

// Copies the texts, so a result is a snapshot: lines logged later do not show up in it.
std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (auto& line : engine::LogSink::Instance().Lines()) out.push_back(line.text);
    return out;
}

// Gives the first line that starts with the prefix, or lines.size() if there is none. A result
// below the size therefore means "logged", and one equal to it means "not logged".
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& prefix) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0) return i;
    return lines.size();
}

class ApplicationTest : public test::EngineFixture {
protected:
    // The launcher flags are static and would carry over from an earlier test's launch in the same
    // process.
    void SetUp() override {
        EngineFixture::SetUp();
        MainLauncher::isLaunched = false;
        MainLauncher::isAutoLaunch = true;
        engine::EntryRegistry::Clear();
    }
    void Boot() { app::Boot(test::SourceAssetsDir().string(), dataDir().string()); }
    // Looked up again on every call, since the instance goes away when the application quits.
    static app::ProjectApplication* App() { return app::ProjectApplication::Instance(); }
};

TEST_F(ApplicationTest, StartUpRunsEveryManagerThenTheModulesInOrder) {
    std::vector<std::string> seen;
    auto onEnd = AnyListener::FromLambda([&](const std::any&) { seen.push_back("end"); });
    AppDispatcher::Instance().AddListener(AppMsg::GlobalStartUpEnd, onEnd);
    Boot();
    auto lines = Texts();
    std::size_t start = IndexOf(lines, "[GlobalMgr]StartUp Start");
    std::size_t modules = IndexOf(lines, "[ModuleMgr]StartUpAllModule");
    std::size_t end = IndexOf(lines, "[GlobalMgr]StartUp End");
    std::size_t main = IndexOf(lines, "[SceneMgr]Start To Init Main Scene 0 Idx");
    EXPECT_LT(IndexOf(lines, "[Application]Enable tovrane"), start);
    EXPECT_LT(start, modules);
    EXPECT_LT(modules, end);
    EXPECT_LT(end, main);
    // Closes the chain: a missing line has the index lines.size(), so with main below the size and
    // each earlier index below the next, all five lines are proven to be there.
    ASSERT_LT(main, lines.size());
    // One entry also shows that the end message was sent once, not repeated.
    EXPECT_EQ(seen, std::vector<std::string>{"end"});

    auto names = GlobalMgr::Instance()->Names();
    // The exact order is compared, so a manager added, removed or moved has to be changed here
    // too; the restart test also counts these 33.
    const std::vector<std::string> expected{
        "ModuleMgr",    "AssistDebugMgr",  "AssetBundleMgr", "ConfigMgr",     "ConsoleMgr",      "ServerTimeMgr",
        "DispatcherMgr", "GameMgr",        "GMMgr",          "AssetCache",    "LoadPipelineMgr", "ResMgr",
        "SceneMgr",     "VersionInfo",     "WSNetMgr",       "WSNetProxyMgr", "CoroutineMgr",    "HttpMgr",
        "SceneSwitchMgr", "ScreenshotMgr", "TestMgr",        "TickMgr",       "TimerMgr",        "VersionUpdateMgr",
        "WorldSpaceMgr", "ChannelMgr",     "GameDataMgr",    "PreferencesMgr", "TestMgr_Logic",  "CameraMgr",
        "AudioMgr",     "UIMgr",           "GpMgr"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(SceneMgr::Instance()->CurrentSceneId(), 0);
    AppDispatcher::Instance().RemoveListener(AppMsg::GlobalStartUpEnd, onEnd);
}

TEST_F(ApplicationTest, FrameRateEndsAtSixtyAndTheInstallFlagIsStored) {
    Boot();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(AppSetting::FrameInterval, 1.0f / 60.0f);
    EXPECT_TRUE(App()->IsNewInstall);
    // Leaving the high frame rate mode has to change both the engine's target and the interval
    // kept in the settings: 45 frames and 1/45 s.
    App()->SetHFRMode(false);
    EXPECT_EQ(engine::Application::targetFrameRate(), 45);
    EXPECT_FLOAT_EQ(AppSetting::FrameInterval, 1.0f / 45.0f);
    EXPECT_FALSE(App()->IsHFRMode());
}

TEST_F(ApplicationTest, TheSharedBundlesAreResident) {
    Boot();
    const AssetBundleMgr* bundles = AssetBundleMgr::Instance();
    for (const char* name : {"atlas/common.bytes", "shared/staticshared.bytes", "shared/skeletonshared.bytes"})
        EXPECT_TRUE(bundles->IsResidentAB(name)) << name;
    // The counter-example: without it, a lookup that says yes to everything would pass.
    EXPECT_FALSE(bundles->IsResidentAB("shared/effectlibshared.bytes"));
}

TEST_F(ApplicationTest, TheInstanceIsNoneOnceTheApplicationQuits) {
    Boot();
    ASSERT_NE(App(), nullptr);
    // The pointer is asserted non-null just before, so the null afterwards is the work of the
    // quit.
    engine().Quit();
    EXPECT_EQ(App(), nullptr);
}

TEST_F(ApplicationTest, StartUpCopiesTheVersionInformationIntoTheSettings) {
    Boot();
    // The packaged app information: version 1.0.0 of the local debug channel.
    EXPECT_EQ(AppSetting::AppVersionParts, (std::vector<std::string>{"1", "0", "0"}));
    EXPECT_EQ(AppSetting::ChannelType, ChannelType::LocalDebug);
    EXPECT_FALSE(AppSetting::IsRelease);

    // The values are put into VersionInfo and the checks read AppSetting, so they pass only if
    // CopyVersionInfo carries them over. "2.7.31" must come out as three strings, with "31" kept
    // in one piece.
    VersionInfo* info = VersionInfo::Instance();
    info->SetIsRelease(true);
    info->SetChannelType(ChannelType::NetRelease);
    info->SetAppVersion("2.7.31");
    AppSettingVersion::CopyVersionInfo();
    EXPECT_TRUE(AppSetting::IsRelease);
    EXPECT_EQ(AppSetting::ChannelType, ChannelType::NetRelease);
    EXPECT_EQ(AppSetting::AppVersionParts, (std::vector<std::string>{"2", "7", "31"}));
    // The settings are static; left at release, they would make VersionUpdateMgr compare install
    // codes in a later test.
    AppSetting::IsRelease = false;
    AppSetting::ChannelType = ChannelType::LocalDebug;
    AppSetting::AppVersionParts.clear();
}

TEST_F(ApplicationTest, TheLoginModulesAreRealAndReachTheChannel) {
    Boot();
    EXPECT_FALSE(ModuleFactory::IsPlaceholder(ModuleKind::Ctrl, "LoginCtrl"));
    EXPECT_FALSE(ModuleFactory::IsPlaceholder(ModuleKind::Ctrl, "HeartBeatCtrl"));
    EXPECT_FALSE(ModuleFactory::IsPlaceholder(ModuleKind::Model, "LoginModel"));
    // Asserted because the next lines dereference it. They compare with the current channel's own
    // answers, not with fixed texts, so they hold for whichever channel is running.
    ASSERT_NE(channel::Channel::Current(), nullptr);
    EXPECT_EQ(LoginServices::Value("pg"), channel::Channel::Current()->PackageName());
    EXPECT_EQ(LoginServices::Value("aid"), channel::Channel::Current()->Aid());
}

TEST_F(ApplicationTest, GoingAwayIsToldAtOnceComingBackNextFrame) {
    Boot();
    std::vector<std::string> seen;
    // Starts at -1, a value that fails the checks below if the listener never runs. The time is
    // read inside the listener to prove that it was stored before the message went out.
    std::int64_t timeSeen = -1;
    auto lost = AnyListener::FromLambda([&](const std::any&) {
        seen.push_back("lost");
        timeSeen = App()->LastFocusFlaseTime;
    });
    auto gained = AnyListener::FromLambda([&](const std::any&) { seen.push_back("gained"); });
    auto paused = AnyListener::FromLambda([&](const std::any&) { seen.push_back("paused"); });
    auto resumed = AnyListener::FromLambda([&](const std::any&) { seen.push_back("resumed"); });
    // Going away is announced through the application dispatcher, coming back through the main
    // thread dispatcher, which delivers on the next frame.
    AppDispatcher::Instance().AddListener(AppMsg::AppFocusLost, lost);
    AppDispatcher::Instance().AddListener(AppMsg::AppPause, paused);
    MainThreadDispatcher::Instance().AddListener(MainThreadMsg::AppFocusGained, gained);
    MainThreadDispatcher::Instance().AddListener(MainThreadMsg::AppResumed, resumed);

    App()->OnApplicationFocus(false);
    App()->OnApplicationPause(true);
    // No frame has been stepped yet, so both messages must have been delivered inside the calls.
    EXPECT_EQ(seen, (std::vector<std::string>{"lost", "paused"}));
    EXPECT_EQ(timeSeen, App()->LastFocusFlaseTime);
    EXPECT_GT(timeSeen, 0);
    App()->OnApplicationFocus(true);
    App()->OnApplicationPause(false);
    // Still two: the calls have returned, but the messages for coming back wait for the step
    // below.
    EXPECT_EQ(seen.size(), 2u);
    Step(1.0f / 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"lost", "paused", "gained", "resumed"}));
    EXPECT_TRUE(LogContains("[Application]OnApplicationFocus: False"));
    EXPECT_TRUE(LogContains("[Application]OnApplicationPause: True"));
    EXPECT_TRUE(App()->IsAppFocus);
    AppDispatcher::Instance().RemoveListener(AppMsg::AppFocusLost, lost);
    AppDispatcher::Instance().RemoveListener(AppMsg::AppPause, paused);
    MainThreadDispatcher::Instance().RemoveListener(MainThreadMsg::AppFocusGained, gained);
    MainThreadDispatcher::Instance().RemoveListener(MainThreadMsg::AppResumed, resumed);
}

TEST_F(ApplicationTest, RestartKeepsTheFrameRootsAndMakesEveryManagerAnew) {
    Boot();
    StepFrames(2, 1.0f / 60);
    // Handles can be asked whether their object is still alive after it has been destroyed, which
    // a plain pointer could not.
    engine::Handle<engine::GameObject> launcher = FrameRoot::launcherRoot;
    engine::Handle<engine::GameObject> application = FrameRoot::applicationRoot;
    engine::Handle<engine::GameObject> singletons = FrameRoot::engineSingletonRoot;
    engine::Handle<engine::GameObject> camera = FrameRoot::cameraRoot;
    // An object under none of the frame roots, to show that the restart clears away what it does
    // not keep.
    engine::Handle<engine::GameObject> loose = engine::GameObject::Create("Loose");
    ASSERT_TRUE(camera.Alive());
    std::vector<engine::ReceiverId> oldReceivers;
    // Told apart by their serials: a freed manager's address may be the next one's.
    std::vector<std::uint64_t> oldMgrs;
    for (IMgr* mgr : GlobalMgr::Instance()->Managers()) {
        if (dynamic_cast<PlaceholderMgr*>(mgr)) continue;
        // Taken while the managers still exist, since these pointers are stale after the restart.
        oldReceivers.emplace_back(mgr);
        oldMgrs.push_back(mgr->Serial());
    }
    const std::uint64_t oldModules = ModuleMgr::Instance()->Serial();
    // From here the log holds the restart alone. The first boot's "Start To Init Main Scene" line
    // would otherwise break the last check of this test.
    engine::LogSink::Instance().Clear();

    AppFacade::Restart();
    Step(1.0f / 60);
    EXPECT_FALSE(loose.Alive());
    EXPECT_FALSE(camera.Alive());
    // Asked before the new managers exist: one of them may be made where an old one was.
    for (auto receiver : oldReceivers) EXPECT_FALSE(engine::ListenerHolders::AnyHolds(receiver));
    StepFrames(4, 1.0f / 60);
    EXPECT_TRUE(launcher.Alive());
    EXPECT_TRUE(application.Alive());
    // The old singleton root is gone, while FrameRoot must already point to a new object with the
    // expected name.
    EXPECT_FALSE(singletons.Alive());
    ASSERT_NE(FrameRoot::engineSingletonRoot.Get(), nullptr);
    EXPECT_EQ(FrameRoot::engineSingletonRoot->name(), "[EngineSingleton]");
    EXPECT_EQ(App()->RestartCount, 1);
    EXPECT_TRUE(App()->IsRestart);
    EXPECT_NE(ModuleMgr::Instance()->Serial(), oldModules);
    for (IMgr* mgr : GlobalMgr::Instance()->Managers())
        for (std::uint64_t old : oldMgrs) EXPECT_NE(mgr->Serial(), old);
    EXPECT_EQ(GlobalMgr::Instance()->Managers().size(), 33u);
    auto lines = Texts();
    EXPECT_LT(IndexOf(lines, "[Application]Restart"), IndexOf(lines, "[GlobalMgr]StartUp Start"));
    EXPECT_LT(IndexOf(lines, "[GameMgr]EnterMain"), lines.size());
    EXPECT_LT(IndexOf(lines, "[SceneMgr]Switch Scene To 0 Idx"), lines.size());
    // Equal to the size means the line is absent: after a restart the main scene is reached by a
    // switch, not by the first-time initialisation.
    EXPECT_EQ(IndexOf(lines, "[SceneMgr]Start To Init Main Scene"), lines.size());
}

TEST_F(ApplicationTest, DelayedProgressMessagesArriveOneStepApart) {
    Boot();
    // Past the main scene's own start-up progress, which waits at the login step.
    StepFrames(30, 1.0f / 60);
    // Completion values are stored negated to tell the two messages apart, so a completion of 100
    // appears as -100. The listeners read `frame` by reference and record the frame in which they
    // were called.
    std::vector<std::pair<int, int>> got;  // (frame, value)
    int frame = 0;
    auto progress = AnyListener::FromLambda([&](const std::any& p) { got.emplace_back(frame, *std::any_cast<int>(&p)); });
    auto complete = AnyListener::FromLambda([&](const std::any& p) { got.emplace_back(frame, -*std::any_cast<int>(&p)); });
    AppDispatcher::Instance().AddListener(AppMsg::SetLoadingUIProgress, progress);
    AppDispatcher::Instance().AddListener(AppMsg::SetLoadingUIProgressComplete, complete);
    // The delay is static and adds up over queued calls, so it is zeroed to make the expected
    // frames exact: 1/45 s is frame 2 and 2/45 s is frame 4.
    AppFacade::progressDelay = 0;
    AppFacade::SetLoadingUIProgress(10, true);
    AppFacade::SetLoadingUIProgress(20, true);
    AppFacade::SetLoadingUIProgressComplete(true);
    EXPECT_TRUE(got.empty());
    // Frames of 1/90 s: 1/45 s is two frames.
    for (frame = 1; frame <= 60; ++frame) Step(1.0f / 90);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], std::make_pair(2, 10));
    EXPECT_EQ(got[1], std::make_pair(4, 20));
    // 0.5 + 4/45 s = 53 frames of 1/90 s.
    EXPECT_EQ(got[2], std::make_pair(53, -100));
    // Once the queue has run out the delay is back at zero, so later messages do not wait for
    // finished ones.
    EXPECT_FLOAT_EQ(AppFacade::progressDelay, 0);
    AppFacade::SetLoadingUIProgress(30, false);
    // The loop leaves `frame` at 61, and no step follows, so this entry shows that an undelayed
    // message arrives within the call.
    EXPECT_EQ(got.back(), std::make_pair(61, 30));
    AppDispatcher::Instance().RemoveListener(AppMsg::SetLoadingUIProgress, progress);
    AppDispatcher::Instance().RemoveListener(AppMsg::SetLoadingUIProgressComplete, complete);
}

}  // namespace
}  // namespace tovrane
