// Without a source of its own the language controller reads the "Langue" configuration table.
#include <gtest/gtest.h>

#include "framework/launch/AppSetting.h"
#include "services/langue/LangueCtrl.h"
#include "services/table/ConfigMgr.h"
#include "services/table/langue/LangueTables.h"
#include "tests/services/table/ConfigTestTables.h"
#include "tests/support/DeviceLanguage.h"

namespace tovrane::test {
namespace {

class LangueModelTest : public ConfigFixture {
protected:
    void TearDown() override {
        AppSetting::UseLanguageTable = saved_;
        ConfigFixture::TearDown();
    }
    bool saved_ = AppSetting::UseLanguageTable;
};

TEST_F(LangueModelTest, TheConfigurationTableAnswersOnceLoaded) {
    WriteDocument("Local", R"({"Langue": [
        {"id": 1, "key": "Not enough diamonds", "en": "Not enough diamonds", "zh": "钻石不足", "pt": "", "@in": "Berlian"},
        {"id": 2, "key": "Day", "en": "Day", "zh": " ", "pt": "Dia", "@in": ""}]})");
    AppSetting::UseLanguageTable = true;
    test::SetDeviceLanguage("in_ID", "in");
    LangueCtrl ctrl;
    ctrl.Init();
    ConfigMgr::Instance()->RegisterConfig("Langue", LangueVOModel::Instance());
    ConfigMgr::Instance()->Init();  // announces LocalConfigParseEnd once the table is read

    EXPECT_EQ(ctrl.LangueList(), (std::vector<std::string>{"en", "zh", "pt", "@in"}));
    EXPECT_EQ(ctrl.CurLangue(), "@in");
    EXPECT_EQ(LangueText::GetText(1), "Berlian");
    EXPECT_EQ(LangueText::GetText("Day"), "Day");  // blank in "@in": the "en" text
    EXPECT_EQ(LangueText::GetText(99), "99");
    ctrl.Dispose();
}

}  // namespace
}  // namespace tovrane::test
