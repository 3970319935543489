/*
 * Loads configuration tables through the ConfigMgr singleton and checks what lands in the registry
 * and in the static setting holders. Some tests write small documents, restart the engine so that
 * they are read, and parse them; others register the full table list or load the packaged
 * documents. Settings are read through values() of each holder, which keeps its contents between
 * loads, so it matters what a missing or unreadable cell leaves behind. There, an unreadable
 * number becomes 0 silently, while an array with a bad item is refused and logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/launch/AppConst.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/util/AesUtil.h"
#include "framework/util/JsonEncryptUtil.h"
#include "framework/util/JsonUtil.h"
#include "net/config/AppStatics.h"
#include "net/config/AppTables.h"
#include "net/config/ConfigTableRegistry.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "services/table/ConfigMgr.h"
#include "services/table/langue/LangueTables.h"
#include "tests/services/table/ConfigTestTables.h"
#include "tests/support/TestPaths.h"

namespace tovrane::test {
namespace {

class AppTablesTest : public ConfigFixture {
protected:
    // The document is written before the restart, and the tables are registered before the parse
    // that fills them. The manager is disposed at the end, so callers check the static holders and
    // the log, not the manager.
    void LoadClient(std::string_view json) {
        WriteDocument("Client", json);
        RestartEngine();  // a fresh resource store reads the new text
        ConfigMgr::Instance()->RegisterConfig("AppCommon", AppCommonVOModel::Instance());
        ConfigMgr::Instance()->RegisterConfig("CommonActivity", CommonActivityVOModel::Instance());
        ConfigMgr::Instance()->RegisterConfig("CommonFunc", CommonFuncVOModel::Instance());
        ConfigMgr::Instance()->ParseClientConfigs();
        ConfigMgr::Instance()->Dispose();
    }
};

TEST_F(AppTablesTest, RegistryHoldsTheFortyOneTablesInOrder) {
    ConfigTableRegistry::RegisterAll();
    const auto& configs = ConfigMgr::Instance()->configs();
    ASSERT_EQ(configs.size(), 41u);
    EXPECT_EQ(configs.front().first, "Achievement");
    // The two entries in the middle, with the first and last, pin the order and not just the
    // count: a table moved across one of them shifts an index.
    EXPECT_EQ(configs[16].first, "DiceMerageReward");
    EXPECT_EQ(configs[26].first, "Insterstitial");
    EXPECT_EQ(configs.back().first, "Task");
    int local = 0;
    for (const auto& [name, table] : configs) {
        // Each table answers to the name it was registered under, and its document follows from
        // IsLocal alone: 5 tables read Local, which leaves 36 for Client.
        EXPECT_EQ(table->VOName(), name);
        EXPECT_EQ(table->FileName(), table->IsLocal() ? "Local" : "Client") << name;
        if (table->IsLocal()) ++local;
    }
    EXPECT_EQ(local, 5);  // AppLocal, Email and the three language tables
    EXPECT_EQ(ConfigMgr::Instance()->GetConfig("Langue"), LangueVOModel::Instance());
    EXPECT_EQ(ConfigMgr::Instance()->GetConfig("ModuleControl"), ModuleControlVOModel::Instance());
    EXPECT_TRUE(ConfigMgr::Instance()->GetConfig("ModuleControl")->HasStringKey());
    EXPECT_TRUE(ConfigMgr::Instance()->GetConfig("Common")->HasStaticField());
    EXPECT_EQ(ConfigMgr::Instance()->GetConfig("IAP")->GetIdentifyType(), VOIdentifyType::Client);
    EXPECT_EQ(LangueVOModel::Instance()->BaseVOName(), "BaseLangue");
    EXPECT_EQ(LangueVOModel::Instance()->HeadFields().size(), 22u);
    EXPECT_EQ(LangueVOModel::Instance()->HeadFields()[11], "@in");
    EXPECT_EQ(LangueVOModel::Instance()->HeadFields().back(), "ms");
    EXPECT_EQ(LangueVOSKey::All().size(), 79u);
    EXPECT_EQ(LangueVOSKey::Not_enough_diamonds, "Not enough diamonds");
}

TEST_F(AppTablesTest, AHigherLibrarysModelTakesItsPlace) {
    // Being static, the pointer can be used by the lambda without a capture. The replacement is
    // supplied before RegisterAll builds the list, and takes Task's place at its end.
    static SettingVOModel* supplied = SettingVOModel::Instance();
    ConfigTableRegistry::Supply("Task", [] { return static_cast<IVOModel*>(supplied); });
    ConfigTableRegistry::RegisterAll();
    EXPECT_EQ(ConfigMgr::Instance()->configs().back().second, supplied);
}

TEST_F(AppTablesTest, SettingsAreFilledWithDefaultsKeptForMissingOrBadRows) {
    LoadClient(R"({
        "AppCommon": [
            {"id": 1, "staticKey": "InviteReward", "staticValue": "abc"},
            {"id": 2, "staticKey": "gpCardRewardDailyMaxCount", "staticValue": 12},
            {"id": 3, "staticKey": "DiamondInterval", "staticValue": "[1,2,3]"},
            {"id": 4, "staticKey": "InviteRewardPPCash", "staticValue": "2.5"},
            {"id": 5, "staticKey": "gpCardTips", "staticValue": "Short!"}
        ],
        "CommonActivity": [
            {"id": 1, "staticKey": "isOpenGuidance", "staticType": "bool", "staticValue": "TRUE"},
            {"id": 2, "staticKey": "FreeOpen", "staticType": "bool", "staticValue": "True "},
            {"id": 3, "staticKey": "stockTime", "staticType": "int[]", "staticValue": "[1, \"x\"]"},
            {"id": 4, "staticKey": "ScrtachPPMagn", "staticType": "float[]", "staticValue": [0.25]}
        ],
        "CommonFunc": [
            {"id": 1, "staticKey": "bigValue", "staticType": "float", "staticValue": "250"},
            {"id": 2, "staticKey": "powerMaxValue", "staticType": "int", "staticValue": "-4"}
        ]
    })");
    const auto& app = AppCommonVOStatic::values();
    EXPECT_EQ(app.InviteReward, 0);  // "abc" is no integer: 0, nothing logged
    EXPECT_FALSE(LogContains("[StaticFieldReader]AppCommon staticKey InviteReward"));
    EXPECT_EQ(app.gpCardRewardDailyMaxCount, 12);
    EXPECT_EQ(app.DiamondInterval, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(app.InviteRewardPPCash, 2.5f);
    EXPECT_EQ(app.gpCardTips, "Short!");
    EXPECT_EQ(app.PpOpen, 200);  // no row
    EXPECT_EQ(app.gpCardExchangeTip, "Play free games go get $$,\nWin $500 Goolgle Gift card!");
    EXPECT_FALSE(app.PrivacyPolicyLink.empty());

    const auto& activity = CommonActivityVOStatic::values();
    // The match for true ignores case but not a trailing space: "TRUE" gives true and "True "
    // gives false.
    EXPECT_TRUE(activity.isOpenGuidance);
    EXPECT_FALSE(activity.FreeOpen);
    // One bad item refuses the whole array: [1, "x"] leaves 864 and 900 rather than a list with 1
    // in it, and the log names the setting.
    EXPECT_EQ(activity.stockTime, (std::vector<int>{864, 900}));
    EXPECT_TRUE(LogContains("[StaticFieldReader]CommonActivity staticKey stockTime"));
    // An array cell may be a JSON array, as here, or a text holding one, as for DiamondInterval
    // above.
    EXPECT_EQ(activity.ScrtachPPMagn, (std::vector<float>{0.25f}));

    const auto& func = CommonFuncVOStatic::values();
    EXPECT_FLOAT_EQ(func.bigValue, 250.0f);
    EXPECT_EQ(func.powerMaxValue, -4);  // no range check
    EXPECT_FLOAT_EQ(func.turntablePPCost, 8.99f);

    // A later load without a setting keeps the earlier load's value, not the default.
    LoadClient(R"({"AppCommon": [], "CommonActivity": [], "CommonFunc": []})");
    // 12 was set by the first load and survives both the manager's Dispose and the engine restart,
    // since an empty table writes nothing over it. Loading an empty table is therefore no way to
    // get the defaults back.
    EXPECT_EQ(AppCommonVOStatic::values().gpCardRewardDailyMaxCount, 12);
    EXPECT_TRUE(CommonActivityVOStatic::values().isOpenGuidance);
}

// Array items past their setting's range are refused whole, never wrapped or made infinite.
TEST_F(AppTablesTest, ArraySettingsRefuseItemsPastTheirRange) {
    // 18446744073709551615 is 2^64 - 1, which would become -1 if cut down to an int, and 1e300 and
    // -1e39 lie beyond float's limit of about 3.4e38. The first two arrays arrive as text and the
    // third as JSON, so both ways in are covered.
    LoadClient(R"({
        "AppCommon": [{"id": 1, "staticKey": "DiamondInterval", "staticValue": "[1, 18446744073709551615]"}],
        "CommonActivity": [{"id": 1, "staticKey": "ScrtachPPMagn", "staticValue": "[0.5, 1e300]"}],
        "CommonFunc": [{"id": 1, "staticKey": "verifyCommon", "staticValue": [1, -1e39]}]
    })");
    // The first item, 1, is in range but is not kept either: the setting stays at its default
    // pair. In the float arrays the good first item equals the default's, so there the second item
    // is the one that tells.
    EXPECT_EQ(AppCommonVOStatic::values().DiamondInterval, (std::vector<int>{100, 500}));
    EXPECT_EQ(CommonActivityVOStatic::values().ScrtachPPMagn, (std::vector<float>{0.5f, 1.3f}));
    EXPECT_EQ(CommonFuncVOStatic::values().verifyCommon, (std::vector<float>{1, 99999}));
    for (const char* line : {"[StaticFieldReader]AppCommon staticKey DiamondInterval",
                             "[StaticFieldReader]CommonActivity staticKey ScrtachPPMagn",
                             "[StaticFieldReader]CommonFunc staticKey verifyCommon"})
        EXPECT_TRUE(LogContains(line)) << line;
}

// A number cell that does not parse as its setting's type reads as 0, with nothing logged, as
// the configuration value parser reads it. One document: each case has a setting of its own.
TEST_F(AppTablesTest, NumbersThatDoNotParseReadAsZero) {
    LoadClient(R"({
        "AppCommon": [{"id": 1, "staticKey": "InviteRewardPPCash", "staticValue": "abc"}],
        "CommonActivity": [{"id": 1, "staticKey": "noviceValue", "staticValue": "1e40"}],
        "CommonFunc": [
            {"id": 1, "staticKey": "ps5RewardValue", "staticValue": "abc"},
            {"id": 2, "staticKey": "ip12RewardValue", "staticValue": "12.5"},
            {"id": 3, "staticKey": "turnCostType", "staticValue": "99999999999"},
            {"id": 4, "staticKey": "powerRecordTime", "staticValue": ""},
            {"id": 5, "staticKey": "powerMaxValue", "staticValue": " 42 "},
            {"id": 6, "staticKey": "powerAdValue", "staticValue": 7},
            {"id": 7, "staticKey": "turnPowerConst", "staticValue": "1e3"},
            {"id": 8, "staticKey": "turntablePPCost", "staticValue": "12.5"},
            {"id": 9, "staticKey": "bigValue", "staticValue": "x1"}
        ]
    })");
    // For an int setting, spaces around 42 are accepted, but a fraction, an exponent or an empty
    // text gives 0, so "1e3" is 0 and not 1000. The same "12.5" that fails as an int reads in full
    // as a float.
    const auto& func = CommonFuncVOStatic::values();
    EXPECT_EQ(func.ps5RewardValue, 0);
    EXPECT_EQ(func.ip12RewardValue, 0);
    EXPECT_EQ(func.turnCostType, 0);  // past the int range
    EXPECT_EQ(func.powerRecordTime, 0);
    EXPECT_EQ(func.powerMaxValue, 42);
    EXPECT_EQ(func.powerAdValue, 7);
    EXPECT_EQ(func.turnPowerConst, 0);
    EXPECT_FLOAT_EQ(func.turntablePPCost, 12.5f);
    EXPECT_FLOAT_EQ(func.bigValue, 0.0f);
    EXPECT_FLOAT_EQ(AppCommonVOStatic::values().InviteRewardPPCash, 0.0f);
    EXPECT_FLOAT_EQ(CommonActivityVOStatic::values().noviceValue, 0.0f);  // past the float range
    EXPECT_FALSE(LogContains("[StaticFieldReader]"));
}

// The key constants, the values and the read come from one list per table.
TEST_F(AppTablesTest, EachSettingsKeyIsItsName) {
    EXPECT_STREQ(AppCommonVOStaticKey::InviteReward, "InviteReward");
    EXPECT_STREQ(AppCommonVOStaticKey::InviteRewardPPCash, "InviteRewardPPCash");
    EXPECT_STREQ(CommonActivityVOStaticKey::isOpenGuidance, "isOpenGuidance");
    EXPECT_STREQ(CommonFuncVOStaticKey::powerRecordValue, "powerRecordValue");
    std::vector<std::string> keys;
    AppCommonVOStatic::Values values;
    // The second parameter is auto& because the fields differ in type: integers, texts and arrays
    // all pass through this one lambda. The expected list also fixes the order of the visit.
    values.ForEachField([&keys](std::string_view key, auto&) { keys.emplace_back(key); });
    EXPECT_EQ(keys, (std::vector<std::string>{"InviteReward", "ShareContentWhiteList", "ShareContentBlackList",
                                              "ShareContentPayPalTrial", "gpCardRewardDailyMaxCount", "gpCardTips",
                                              "gpCardExchangeTip", "PrivacyPolicyLink", "ServiceAgreement", "PpOpen",
                                              "DiamondInterval", "InviteRewardPPCash"}));
}

// The shipped documents: deciphered with the build's key, they are their sources, and every
// table of both groups completes.
TEST_F(AppTablesTest, PackagedDocumentsMatchTheirSourcesAndLoad) {
    const std::filesystem::path root = SourceRoot();
    // Key and vector are set before the first decryption; the loads further down need them too, as
    // they read the packaged documents.
    AesUtil::Key = AppConst::AesKey();
    AesUtil::Iv = AppConst::AesIv();
    for (const char* kind : {"Local", "Client"}) {
        auto packed = engine::Files::ReadFile(root / "assets/Data/Config" / (std::string(kind) + "_20210720145226.bytes"));
        // A file that cannot be read leaves the optional empty, and the ASSERT below stops the
        // test before it is dereferenced.
        auto plain = packed ? JsonEncryptUtil::TryDecryptText(*packed) : std::nullopt;
        auto expected = engine::Files::ReadFile(root / "assets-src/config" / (std::string(kind) + ".json"));
        ASSERT_TRUE(plain && expected) << kind << ": rebuild with scripts/build-config";
        // Parsed values are compared, so differences in spacing between source and packed text do
        // not count.
        EXPECT_EQ(JsonUtil::Parse(*plain), JsonUtil::Parse(*expected)) << kind << ": rebuild with scripts/build-config";
    }

    // From here resources come from the source tree's assets. The listeners go in before Init,
    // which parses the local group; added later, they would miss its end message. Comparing the
    // whole list also proves that no ConfigParseError came and that the groups ended in this
    // order.
    engine::Application::SetResourcesRoot((root / "assets").string());
    std::vector<AppMsgId> heard;
    for (auto id : {AppMsg::LocalConfigParseEnd, AppMsg::ClientConfigParseEnd, AppMsg::ConfigParseError})
        AppDispatcher::Instance().AddListener(id, AppDispatcher::Listener::FromLambda([&heard, id](const std::any&) { heard.push_back(id); }));
    ConfigTableRegistry::RegisterAll();
    ConfigMgr::Instance()->Init();
    ConfigMgr::Instance()->ParseClientConfigs();
    EXPECT_EQ(heard, (std::vector<AppMsgId>{AppMsg::LocalConfigParseEnd, AppMsg::ClientConfigParseEnd}));
    EXPECT_EQ(ConfigMgr::Instance()->localParsedCount(), 5);
    // With the 5 local tables this makes 41, the full registry, so no table was skipped.
    EXPECT_EQ(ConfigMgr::Instance()->clientParsedCount(), 36);
    // Every key the code looks up has its row, with its English text.
    auto* langue = LangueVOModel::Instance();
    for (std::string_view key : LangueVOSKey::All()) {
        ASSERT_TRUE(langue->HasKey(key)) << key;
        EXPECT_FALSE(langue->GetStringByFieldKey(key, "en").empty()) << key;
    }
    // The answer is an empty text, so the lookup does not put another column's text in its place.
    EXPECT_EQ(langue->GetStringByFieldKey(LangueVOSKey::DOUBLE, BaseLangueVOField::in), "");
    EXPECT_EQ(AppCommonVOStatic::values().InviteReward, 800);
}

}  // namespace
}  // namespace tovrane::test
