// The app's own start-up fills every seam a feature needs, and the player's record reaches the
// code that reads it: the first login day's module limits and the stored high score.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "channel/game/ChannelMgr.h"
#include "channel/game/InterstitialCtrl.h"
#include "framework/port/Port.h"
#include "framework/util/JsonEncryptUtil.h"
#include "framework/util/JsonUtil.h"
#include "game/play/PlayPort.h"
#include "net/info/ModuleControlCtrl.h"
#include "net/prefs/PreferencesMgr.h"
#include "services/app/AppFacade.h"
#include "services/app/GlobalMgr.h"
#include "services/table/JsonConfigParser.h"
#include "tests/app/BootFixture.h"

namespace tovrane {
namespace {

class AppPortsTest : public test::BootFixture {
protected:
    // The server's client tables: the packaged ones with the given module control rows, saved in
    // the data folder as the login saves a downloaded document.
    void UseServerTablesWith(JsonValue moduleRows) {
        const std::string name = "Wab12";
        UseServerTables(name, [name, moduleRows = std::move(moduleRows)] {
            std::filesystem::path packaged;
            for (const auto& entry : std::filesystem::directory_iterator(test::SourceAssetsDir() / "Data" / "Config"))
                if (entry.path().filename().string().rfind("Client_", 0) == 0) packaged = entry.path();
            std::ifstream in(packaged, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            auto plain = JsonEncryptUtil::TryDecryptText(text.str());
            ASSERT_TRUE(plain) << packaged;
            JsonValue tables = JsonValue::parse(*plain);
            tables["ModuleControl"] = moduleRows;
            auto path = JsonConfigParser::GetServerConfigPath(name);
            ASSERT_TRUE(path);
            ASSERT_TRUE(JsonEncryptUtil::WriteTextToLocalFile(*path, tables.dump(), name));
        });
    }
    void BootToTheMainScreen() {
        Boot();
        RunFrames(240);
        ASSERT_EQ(AppFacade::CurrentLoadStep(), LoadStep::ShowScene);
    }
};

TEST_F(AppPortsTest, TheBootLeavesNoRequiredPortUnfilled) {
    BootToTheMainScreen();
    EXPECT_EQ(PortRegistry::Unfilled(), std::vector<std::string>{});
    EXPECT_FALSE(LogContains("[PortRegistry]"));
}

// The channel manager is a started manager of the list and the pacing controller a live module;
// a toast request reaches the desktop channel once.
TEST_F(AppPortsTest, TheChannelManagerAndThePacingControllerRunInTheApp) {
    BootToTheMainScreen();
    const auto& managers = GlobalMgr::Instance()->Managers();
    ASSERT_TRUE(ChannelMgr::HasInstance());
    EXPECT_NE(std::find(managers.begin(), managers.end(), ChannelMgr::Instance()), managers.end());
    EXPECT_TRUE(ChannelMgr::Instance()->IsStartUp());
    ASSERT_NE(InterstitialCtrl::Instance(), nullptr);
    // The packaged pacing table has no row.
    EXPECT_FALSE(InterstitialCtrl::Instance()->PacingRow().has_value());
    AppFacade::PostChannelNotice("Payment Failed");
    EXPECT_TRUE(LogContains("[BaseChannel]消息框:Payment Failed"));
}

TEST_F(AppPortsTest, OnTheFirstLoginDayModuleControlTakesTheNewPlayersLimit) {
    UseServerTablesWith(JsonValue::parse(R"([
        {"id":1,"key":"doubleCoin","isClose":false,"newUseCount":1,"useCount":3}])"));
    LogIn(JsonValue::object(), 1);
    BootToTheMainScreen();
    auto* control = ModuleControlCtrl::Instance();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetUseLimit("doubleCoin"), 1);
    EXPECT_TRUE(control->UseModule("doubleCoin", false));
    EXPECT_FALSE(control->CanUseModule("doubleCoin", false));
}

TEST_F(AppPortsTest, PastTheFirstLoginDayModuleControlTakesTheUsualLimit) {
    UseServerTablesWith(JsonValue::parse(R"([
        {"id":1,"key":"doubleCoin","isClose":false,"newUseCount":1,"useCount":3}])"));
    LogIn(JsonValue::object(), 2);
    BootToTheMainScreen();
    ASSERT_NE(ModuleControlCtrl::Instance(), nullptr);
    EXPECT_EQ(ModuleControlCtrl::Instance()->GetUseLimit("doubleCoin"), 3);
}

TEST_F(AppPortsTest, TheHighScoreIsWrittenToThePlayersRecordAndSurvivesARestart) {
    LogIn(JsonValue::object(), 3);
    BootToTheMainScreen();
    Port<PlayPort>::Get().SetHighScore(42);
    auto* prefs = PreferencesMgr::Instance();
    EXPECT_EQ(prefs->highScore(), 42);
    EXPECT_EQ(prefs->GetPreferences().highScore, 42);
    // What the server keeps of the record comes back with the next login.
    const JsonValue kept = JsonUtil::ToJsonObject(prefs->GetPreferences());
    ASSERT_EQ(kept.value("highScore", 0), 42);

    LogIn(kept, 3);
    Restart();
    RunFrames(240);
    ASSERT_EQ(AppFacade::CurrentLoadStep(), LoadStep::ShowScene);
    EXPECT_EQ(Port<PlayPort>::Get().HighScore(), 42);
}

}  // namespace
}  // namespace tovrane
