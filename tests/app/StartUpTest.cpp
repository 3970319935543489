#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "framework/launch/AppInfo.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/FrameRoot.h"
#include "framework/launch/LauncherComponents.h"
#include "framework/launch/MainLauncher.h"
#include "framework/log/LogUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EntryRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/TestPaths.h"

namespace tovrane {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::LogSink;

fs::path SourceAssets() { return test::SourceAssetsDir(); }

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLauncher::isLaunched = false;
        MainLauncher::isAutoLaunch = true;
        LauncherSetting::EnableLog = true;
        LogUtil::EnableLog(true, nullptr);
        engine::EntryRegistry::Clear();
        LogSink::Instance().SetCapture(true);
        LogSink::Instance().Clear();
        temp_ = fs::temp_directory_path() / ("tovrane-startup-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(temp_);
        fs::create_directories(temp_ / "data");
        engine_ = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        // The process-wide dispatchers and module lists go with the boot: kept, they would call
        // into the controllers this engine's boot made once the next test boots.
        engine::ResetRegistry::ResetAll();
        engine_.reset();
        LauncherSetting::EnableLog = true;
        AppSetting::EnableDebugLog = true;
        LogUtil::EnableLog(true, nullptr);
        fs::remove_all(temp_);
    }

    // An assets folder holding only the given AppInfo text (none: no file).
    std::string AssetsWithAppInfo(const std::string* text) {
        fs::path assets = temp_ / "assets";
        fs::create_directories(assets / "Preset" / "VersionMgr");
        if (text) std::ofstream(assets / "Preset" / "VersionMgr" / "AppInfo") << *text;
        return assets.string();
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (auto& line : LogSink::Instance().Lines()) out.push_back(line.text);
        return out;
    }
    static std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& prefix) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return i;
        return lines.size();
    }

    fs::path temp_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(StartUpTest, FirstSceneRunsTheChainInOrderAndReachesTheEntryByName) {
    app::Boot(SourceAssets().string(), (temp_ / "data").string());
    auto lines = Texts();
    std::ifstream file(SourceAssets() / "Preset" / "VersionMgr" / "AppInfo");
    std::string appInfo((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<std::string> expected = {
        "<color=green>[MainLauncher]SceneMain</color>",
        "<color=green>[MainLauncher]Main</color>",
        "[EngineEventSystem]Init",
        "[EngineLauncher]Launcher EngineEventSystem",
        "[AppInfo]AppInfo:\n" + appInfo,
        "[EngineLauncher]ParseAppInfo Time:",
        "[AppMain]Main Time: ",
        "<color=green>[MainLauncher]SceneLoadAfter</color>",
    };
    std::size_t last = 0;
    for (const auto& line : expected) {
        std::size_t at = IndexOf(lines, line);
        ASSERT_LT(at, lines.size()) << "missing: " << line;
        EXPECT_GE(at, last) << "out of order: " << line;
        last = at;
    }
    EXPECT_EQ(lines[IndexOf(lines, "[AppInfo]AppInfo:")], "[AppInfo]AppInfo:\n" + appInfo);
}

TEST_F(StartUpTest, FrameRootHoldsLauncherAndEventSystem) {
    app::Boot(SourceAssets().string(), (temp_ / "data").string());
    auto* frame = FrameRoot::frameRoot.Get();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(engine_->roots()[0], frame);
    EXPECT_EQ(frame->name(), "[VexlorFrame]_v1.0.1_2021/6/21");
    EXPECT_EQ(frame->parent(), nullptr);
    EXPECT_TRUE(frame->keepAcrossLoads());
    EXPECT_NE(frame->GetComponent<VexlorFrame>(), nullptr);
    ASSERT_GE(frame->childCount(), 2);
    EXPECT_EQ(frame->GetChild(0)->name(), "[Launcher]");
    EXPECT_EQ(frame->GetChild(1)->name(), "[EngineEventSystem]");
    EXPECT_EQ(FrameRoot::launcherRoot.Get(), frame->GetChild(0));
    EXPECT_NE(EngineLauncher::Instance(), nullptr);
    ASSERT_NE(EngineEventSystem::Instance(), nullptr);
    EXPECT_EQ(EngineEventSystem::Instance()->eventSystem.Get(), engine::EventSystem::current());
    ASSERT_TRUE(EngineLauncher::Instance()->logViewer.Alive());
    EXPECT_EQ(EngineLauncher::Instance()->logViewer->circleCount, 10);
    EXPECT_TRUE(EngineLauncher::Instance()->logViewer->gameObject()->activeSelf());
}

TEST_F(StartUpTest, SecondMainDoesNothingAndSecondSceneMainLogsOnlyItsLine) {
    app::Boot(SourceAssets().string(), (temp_ / "data").string());
    LogSink::Instance().Clear();
    const auto roots = engine_->roots().size();
    MainLauncher::Main();
    EXPECT_TRUE(Texts().empty());
    MainLauncher::SceneMain();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<color=green>[MainLauncher]SceneMain</color>"}));
    EXPECT_EQ(engine_->roots().size(), roots);
}

TEST_F(StartUpTest, FirstSceneOfAnotherNameStartsNothing) {
    engine::SceneManager::SetBuildScenes({"1_Other"});
    MainLauncher::RegisterStartHooks();
    AppMain::Register();
    engine::SceneManager::LoadScene(0);
    EXPECT_FALSE(MainLauncher::isLaunched);
    EXPECT_TRUE(engine_->roots().empty());
    EXPECT_TRUE(Texts().empty());
}

TEST_F(StartUpTest, LoggingOffHidesInfoKeepsWarningsAndLeavesViewerInactive) {
    LauncherSetting::EnableLog = false;
    // The debug assistant re-applies its own switch when the managers start.
    AppSetting::EnableDebugLog = false;
    engine::Application::SetEngineVersion("2020.1.0f1");
    app::Boot(SourceAssets().string(), (temp_ / "data").string());
    auto lines = LogSink::Instance().Lines();
    // The scene hook's own line comes before the launcher applies the switch.
    for (auto& line : lines) {
        if (line.level == LogLevel::Info) {
            EXPECT_TRUE(line.text.find("[MainLauncher]") != std::string::npos) << line.text;
        }
    }
    EXPECT_TRUE(LogSink::Instance().Contains("[MainLauncher]Engine Version Not Match: 2020.1.0f1"));
    EXPECT_FALSE(LogSink::Instance().Contains("[AppMain]Main Time"));
    ASSERT_NE(EngineLauncher::Instance(), nullptr);
    ASSERT_TRUE(EngineLauncher::Instance()->logViewer.Alive());
    EXPECT_FALSE(EngineLauncher::Instance()->logViewer->gameObject()->activeSelf());
}

struct AppInfoCase {
    const char* name;
    std::optional<std::string> text;
    bool expectError;
};

TEST_F(StartUpTest, AppInfoFallsBackToDefaults) {
    const AppInfoCase cases[] = {
        {"missing", std::nullopt, false},
        {"empty", std::string(), false},
        {"malformed", std::string("{\"AppName\":"), true},
        {"not an object", std::string("[1,2]"), true},
        {"missing key", std::string(R"({"AppName":"x","ChannelType":2,"ChannelName":"y","IsRelease":true,"AppVersion":"1.2.3"})"), true},
        {"wrong type", std::string(R"({"AppName":"x","ChannelType":"2","ChannelName":"y","IsRelease":true,"AppVersion":"1.2.3","BundleVersionCode":5})"), true},
        // Numbers beyond their field's range are refused, not wrapped into it (1 and -1 before).
        {"channel past 32 bits", std::string(R"({"AppName":"x","ChannelType":4294967297,"ChannelName":"y","IsRelease":true,"AppVersion":"1.2.3","BundleVersionCode":5})"), true},
        {"channel below its kinds", std::string(R"({"AppName":"x","ChannelType":-1,"ChannelName":"y","IsRelease":true,"AppVersion":"1.2.3","BundleVersionCode":5})"), true},
        {"version code past 64 bits", std::string(R"({"AppName":"x","ChannelType":1,"ChannelName":"y","IsRelease":true,"AppVersion":"1.2.3","BundleVersionCode":18446744073709551615})"), true},
        {"version code with a fraction", std::string(R"({"AppName":"x","ChannelType":1,"ChannelName":"y","IsRelease":true,"AppVersion":"1.2.3","BundleVersionCode":2.5})"), true},
        {"nested too deep", "{\"AppName\":" + std::string(100000, '[') + std::string(100000, ']') + "}", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogSink::Instance().Clear();
        AppInfo::AppName = "changed";
        AppInfoLoader::ParseText(c.text ? &*c.text : nullptr);
        EXPECT_EQ(AppInfo::AppName, "开发环境");
        EXPECT_EQ(AppInfo::ChannelType, ChannelType::LocalDebug);
        EXPECT_EQ(AppInfo::ChannelName, "内网测试");
        EXPECT_FALSE(AppInfo::IsRelease);
        EXPECT_EQ(AppInfo::AppVersion, "0.0.0");
        EXPECT_EQ(AppInfo::BundleVersionCode, 0);
        EXPECT_EQ(LogSink::Instance().Contains("[AppInfo]Parse Error"), c.expectError);
        EXPECT_FALSE(LogSink::Instance().Contains("[AppInfo]AppInfo:"));
    }
}

TEST_F(StartUpTest, AppInfoWithAllKeysIsReadAndLoggedWhole) {
    const std::string text =
        R"({"AppName":"Live","ChannelType":2,"ChannelName":"正式","IsRelease":true,"AppVersion":"2.3.4","BundleVersionCode":9007199254740993})";
    app::Boot(AssetsWithAppInfo(&text), (temp_ / "data").string());
    EXPECT_EQ(AppInfo::AppName, "Live");
    EXPECT_EQ(AppInfo::ChannelType, ChannelType::NetRelease);
    EXPECT_EQ(AppInfo::ChannelName, "正式");
    EXPECT_TRUE(AppInfo::IsRelease);
    EXPECT_EQ(AppInfo::AppVersion, "2.3.4");
    EXPECT_EQ(AppInfo::BundleVersionCode, 9007199254740993LL);
    EXPECT_TRUE(LogSink::Instance().Contains("[AppInfo]AppInfo:\n" + text));
}

}  // namespace
}  // namespace tovrane
