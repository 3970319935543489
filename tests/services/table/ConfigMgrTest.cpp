/*
 * Runs the configuration loader end to end on small enciphered documents and checks what it leaves
 * behind: table rows, log lines, messages and error reports. A test writes its documents,
 * registers table models with ConfigMgr, then starts the local group with Init and the client
 * group with ParseClientConfigs, while the fixture records the messages in the order they arrive.
 * The models, the manager, the log and the document caches are shared by the whole program, so
 * tests that load more than once clear or end them between rounds. The later tests cover which
 * client document is chosen and when a cached document may answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <filesystem>

#include "framework/launch/AppConfig.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/util/AesUtil.h"
#include "framework/util/Base64Util.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/asset/AssetLoader.h"
#include "services/asset/ResMgr.h"
#include "services/table/ConfigMgr.h"
#include "services/table/JsonConfigParser.h"
#include "tests/services/table/ConfigTestTables.h"

namespace tovrane::test {
namespace {

using engine::LogSink;

// The rows are uneven on purpose. Row 2 has no key, only row 3 has a keyDesc, and Count holds its
// rows as a text that is itself JSON, so it has to be parsed a second time. Id 7 appears twice in
// Count to show which row a lookup by id answers.
constexpr std::string_view kWords = R"({
  "Word": [
    {"id": 1, "key": "hello", "en": "Hello", "zh": "你好"},
    {"id": 2, "en": "Nameless"},
    {"id": 3, "key": "bye", "en": "Bye", "zh": "再见", "keyDesc": "leaving"}
  ],
  "Count": "[{\"id\": 7, \"amount\": 1}, {\"id\": 7, \"amount\": 2}, {\"id\": 9, \"amount\": 3}]"
})";

// One staticValue is a text and the other an array, so both forms of StaticValueText and
// GetStaticValue can be checked.
constexpr std::string_view kSettings = R"({"Setting": [
    {"id": 1, "staticKey": "speed", "staticValue": "12.5"},
    {"id": 2, "staticKey": "list", "staticValue": [1, 2]}
]})";

// Adds two records of what a load reports: the messages heard and the number of calls to the parse
// error port. Both start empty for each test, since gtest builds a new fixture object per test.
class ConfigMgrTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // The listener captures the id because its argument is ignored, and without the capture
        // the three messages could not be told apart in heard_.
        for (auto id : {AppMsg::LocalConfigParseEnd, AppMsg::ClientConfigParseEnd, AppMsg::ConfigParseError}) {
            AppDispatcher::Instance().AddListener(
                id, AppDispatcher::Listener::FromLambda([this, id](const std::any&) { heard_.push_back(id); }));
        }
        Port<ConfigParseErrorPort>::StandIn(parseErrors_);
    }
    // ConfigFixture restores the AppSetting values but not the address list, so a list set by
    // WriteServerFile would otherwise still choose the folder in the next test.
    void TearDown() override {
        AppConfig::WssUrls.clear();
        ConfigFixture::TearDown();
    }
    // Puts two tables in the local group and one in the client group, which is why the logs count
    // 2 and 1. The names match each model's VOName, which is also the table's name inside the
    // document. Call it before Init, which goes through the local tables registered by then.
    void RegisterAll() {
        ConfigMgr::Instance()->RegisterConfig("Word", WordVOModel::Instance());
        ConfigMgr::Instance()->RegisterConfig("Count", CountVOModel::Instance());
        ConfigMgr::Instance()->RegisterConfig("Setting", SettingVOModel::Instance());
    }
    // The document the server sent, in the folder the secure addresses choose.
    void WriteServerFile(std::string_view name, std::string_view json) {
        // A list holding only a wss address selects the WssConfig folder, so the file below has to
        // be written there. The list stays set after this call and also steers the load that
        // follows.
        AppConfig::WssUrls = {"wss://127.0.0.1"};
        // The caller passes the name with its leading W. A failed ASSERT leaves only this helper,
        // not the test that called it.
        ASSERT_TRUE(engine::Files::WriteText("Data/Config/WssConfig/" + std::string(name) + ".bytes",
                                             JsonEncryptUtil::EncryptText("", json)));
    }

    // Holds the ids in dispatch order. Comparing the whole vector therefore also proves that
    // nothing else among the three messages was sent.
    std::vector<AppMsgId> heard_;
    int loginStateErrors_ = 0;
    // Keeps a reference to the counter rather than a count of its own, so a test can start again
    // by setting loginStateErrors_ to 0.
    struct ParseErrors final : ConfigParseErrorPort {
        explicit ParseErrors(int& count) : count(count) {}
        void OnParseError() override { ++count; }
        int& count;
    } parseErrors_{loginStateErrors_};
};

TEST_F(ConfigMgrTest, BothDocumentsLoadIndexAndAnnounceInOrder) {
    WriteDocument("Local", kWords);
    WriteDocument("Client", kSettings);
    RegisterAll();
    ConfigMgr::Instance()->Init();
    // Only the local group has run here. The fixture turns PreferLocalConfig off, so the client
    // group waits for ParseClientConfigs.
    EXPECT_EQ(heard_, (std::vector<AppMsgId>{AppMsg::LocalConfigParseEnd}));
    EXPECT_TRUE(ConfigMgr::Instance()->IsLocalConfigStarted());
    EXPECT_FALSE(ConfigMgr::Instance()->IsClientConfigStarted());
    ConfigMgr::Instance()->ParseClientConfigs();
    EXPECT_EQ(heard_, (std::vector<AppMsgId>{AppMsg::LocalConfigParseEnd, AppMsg::ClientConfigParseEnd}));
    EXPECT_EQ(loginStateErrors_, 0);

    // These lines are looked up one by one, so the loop does not check their order; the order of
    // the two groups is proved by heard_ above.
    for (const char* line : {"[ConfigMgr]Local Config Total Count:2", "[VOModel]Parse: Word - words.xlsx",
                             "[VOModel]Parse Complete: Word - words.xlsx, Data Count: 3",
                             "[VOModel]Parse Complete: Count - counts.xlsx, Data Count: 3",
                             "[JsonConfigParser]LocalConfigJson AssetPath: Data/Config/Local_20210720145226",
                             "[JsonConfigParser]LocalConfigJson Raw Count: 2", "[ConfigMgr]Local Config Parse End",
                             "[ConfigMgr]ClientConfigInternalVersion: 20210720145226 | ClientConfigServerVersion: W20210720145226",
                             "[ConfigMgr]Client Config Total Count:1", "[JsonConfigParser]ClientConfigJson Raw Count: 1",
                             "[ModuleMgr]AllModuleReadData", "[ConfigMgr]Client Config Parse End"}) {
        EXPECT_TRUE(LogContains(line)) << line;
    }

    // One read per document: the second local table took its rows from the first one's cache.
    const auto& loads = ResMgr::GetSharedLoader().loadedPaths();
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "Data/Config/Local_20210720145226"), 1);
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "Data/Config/Client_20210720145226"), 1);

    auto* words = WordVOModel::Instance();
    EXPECT_TRUE(words->isParsed());
    EXPECT_EQ(words->assetPath(), "Data/Config/Local_20210720145226");
    // Stops the test on a wrong count, because the lines below dereference the rows they look up.
    ASSERT_EQ(words->GetCount(), 3);
    EXPECT_EQ(words->GetVO(1)->zh, "你好");
    EXPECT_EQ(words->GetVO("bye")->id, 3);
    EXPECT_FALSE(words->HasKey(""));  // a row without a key is found by id only
    EXPECT_EQ(words->GetVO(2)->en, "Nameless");
    // Index counts places from 0 while id comes from the document, so index 2 is the third row,
    // the one with id 3. Each row carries its own place and can lead back to its model.
    EXPECT_EQ(words->GetVOByIndex(2)->index, 2);
    EXPECT_EQ(words->GetVOByIndex(2)->GetVOModel(), words);
    EXPECT_EQ(words->GetFirstIndex(), 0);
    EXPECT_EQ(words->GetLastIndex(), 2);
    EXPECT_EQ(words->GetFirstId(), 1);
    EXPECT_EQ(words->GetLastId(), 3);
    EXPECT_TRUE(words->HasIndex(0));
    EXPECT_FALSE(words->HasIndex(-1));
    EXPECT_FALSE(words->HasIndex(3));
    // Raw cells by id and key; the column names are those of the widest row.
    EXPECT_EQ(words->GetStringByFieldKey("hello", "zh"), "你好");
    // The keyDesc column is not among the model's HeadFields, yet the raw row still answers for
    // it.
    EXPECT_EQ(words->GetStringByFieldKey(3, "keyDesc"), "leaving");
    // Row 3 has five cells against four and two in the others, so its columns are the ones listed,
    // in the order the row writes them.
    EXPECT_EQ(words->GetFieldKeys(), (std::vector<std::string>{"id", "key", "en", "zh", "keyDesc"}));

    // Rows sharing an id: the later one is found, both keep their places.
    auto* counts = CountVOModel::Instance();
    // The repeated id 7 is accepted because this table keeps no raw rows. In Word, which does keep
    // them, a repeated id fails the whole table, as the broken documents below show.
    EXPECT_EQ(counts->GetVO(7)->amount, 2);
    EXPECT_EQ(counts->GetVOList()[0].amount, 1);
    EXPECT_TRUE(counts->GetFieldKeys().empty());  // keeps no raw rows

    auto* settings = SettingVOModel::Instance();
    // InitVOStaticField raises this count, so 1 means the hook ran once for the load.
    EXPECT_EQ(settings->staticFieldCalls, 1);
    EXPECT_EQ(settings->GetVOByStaticKey("speed")->StaticValueText(), "12.5");
    // An array cell becomes compact JSON text: the document writes [1, 2] with a space and the
    // answer has none. A text cell such as 12.5 comes back without quotes.
    EXPECT_EQ(settings->Base_GetVOByStaticKey("list")->StaticValueText(), "[1,2]");
    ASSERT_NE(settings->GetStaticValue("speed"), nullptr);
    // The same cell can be asked for by id or by static key. It is compared as JSON because it is
    // still an array here, not text.
    EXPECT_EQ(*settings->GetStaticValue(2), JsonValue::parse("[1,2]"));
}

// Each lookup asks for something the documents do not hold and must both answer none and log its
// own line. The log is cleared after loading so that only lines from the lookups can match.
TEST_F(ConfigMgrTest, MissesLogTheirLinesAndAnswerNone) {
    WriteDocument("Local", kWords);
    WriteDocument("Client", kSettings);
    RegisterAll();
    ConfigMgr::Instance()->Init();
    ConfigMgr::Instance()->ParseClientConfigs();
    auto* words = WordVOModel::Instance();
    auto* settings = SettingVOModel::Instance();
    LogSink::Instance().Clear();
    struct Case {
        bool missed;
        const char* line;
    };
    // All the lookups run while this list is being built, before the first pass of the loop, so
    // the log already holds every line when the checks begin. The missing ids differ (5, 6, 8, 10)
    // because GetVO, FindVO and Base_FindVO share one wording and only the number tells their
    // lines apart. Asking Setting for the id cell of row 1 misses although the row exists, since
    // that table keeps no raw rows.
    for (const Case& c : {
             Case{settings->GetStaticValue(99) == nullptr, "[VOModel]GetStaticValue Error: Setting Without this staticKey: 99"},
             Case{settings->GetStaticValue("nope") == nullptr, "[VOModel]GetStaticValue Error: Setting Without this staticKey: nope"},
             Case{words->GetValueByFieldKey(1, "fr") == nullptr, "[VOModel]GetValueByFieldKey Error: Word Without this key: 1 fieldKey: fr"},
             Case{words->GetStringByFieldKey("nope", "en").empty(), "[VOModel]GetValueByFieldKey Error: Word Without this key: nope fieldKey: en"},
             Case{settings->GetValueByFieldKey(1, "id") == nullptr, "[VOModel]GetValueByFieldKey Error: Setting Without this key: 1 fieldKey: id"},
             Case{words->Base_GetVOByIndex(3) == nullptr, "[VOModel]Base_GetVOByIndex Error: Word Without this index: 3"},
             Case{words->Base_GetVO(5) == nullptr, "[VOModel]Base_GetVO Error: Word Without this id: 5"},
             Case{words->Base_GetVO("x") == nullptr, "[VOModel]Base_GetVO Error: Word Without this key: x"},
             Case{settings->Base_GetVOByStaticKey("y") == nullptr, "[VOModel]Base_GetVOByStaticKey Error: Setting Without this staticKey: y"},
             Case{words->GetVOByIndex(-1) == nullptr, "[VOModel]GetVOByIndex Error: Word Without this index: -1"},
             Case{words->GetVO(6) == nullptr, "[VOModel]GetVO Error: Word Without this id: 6"},
             Case{words->FindVO(8) == nullptr, "[VOModel]GetVO Error: Word Without this id: 8"},
             Case{words->Base_FindVO(10) == nullptr, "[VOModel]GetVO Error: Word Without this id: 10"},
             Case{words->GetVO("z") == nullptr, "[VOModel]GetVO Error: Word Without this key: z"},
             Case{settings->GetVOByStaticKey("w") == nullptr, "[VOModel]GetVOByStaticKey Error: Setting Without this staticKey: w"},
         }) {
        EXPECT_TRUE(c.missed) << c.line;
        EXPECT_TRUE(LogContains(c.line)) << c.line;
    }
    // The presence checks never log.
    LogSink::Instance().Clear();
    // The chain stops at the first true answer, so when it ends up false all four checks were
    // really asked before the log is examined.
    EXPECT_FALSE(words->HasId(42) || words->HasKey("q") || settings->HasStaticKey("q") || words->HasIndex(9));
    EXPECT_TRUE(LogSink::Instance().Lines().empty());
}

// No table is registered and no document is written, yet each group still has to announce its end,
// or whoever waits for the message would wait forever.
TEST_F(ConfigMgrTest, EmptyGroupsFinishAtOnceAndAnEmptyTableHasNoRandomRow) {
    ConfigMgr::Instance()->Init();
    ConfigMgr::Instance()->ParseClientConfigs();
    EXPECT_EQ(heard_, (std::vector<AppMsgId>{AppMsg::LocalConfigParseEnd, AppMsg::ClientConfigParseEnd}));
    EXPECT_TRUE(LogContains("[ConfigMgr]Local Config Total Count:0"));
    EXPECT_TRUE(LogContains("[JsonConfigParser]ClientConfigJson AssetPath: "));
    EXPECT_TRUE(LogContains("[JsonConfigParser]ClientConfigJson Raw Count: 0"));
    // With no rows the random pick falls on index 0 and goes through GetVOByIndex, which is why
    // that method's error line is expected below.
    EXPECT_EQ(WordVOModel::Instance()->GetRandomVO(), nullptr);
    EXPECT_TRUE(LogContains("[VOModel]GetVOByIndex Error: Word Without this index: 0"));
    EXPECT_EQ(WordVOModel::Instance()->GetFirstVO(), nullptr);
    // An empty table answers 0 here, so 0 does not prove that a row with id 0 exists.
    EXPECT_EQ(WordVOModel::Instance()->GetLastId(), 0);
}

// The second call passes a different model under the same name, so the lookup shows which of the
// two was kept.
TEST_F(ConfigMgrTest, ASecondRegistrationOfANameKeepsTheFirst) {
    ConfigMgr::Instance()->RegisterConfig("Word", WordVOModel::Instance());
    ConfigMgr::Instance()->RegisterConfig("Word", CountVOModel::Instance());
    ASSERT_EQ(ConfigMgr::Instance()->configs().size(), 1u);
    EXPECT_EQ(ConfigMgr::Instance()->GetConfig("Word"), WordVOModel::Instance());
}

// Every broken document ends in the parse error report, never in a crash or a completed group.
TEST_F(ConfigMgrTest, BrokenDocumentsReportTheParseErrorWithTableAndPath) {
    // One document and the error text that must follow it.
    struct Case {
        const char* name;
        std::string raw;  // the asset's text; empty: no asset at all
        const char* error;
    };
    // The cases run through the stages of a load: deciphering, JSON, finding the table, the shape
    // of its rows, and the index of raw rows. Row numbers in the errors count from 0, so "raw row
    // 1" is the second row. Where a case breaks only Word, Count is given as an empty array, which
    // keeps the fault in one table.
    const std::vector<Case> cases{
        {"not Base64", "@@@@", "Error: the document cannot be deciphered"},
        {"partial block", "QUJD", "Error: the document cannot be deciphered"},
        {"another key", [] {
             // The text is proper Base64 of a real AES result made with a different key, so the
             // error expected is the one from the JSON step and not the one from deciphering.
             auto bytes = AesUtil::Encrypt(R"({"Word":[]})", "0000000000000000", kTestAesIv);
             return Base64Util::EncodeBytes(*bytes);
         }(),
         "Error: the document is no JSON object of tables"},
        {"no object", JsonEncryptUtil::EncryptText("", "[1,2]"), "Error: the document is no JSON object of tables"},
        {"table missing", JsonEncryptUtil::EncryptText("", R"({"Count":[]})"), "Error: no such table in the document"},
        {"rows not an array", JsonEncryptUtil::EncryptText("", R"({"Word":{"id":1},"Count":[]})"), "Error: the table is no array of rows"},
        {"row not an object", JsonEncryptUtil::EncryptText("", R"({"Word":[1],"Count":[]})"), "Error: a row is no object"},
        {"text rows malformed", JsonEncryptUtil::EncryptText("", R"({"Word":"[{","Count":[]})"), "Error: the table's text is no JSON"},
        {"repeated raw key", JsonEncryptUtil::EncryptText("", R"({"Word":[{"id":1,"key":"a"},{"id":2,"key":"a"}],"Count":[]})"),
         "Error: raw row 1: repeated key"},
        {"repeated raw id", JsonEncryptUtil::EncryptText("", R"({"Word":[{"id":1},{"id":1}],"Count":[]})"),
         "Error: raw row 1: repeated id 1"},
        {"raw id not an integer", JsonEncryptUtil::EncryptText("", R"({"Word":[{"id":1.5}],"Count":[]})"),
         "Error: raw row 0: \"id\" is no 32-bit integer"},
        // Past the signed 64-bit range: refused, never wrapped into an id of -1.
        {"raw id past 64 bits", JsonEncryptUtil::EncryptText("", R"({"Word":[{"id":18446744073709551615}],"Count":[]})"),
         "Error: raw row 0: \"id\" is no 32-bit integer"},
        {"missing asset", "", "Error: the document is missing"},
    };
    // All cases share one run of SetUp, so the loop itself resets the log, the heard messages and
    // the counter, and registers the tables again after the Dispose of the round before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case a document of its own, so none reads the document of the case before it.
        FreshDocuments();
        if (!c.raw.empty()) WriteRaw("Local", c.raw);
        LogSink::Instance().Clear();
        heard_.clear();
        loginStateErrors_ = 0;
        ConfigMgr::Instance()->RegisterConfig("Word", WordVOModel::Instance());
        ConfigMgr::Instance()->RegisterConfig("Count", CountVOModel::Instance());
        ConfigMgr::Instance()->Init();
        // The line must name the path, the table and the reason. The path carries the version set
        // by FreshDocuments, for example Data/Config/Local_20210720145226.1 when its counter
        // stands at 1.
        EXPECT_TRUE(LogContains("[JsonConfigParser]ConfigPath: " + DocumentPath("Local") + " ConfigName: Word " + c.error));
        // At least one and not exactly one, because two tables read the same document and each may
        // report it.
        EXPECT_GE(loginStateErrors_, 1);
        // Calling front on an empty vector is undefined, so the test has to stop here if nothing
        // was heard.
        ASSERT_FALSE(heard_.empty());
        EXPECT_EQ(heard_.front(), AppMsg::ConfigParseError);
        EXPECT_EQ(std::count(heard_.begin(), heard_.end(), AppMsg::LocalConfigParseEnd), 0);
        EXPECT_FALSE(WordVOModel::Instance()->isParsed());
        ConfigMgr::Instance()->Dispose();
        // A group with a failed table does not reach its own end, so the document it cached is
        // given up by hand before the next case.
        JsonConfigParser::EndLocalConfig();
        // A fresh engine, so the resource store reads the next case's text.
        RestartEngine();
    }
}

// A cell of the wrong type costs only that cell: the field keeps its default, a line names the
// place, and the group still completes.
TEST_F(ConfigMgrTest, BadCellsKeepTheirDefaultsAndNameTableRowAndColumn) {
    WriteDocument("Local", R"({"Word":[{"id":1,"key":"a","en":5,"zh":null},{"id":2,"key":"b","en":["ok"]}],"Count":[{"id":1,"amount":"x"},{"id":"two","amount":2}]})");
    RegisterAll();
    ConfigMgr::Instance()->Init();
    EXPECT_EQ(heard_, (std::vector<AppMsgId>{AppMsg::LocalConfigParseEnd}));
    auto* words = WordVOModel::Instance();
    // A number read as text keeps its digits (the record rules); null keeps the default.
    EXPECT_EQ(words->GetVO("a")->en, "5");
    EXPECT_EQ(words->GetVO("a")->zh, "");
    EXPECT_EQ(words->GetVO("b")->en, "");
    // The row number counts from 0, so [1].en is the en cell of the row with id 2.
    EXPECT_TRUE(LogContains("[JsonUtil]Read Word: [1].en expects string, got array"));
    EXPECT_EQ(CountVOModel::Instance()->GetVO(1)->amount, 0);
    EXPECT_TRUE(LogContains("[JsonUtil]Read Count: [0].amount expects integer in range, got string"));
    // The row whose id is the text "two" keeps its place at index 1 with the default id 0. That is
    // possible because Count keeps no raw rows; a table with them refuses an id that is no
    // integer.
    EXPECT_EQ(CountVOModel::Instance()->GetVOByIndex(1)->id, 0);
    EXPECT_TRUE(LogContains("[JsonUtil]Read Count: [1].id expects integer in range, got string"));
}

// Follows the choice between a server document and the packaged one. Both hold the same row with a
// different value, so the value read tells which document was used.
TEST_F(ConfigMgrTest, ClientDocumentFromTheServerAndItsFallbacks) {
    WriteDocument("Client", R"({"Setting":[{"id":1,"staticKey":"from","staticValue":"packaged"}]})");
    WriteServerFile("Wab12cd", R"({"Setting":[{"id":1,"staticKey":"from","staticValue":"server"}]})");
    auto from = [] {
        auto* vo = SettingVOModel::Instance()->GetVOByStaticKey("from");
        return vo ? vo->StaticValueText() : std::string("none");
    };
    // One complete load under the settings of the moment. The value is read before Dispose, and
    // the client cache is ended afterwards so that the next load chooses its document again.
    auto load = [&] {
        LogSink::Instance().Clear();
        heard_.clear();
        ConfigMgr::Instance()->RegisterConfig("Setting", SettingVOModel::Instance());
        ConfigMgr::Instance()->ParseClientConfigs();
        std::string result = from();
        ConfigMgr::Instance()->Dispose();
        JsonConfigParser::EndClientConfig();
        return result;
    };

    // The server's version is in use.
    AppSetting::RemoteConfigName = "ab12cd";
    // The file name is W followed by the remote version. The remote version ab12cd differs from
    // the build's own stamp, so the server file is the one read.
    AppSetting::LocalConfigName = "Wab12cd";
    EXPECT_EQ(load(), "server");
    EXPECT_TRUE(LogContains("[JsonConfigParser]ClientConfigJson AssetPath: Data/Config/WssConfig/Wab12cd.bytes"));

    // The build's own version reads the packaged document even with a server file present.
    AppSetting::RemoteConfigName = AppSetting::BuildStamp;
    EXPECT_EQ(load(), "packaged");

    // No server file and no rollback: the error path runs instead of a silent stop.
    AppSetting::RemoteConfigName = "ffff";
    AppSetting::LocalConfigName = "Wffff";
    // The load before this one answered "packaged", so "none" also shows that no row outlived its
    // Dispose.
    EXPECT_EQ(load(), "none");
    EXPECT_TRUE(LogContains("[JsonConfigParser]Error: No Read Any Config!"));
    // Only the error is announced; the client group must not also report an end.
    EXPECT_EQ(heard_, (std::vector<AppMsgId>{AppMsg::ConfigParseError}));

    // The server file is still missing. This switch alone turns the failure above into a read of
    // the packaged document.
    AppSetting::UseRollbackConfig = true;
    EXPECT_EQ(load(), "packaged");
    EXPECT_TRUE(LogContains("[JsonConfigParser]Read Rollback Config"));

    // A name that is not "W" and hexadecimal never becomes a path.
    AppSetting::LocalConfigName = "W../../../Data/Config/WssConfig/Wab12cd";
    EXPECT_EQ(load(), "packaged");
    // Rollback is still on, so a file that was merely missing would also answer "packaged". This
    // line shows that the name itself was refused.
    EXPECT_TRUE(LogContains("[JsonConfigParser]Refused config file name of"));
    EXPECT_FALSE(JsonConfigParser::GetServerConfigPath("Wab/cd"));
    EXPECT_FALSE(JsonConfigParser::GetServerConfigPath("ab12"));
    // Capital hexadecimal digits are accepted and kept as written. The two names above fail for a
    // slash and for the missing W.
    EXPECT_EQ(JsonConfigParser::GetServerConfigPath("WAB12cd"), "Data/Config/WssConfig/WAB12cd.bytes");
    // One plain ws address beside a secure one is enough to move the path from WssConfig to
    // ObsoleteConfig.
    AppConfig::WssUrls = {"wss://127.0.0.1", "ws://127.0.0.1"};
    EXPECT_EQ(JsonConfigParser::GetServerConfigPath("Wab"), "Data/Config/ObsoleteConfig/Wab.bytes");
}

TEST_F(ConfigMgrTest, PreferredServerDocumentIsNamedByTheHashTheLoginStores) {
    WriteDocument("Local", R"({"Word":[],"Count":[]})");
    WriteDocument("Client", R"({"Setting":[{"id":1,"staticKey":"from","staticValue":"packaged"}]})");
    WriteServerFile("Wbeef", R"({"Setting":[{"id":1,"staticKey":"from","staticValue":"server"}]})");
    // With this flag on, Init goes on to the client group without a call to ParseClientConfigs,
    // and the server file is named from the stored hash instead of LocalConfigName.
    AppSetting::PreferLocalConfig = true;
    // A decoy: reading this key would give the name Wdead, for which no file exists, and the test
    // would not see "server".
    engine::PlayerPrefs::SetString("LoginCtrl_wssServerConfigLocalHash", "dead");  // written by nothing
    engine::PlayerPrefs::SetString(JsonConfigParser::kServerConfigHashKey, "beef");
    RegisterAll();
    ConfigMgr::Instance()->Init();  // the client group starts at once
    EXPECT_EQ(heard_, (std::vector<AppMsgId>{AppMsg::LocalConfigParseEnd, AppMsg::ClientConfigParseEnd}));
    EXPECT_EQ(SettingVOModel::Instance()->GetVOByStaticKey("from")->StaticValueText(), "server");
    EXPECT_TRUE(LogContains("ClientConfigServerVersion: Wbeef"));

    // A stored hash that is not hexadecimal is not a file name: the packaged document is read.
    engine::PlayerPrefs::SetString(JsonConfigParser::kServerConfigHashKey, "../beef");
    // The slash and dots fail the hexadecimal check, so no name is given at all and no path can be
    // built from the stored text.
    EXPECT_FALSE(JsonConfigParser::GetServerConfigName());
    engine::PlayerPrefs::SetString(JsonConfigParser::kServerConfigHashKey, "");
    EXPECT_FALSE(JsonConfigParser::GetServerConfigName());
}

// Builds a Setting document with a single row. The value goes between the quotes unescaped, so it
// must hold no quote or backslash.
std::string SpeedSetting(std::string_view value) {
    return std::string(R"({"Setting": [{"id": 1, "staticKey": "speed", "staticValue": ")").append(value).append(R"("}]})");
}

// The path stays the same in all three rounds and only the content changes, so an answer from an
// earlier read would show the previous number.
TEST_F(ConfigMgrTest, ADocumentWrittenAgainUnderItsNameIsReadAfterARestart) {
    ConfigMgr::Instance()->RegisterConfig("Setting", SettingVOModel::Instance());
    for (const char* speed : {"1", "2", "3"}) {
        WriteDocument("Client", SpeedSetting(speed));
        // The restart has to come after the write and before the load; it makes the resource store
        // read the file again.
        RestartEngine();
        ConfigMgr::Instance()->ParseClientConfigs();
        const auto* row = SettingVOModel::Instance()->GetVOByStaticKey("speed");
        ASSERT_NE(row, nullptr) << speed;
        EXPECT_EQ(row->StaticValueText(), speed);
    }
    EXPECT_EQ(loginStateErrors_, 0);
}

TEST_F(ConfigMgrTest, ADocumentOfAnotherVersionIsNotAnsweredFromTheCacheOfTheFirst) {
    // Both files are written under explicit paths, because DocumentPath would give only the one
    // for the current version.
    WriteAsset("Data/Config/Client_1.bytes", JsonEncryptUtil::EncryptText("", SpeedSetting("1")));
    WriteAsset("Data/Config/Client_2.bytes", JsonEncryptUtil::EncryptText("", SpeedSetting("2")));
    std::vector<std::string> speeds;
    // Called with the parser once its document has been dealt with. The rows can be null when the
    // load failed, and the text "(none)" then keeps the failure visible in the result.
    auto readSpeed = [&speeds](JsonConfigParser& parser) {
        const JsonValue* rows = parser.GetConfigRows();
        speeds.push_back(rows ? (*rows)[0]["staticValue"].get<std::string>() : std::string("(none)"));
    };
    // The first document's cache is still held (its group has not ended) when the second is asked for.
    JsonConfigParser first("Data/Config/Client_1", "Setting", false, readSpeed);
    // Nothing is called on the parsers before the check, so constructing one is what starts its
    // load and leads to the callback. A cache matched by table name alone would give 1 here; the
    // path has to match too.
    JsonConfigParser second("Data/Config/Client_2", "Setting", false, readSpeed);
    JsonConfigParser again("Data/Config/Client_2", "Setting", false, readSpeed);
    EXPECT_EQ(speeds, (std::vector<std::string>{"1", "2", "2"}));
    // The cached document knows its own path, which shows that the second one took the place of
    // the first.
    EXPECT_EQ(second.GetConfigJson()->assetPath, "Data/Config/Client_2");
    // Ends the group by hand, since no manager runs here to do it, so the cached document does not
    // remain for later tests.
    JsonConfigParser::EndClientConfig();
}

}  // namespace
}  // namespace tovrane::test
