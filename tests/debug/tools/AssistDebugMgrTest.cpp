/*
 * Drives the debug tool manager through its singleton and checks which tools exist, whether they
 * are enabled and what reaches the log. The launch settings are static and shared between tests,
 * so the fixture puts them back and disposes the manager afterwards. The overlay is fed ticks and
 * log messages by hand, then read back through its text, its colour and the label it draws.
 */
#include <gtest/gtest.h>

#include <thread>

#include "debug/console/DebuggerConsoleMB.h"
#include "debug/console/RecordingGui.h"
#include "debug/tools/AssistAppProfilerMB.h"
#include "debug/tools/DebugMgrs.h"
#include "framework/launch/AppSetting.h"
#include "platform/engine/GameObject.h"
#include "tests/support/CaptureLog.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

class AssistDebugMgrTest : public test::EngineFixture {
protected:
    // The tools sit on game objects, so the manager is disposed before the engine is torn down. A
    // start flag left true would make a later test's Init create tools.
    void TearDown() override {
        AppSetting::ShowConsoleAtStart = false;
        AppSetting::ShowProfilerAtStart = false;
        AppSetting::EnableDebugTools = true;
        AssistDebugMgr::Instance()->Dispose();
        EngineFixture::TearDown();
    }
};

TEST_F(AssistDebugMgrTest, DefaultsMakeNoToolButReportTheDevice) {
    test::CaptureLog log;
    auto* mgr = AssistDebugMgr::Instance();
    mgr->Init();
    EXPECT_EQ(mgr->Console(), nullptr);
    EXPECT_EQ(mgr->Profiler(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("AssistConsole"), nullptr);
    EXPECT_TRUE(log.Contains("[AssistDebugMgr]DeviceInfo\nCPU硬件:"));
    EXPECT_TRUE(log.Contains("\n电池状态:"));
}

TEST_F(AssistDebugMgrTest, TheSettingsMakeBothToolsAtStartOnlyWhenDebugToolsAreAllowed) {
    AppSetting::ShowConsoleAtStart = AppSetting::ShowProfilerAtStart = true;
    AppSetting::EnableDebugTools = false;
    auto* mgr = AssistDebugMgr::Instance();
    mgr->Init();
    EXPECT_EQ(mgr->Console(), nullptr);
    AppSetting::EnableDebugTools = true;
    test::CaptureLog log;
    // Init can run again on the same manager: the first call was not allowed to make a console,
    // and this one acts on the changed setting.
    mgr->Init();
    ASSERT_NE(mgr->Console(), nullptr);
    ASSERT_NE(mgr->Profiler(), nullptr);
    EXPECT_TRUE(log.Contains("[AssistDebugMgr]Init AssistConsole"));
    EXPECT_TRUE(log.Contains("[AssistDebugMgr]Init AssistAppProfiler"));
    EXPECT_EQ(mgr->Console()->gameObject()->name(), "AssistConsole");
    EXPECT_EQ(mgr->Profiler()->gameObject()->name(), "AssistAppProfiler");
}

TEST_F(AssistDebugMgrTest, EnablingWithFalseBeforeAConsoleExistsMakesAnEnabledOne) {
    auto* mgr = AssistDebugMgr::Instance();
    // With no console yet, the argument does not decide the state: the call creates a console that
    // is enabled. The same call on an existing console does disable it.
    mgr->EnabledDebuggerConsole(false);
    auto* console = mgr->Console();
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->enabled());
    mgr->EnabledDebuggerConsole(false);
    EXPECT_FALSE(console->enabled());
    mgr->EnabledDebuggerConsole(true);
    EXPECT_EQ(mgr->Console(), console);
    EXPECT_TRUE(console->enabled());
}

TEST_F(AssistDebugMgrTest, TheOverlayRefreshesOnceASecondAndTurnsRedAfterAnError) {
    auto* mgr = AssistDebugMgr::Instance();
    mgr->EnabledAssistAppProfiler(true);
    auto* overlay = mgr->Profiler();
    ASSERT_NE(overlay, nullptr);
    Step(0.25f);  // Start subscribes to the log; the frames run at 4 a second
    overlay->Tick(0.25f);
    EXPECT_EQ(overlay->Text(), "");
    // Ticks of a quarter second make four frames in a second, hence FPS:4. The text stays empty
    // until a full second has built up.
    overlay->Tick(0.25f);
    overlay->Tick(0.25f);
    overlay->Tick(0.25f);
    EXPECT_TRUE(overlay->Text().starts_with("FPS:4 总内存")) << overlay->Text();
    EXPECT_NE(overlay->Text().find("-占用"), std::string::npos);
    EXPECT_NE(overlay->Text().find(" 堆内存"), std::string::npos);
    // This is over 3.7 megabytes in decimal or binary units, so 3M shows that the fraction is cut
    // off, not rounded.
    EXPECT_EQ(AssistAppProfilerMB::Megabytes(3'900'000), "3M");

    EXPECT_EQ(overlay->Color(), AssistAppProfilerMB::kGreen);
    engine::LogSink::Instance().WriteMessage(engine::LogType::Warning, "w", "");
    EXPECT_EQ(overlay->Color(), AssistAppProfilerMB::kGreen);
    mgr->EnabledAssistAppProfiler(false);  // an overlay switched off does not take the error
    engine::LogSink::Instance().WriteMessage(engine::LogType::Error, "e", "");
    EXPECT_EQ(overlay->Color(), AssistAppProfilerMB::kGreen);
    mgr->EnabledAssistAppProfiler(true);
    // Errors may come from any thread; the join makes sure the write has finished before the
    // colour is read.
    std::thread([] { engine::LogSink::Instance().WriteMessage(engine::LogType::Error, "e", ""); }).join();
    EXPECT_EQ(overlay->Color(), AssistAppProfilerMB::kRed);

    debug::RecordingGui gui;
    gui.BeginPass();
    gui.SetScreen(720, 1280);
    overlay->OnGUI(gui);
    const auto labels = gui.ItemsOf("LabelAt");
    ASSERT_EQ(labels.size(), 1u);
    // The top edge follows the font size: at a size of 30 it would be 1280 - 10 - 30 = 1240.
    EXPECT_EQ(labels[0]->rect, (debug::GuiRect{50, 1280 - 10 - static_cast<float>(overlay->FontSize()), 720, 100}));
    EXPECT_EQ(labels[0]->color, AssistAppProfilerMB::kRed);
}

TEST(DeviceInfoUtil, TheThreadThatStartedTheProgramIsTheMainOne) {
    EXPECT_TRUE(DeviceInfoUtil::IsMainThread());
    // Starts as true so that the check passes only if the thread really stored false.
    bool elsewhere = true;
    std::thread([&] { elsewhere = DeviceInfoUtil::IsMainThread(); }).join();
    EXPECT_FALSE(elsewhere);
    EXPECT_FALSE(DeviceInfoUtil::GraphicsDeviceName().empty());
}

}  // namespace
}  // namespace tovrane
